#include "collectivecards/ComplexTakeWasteCard2019.h"
#include "collectivecards/ComplexTakeWasteCard2105.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "testing/CardCells.h"
#include "testing/CardFixtures.h"

#include "CellForms.h"
#include "MarkupCells.h"
#include "TestMain.h"

#include <QSqlField>

using namespace CardFixtures;

namespace {

// Header values whose every text names its parameter.
TransferCardHeaderValues namedValues()
{
    TransferCardHeaderValues v;
    v.transferringName = "<p>senderName</p>";
    v.transferringAddress = "senderAddress";
    v.carrierName = "<p>transporterName</p>";
    v.carrierAddress = "transporterAddress";
    v.receivingName = "<p>receiverName</p>";
    v.receivingAddress = "receiverAddress";
    v.transferringPlace = "senderPlace";
    v.receivingPlace = "receiverPlace";
    v.receivingPlaceLine = "destinationPlace";
    v.transferringNumber = "senderRegistry";
    v.carrierNumber = "transporterRegistry";
    v.receivingNumber = "receiverRegistry";
    v.transferringNip = "senderNip";
    v.transferringRegon = "senderRegon";
    v.carrierNip = "transporterNip";
    v.carrierRegon = "transporterRegon";
    v.receivingNip = "receiverNip";
    v.receivingRegon = "receiverRegon";
    v.cardNumber = "cardNumber";
    v.year = 2019;
    return v;
}

using Rows = CellForms::Rows;
using CardCells::cell;

// The tables of a header both layouts share: the title, the holders (with
// the layout's tax-number row) and the holder the waste goes to. The
// holders' addresses stand after their names' paragraphs, which
// MarkupCells leaves out of the cell's text.
QList<Rows> headerTables(const QStringList &taxNumbers)
{
    const QString number = cell("Nr rejestrowy", "shade bold span 2");
    return {{{cell("KARTA PRZEKAZANIA ODPADÓW", "shade bold 60% center"), cell("Nr karty", "shade bold 10%"),
              cell("cardNumber", "10%"), cell("Rok kalendarzowy", "shade bold 10%"), cell("2019", "10%")}},
            {{cell("Nazwa i adres posiadacza odpadów, który przekazuje odpad\n\nsenderName", "span 4 left top"),
              cell("Nazwa i adres posiadacza odpadów transportującego odpad\n\ntransporterName",
                   "span 4 rows 2 left top"),
              cell("Nazwa i adres posiadacza odpadów, który przejmuje odpad\n\nreceiverName", "span 4 left top")},
             {cell("Miejsce prowadzenia działalności\nsenderPlace", "bold span 4 left top"),
              cell("Miejsce prowadzenia działalności\nreceiverPlace", "bold span 4 left top")},
             {number, cell("senderRegistry", "span 2"), number, cell("transporterRegistry", "span 2"), number,
              cell("receiverRegistry", "span 2")},
             taxNumbers},
            {{cell("Posiadacz odpadów, któremu należy przekazać odpad", "shade 32%"),
              cell("receiverName\ndestinationPlace", "68%")},
             {cell("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad", "shade"), QString()}}};
}

// The holders' addresses, each after its name's paragraph in its cell.
void verifyAddresses(const QString &header)
{
    for (const char *holder : {"senderName</p>senderAddress</td>", "transporterName</p>transporterAddress</td>",
                               "receiverName</p>receiverAddress</td>"})
        QVERIFY2(header.contains(QLatin1String(holder)), holder);
}

QSqlRecord company()
{
    return textRecord({{"baseName", "Firma"}, {"baseStreet", "Lipowa"}, {"baseLocaleNumberA", "5"},
                   {"baseLocaleNumberB", ""}, {"baseCode", "26-600"}, {"baseCity", "Radom"},
                   {"baseRegon", "012345678"}, {"baseNip", "5250001009"}, {"baseNumber1", "000012345"},
                   {"placeStreet", "Polna"}, {"placeLocaleNumberB", "12"}, {"placeLocaleNumberA", ""},
                   {"placeCode", "90-001"}, {"placeCity", text("Łódź")}, {"iscommunal", "gmina"}});
}

QSqlRecord owner(const char *name)
{
    const QString prefix = QString::fromUtf8(name);
    return textRecord({{"name", prefix}, {"street", prefix + " ul."}, {"postalCode", "00-001"},
                   {"city", "Warszawa"}, {"regonNumber", prefix + " regon"},
                   {"taxpayerNumber", prefix + " nip"}, {"ownerNumber", prefix + " nr"},
                   {"placeStreet", prefix + " plac"}, {"placeCode", "00-002"}, {"placeCity", "Kielce"}});
}

QSqlRecord group(int type)
{
    QSqlRecord row;
    QSqlField kind(QStringLiteral("industrialWasteOperationType_id"), QMetaType(QMetaType::Int));
    kind.setValue(type);
    row.append(kind);
    return row;
}

QStringList texts(const TransferCardHeaderValues &v)
{
    return {v.transferringName, v.transferringAddress, v.carrierName, v.carrierAddress, v.receivingName,
            v.receivingAddress, v.transferringPlace, v.receivingPlace, v.receivingPlaceLine,
            v.transferringNumber, v.carrierNumber, v.receivingNumber, v.transferringNip,
            v.transferringRegon, v.carrierNip, v.carrierRegon, v.receivingNip, v.receivingRegon};
}

} // namespace

class tst_CollectiveCardPieces : public QObject
{
    Q_OBJECT

private slots:
    void header2015()
    {
        const QString header = ComplexTakeWasteCard2105().collectiveCardHeader(namedValues());
        QCOMPARE(CellForms::tables(header),
                 headerTables({cell("NIP", "shade 7%"), cell("senderNip", "10%"), cell("REGON", "shade 8%"),
                               cell("senderRegon", "7%"), cell("NIP", "shade 7%"), cell("transporterNip", "10%"),
                               cell("REGON", "shade 8%"), cell("transporterRegon", "8%"), cell("NIP", "shade 7%"),
                               cell("receiverNip", "11%"), cell("REGON", "shade 8%"), cell("receiverRegon", "9%")}));
        verifyAddresses(header);
    }

    void header2019()
    {
        const QList<Rows> expected =
                headerTables({cell("NIP", "shade span 2 16%"), cell("senderNip", "span 2 16%"),
                              cell("NIP", "shade span 2 17%"), cell("transporterNip", "span 2 17%"),
                              cell("NIP", "shade span 2 17%"), cell("receiverNip", "span 2 17%")});
        ComplexTakeWasteCard2019 card;
        const QString header = card.collectiveCardHeader(namedValues());
        QCOMPARE(CellForms::tables(header), expected);
        verifyAddresses(header);
        TransferCardHeaderValues otherRegons = namedValues();
        otherRegons.transferringRegon = "1";
        otherRegons.carrierRegon = "2";
        otherRegons.receivingRegon = "3";
        QCOMPARE(card.collectiveCardHeader(otherRegons), header);
    }

    void emptyHeader()
    {
        const QString header = ComplexTakeWasteCard2105().collectiveCardHeader(TransferCardHeaderValues());
        QCOMPARE(header.count(QStringLiteral("<table>")), 3);
        QCOMPARE(header.count(QStringLiteral("</table>")), 3);
        const QList<Rows> tables = CellForms::tables(header);
        QCOMPARE(tables.size(), 3);
        QCOMPARE(tables.at(0).at(0).at(2), QStringLiteral("|10%"));
        QCOMPARE(tables.at(2).at(1).at(1), QString());
    }

    void requestTable()
    {
        const QString table = CollectiveTransferCard::infectiousWasteRequestTable();
        QVERIFY(CardCells::framedTable(table));
        QCOMPARE(CellForms::table(table),
                 Rows({{cell("Wnioskuję o wydanie dokumentu potwierdzającego unieszkodliwienie zakaźnych odpadów "
                             "medycznych lub zakaźnych odpadów weterynaryjnych",
                             "shade 32%"),
                        cell("TAK", "33% center"), cell("NIE", "34% center"), cell("", "1% center"),
                        cell("", "center")}}));
        // Both boxes empty: the register keeps no answer to this request.
        const MarkupCells::Row row = MarkupCells::tables(table).value(0).value(0);
        QCOMPARE(row.cells.value(1).checks, QList<bool>{false});
        QCOMPARE(row.cells.value(2).checks, QList<bool>{false});
    }

    void signatureRows()
    {
        const QString older = ComplexTakeWasteCard2105().collectiveSignatureRow();
        QCOMPARE(CellForms::table(QStringLiteral("<table>") + older),
                 CardCells::signatureRow("Potwierdzam przyjęcie odpadów do transportu i wykonanie usługi transportu",
                                         "data, pieczęć i podpis"));
        QCOMPARE(CardCells::paragraphValues(older, "spacing-top"), QList<int>({83, 70, 83}));
        // Each paragraph aligned left as its cell is.
        QCOMPARE(older.count(QStringLiteral("<p align='left'>")), 3);
        QCOMPARE(older.count(QStringLiteral("' align='left'>data")), 3);
        const QString newer = ComplexTakeWasteCard2019().collectiveSignatureRow();
        QCOMPARE(CellForms::table(QStringLiteral("<table>") + newer),
                 CardCells::signatureRow("Potwierdzam przyjęcie odpadów do transportu \ni wykonanie usługi transportu",
                                         "data i podpis"));
        QCOMPARE(CardCells::paragraphValues(newer, "spacing-top"), QList<int>({83, 70, 83}));
        QVERIFY(older.endsWith(QStringLiteral("</tr></table>")));
        QVERIFY(newer.endsWith(QStringLiteral("</tr></table>")));
    }

    void parties()
    {
        // A transfer: the company sends, the other holder receives.
        TransferCardHeaderValues v = CollectiveTransferCard::cardParties(group(1), company(), owner("Przewoźnik"),
                                                                         owner("Odbiorca"));
        QCOMPARE(texts(v),
                 QStringList({"<p>Firma</p>", "<p>Lipowa 5\n26-600 Radom</p>", text("<p>Przewoźnik</p>"),
                              text("<p>Przewoźnik ul.\n00-001 Warszawa</p>"), "<p>Odbiorca</p>",
                              "<p>Odbiorca ul.\n00-001 Warszawa</p>", "gmina", "Odbiorca plac\n00-002 Kielce",
                              "Odbiorca plac\n00-002 Kielce", "000012345", text("Przewoźnik nr"),
                              "Odbiorca nr", "5250001009", "012345678",
                              text("Przewoźnik nip"), text("Przewoźnik regon"), "Odbiorca nip",
                              "Odbiorca regon"}));
        QVERIFY(v.cardNumber.isEmpty());
        QVERIFY(!v.year.isValid());

        // A receipt: the other holder sends; the company's destination
        // ignores its communal text.
        v = CollectiveTransferCard::cardParties(group(2), company(), QSqlRecord(), owner("Nadawca"));
        QCOMPARE(texts(v),
                 QStringList({"<p>Nadawca</p>", "<p>Nadawca ul.\n00-001 Warszawa</p>", "<p></p>", "<p>\n </p>",
                              "<p>Firma</p>", "<p>Lipowa 5\n26-600 Radom</p>", "Nadawca plac\n00-002 Kielce",
                              "gmina", text("Polna 12\n90-001 Łódź"), "Nadawca nr", "",
                              "000012345", "Nadawca nip", "Nadawca regon", "", "",
                              "5250001009", "012345678"}));

        // No counterpart on a transfer: the receiver and the destination are empty.
        v = CollectiveTransferCard::cardParties(group(1), company(), owner("P"), QSqlRecord());
        QCOMPARE(QStringList({v.receivingName, v.receivingAddress, v.receivingPlace, v.receivingPlaceLine,
                              v.receivingRegon}),
                 QStringList({"<p></p>", "<p>\n </p>", "\n ", "\n ", ""}));
    }

    void vehicles_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("list");
        QTest::newRow("case and blanks") << QStringList({"wx 123", "WX 123 "}) << "WX 123";
        QTest::newRow("split at commas") << QStringList({"KR 1,WA 2", "GD 3"}) << "GD 3|KR 1|WA 2";
        QTest::newRow("trailing comma") << QStringList({"KR 1,"}) << "KR 1";
        QTest::newRow("blanks only") << QStringList({"   ", ""}) << "";
        // Plain code-unit order: blank before digits, digits before capitals,
        // letters with diacritics last.
        QTest::newRow("order") << QStringList({text("ŁÓ 1"), "b 2", "1 a", " ,Z"}) << text("1 A|B 2|Z|ŁÓ 1");
    }

    void vehicles()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, list);
        std::set<QString> vehicles;
        for (const QString &number : numbers)
            CollectiveTransferCard::addVehicles(vehicles, number);
        QCOMPARE(QStringList(vehicles.begin(), vehicles.end()).join(QLatin1Char('|')), list);
    }

    void classes()
    {
        ComplexTakeWasteCard2105 before;
        ComplexTakeWasteCard2019 until;
        QCOMPARE(before.name(), text("Zbiorcza karta przekazania odpadów przed 1 maja 2019"));
        QCOMPARE(until.name(), text("Zbiorcza karta przekazania odpadów do 31 grudnia 2019"));
        QCOMPARE(before.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period
                 | WasteForm::CollectiveCardNote | WasteForm::WholeMonthNote | WasteForm::PreviousYearChoice
                 | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice | WasteForm::PreviousMonthChoice
                 | WasteForm::TodayChoice);
        QCOMPARE(until.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period
                 | WasteForm::CollectiveCardNote | WasteForm::WholeMonthNote | WasteForm::PreviousYearChoice
                 | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice | WasteForm::PreviousMonthChoice
                 | WasteForm::TodayChoice);
        QCOMPARE(before.orientation(), 1);
        QCOMPARE(until.orientation(), 1);
    }
};

VESTRANO_TEST_MAIN(tst_CollectiveCardPieces)
#include "tst_collectivecardpieces.moc"
