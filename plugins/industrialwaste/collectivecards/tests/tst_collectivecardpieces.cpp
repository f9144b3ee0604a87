/*
 * Checks the building pieces of the two collective card layouts one by one, apart from the listing
 * of whole cards. Helpers write a header or a signature row to markup on a page of its own; the
 * slots read that markup back as cells and compare it with expected tables. Both layouts share one
 * expected header and differ only in the tax-number row handed to it. The other slots feed
 * hand-built records and vehicle numbers to the static functions of CollectiveTransferCard, and
 * compare the names and form groups of the layouts.
 */
#include "collectivecards/ComplexTakeWasteCard2019.h"
#include "collectivecards/ComplexTakeWasteCard2105.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "testing/CardCells.h"
#include "testing/CardFixtures.h"

#include "CellForms.h"
#include "MarkupCells.h"
#include "PageContent.h"
#include "WrittenMarkup.h"
#include "TestMain.h"

#include <QSqlField>

using namespace CardFixtures;

namespace {

// Header texts whose every text names its parameter.
TransferCardHeaderTexts namedValues()
{
    // The texts all differ, so a value printed in another holder's cell, or a NIP swapped with a
    // REGON, fails the comparison.
    TransferCardHeaderTexts v;
    v.transferringName = "senderName";
    v.transferringAddress = "senderAddress";
    v.carrierName = "transporterName";
    v.carrierAddress = "transporterAddress";
    v.receivingName = "receiverName";
    v.receivingAddress = "receiverAddress";
    v.transferringPlace = "senderPlace";
    v.receivingPlace = "receiverPlace";
    // Differs from receivingPlace because the header prints the two apart: receivingPlace in the
    // holders' table, this one beside the receiver's name in the last table.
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
// holders' addresses stand in a paragraph after their names'. A written
// page leaves out the cells' top alignment, the default.
QList<Rows> headerTables(const QStringList &taxNumbers)
{
    // The holders' table has twelve columns, four for each holder: this label and the number after
    // it span 2 each. A tax-number row must fill the same twelve, with twelve single cells or six
    // of span 2.
    const QString number = cell("Nr rejestrowy", "shade bold span 2");
    // The carrier's name cell spans two rows, so the row below it lists two cells only, the places
    // of the sender and the receiver. The closing QString() is a cell with neither text nor
    // format.
    return {{{cell("KARTA PRZEKAZANIA ODPADÓW", "shade bold 60% center"), cell("Nr karty", "shade bold 10%"),
              cell("cardNumber", "10%"), cell("Rok kalendarzowy", "shade bold 10%"), cell("2019", "10%")}},
            {{cell("Nazwa i adres posiadacza odpadów, który przekazuje odpad\n\nsenderName\nsenderAddress",
                   "span 4 left"),
              cell("Nazwa i adres posiadacza odpadów transportującego odpad\n\ntransporterName\ntransporterAddress",
                   "span 4 rows 2 left"),
              cell("Nazwa i adres posiadacza odpadów, który przejmuje odpad\n\nreceiverName\nreceiverAddress",
                   "span 4 left")},
             {cell("Miejsce prowadzenia działalności\nsenderPlace", "bold span 4 left"),
              cell("Miejsce prowadzenia działalności\nreceiverPlace", "bold span 4 left")},
             {number, cell("senderRegistry", "span 2"), number, cell("transporterRegistry", "span 2"), number,
              cell("receiverRegistry", "span 2")},
             taxNumbers},
            {{cell("Posiadacz odpadów, któremu należy przekazać odpad", "shade 32%"),
              cell("receiverName\ndestinationPlace", "68%")},
             {cell("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad", "shade"), QString()}}};
}

// The holders' addresses, each the paragraph after its name's, the last of
// its cell.
void verifyAddresses(const QString &header)
{
    QStringList found;
    // Table 1 is the holders' table. If it is missing, value(1) gives an empty one, nothing is
    // found and the comparison below fails without reading out of range.
    for (const MarkupCells::Row &row : MarkupCells::tables(header).value(1)) {
        for (const MarkupCells::Cell &cell : row.cells) {
            // Skips the cells of places and numbers. The last two lines of a name cell are the
            // name and the address, and the paragraph count follows them, as in
            // "senderName\nsenderAddress|3".
            if (cell.text.startsWith(QStringLiteral("Nazwa i adres")))
                found.append(cell.text.section(QLatin1Char('\n'), -2) + QLatin1Char('|')
                             + QString::number(cell.paragraphs));
        }
    }
    // A failed QCOMPARE returns from this helper only; the slot that called it runs on.
    QCOMPARE(found, QStringList({"senderName\nsenderAddress|3", "transporterName\ntransporterAddress|3",
                                 "receiverName\nreceiverAddress|3"}));
}

// The header of the layout's card written on a page of its own.
QString headerOf(const CollectiveTransferCard &card, const TransferCardHeaderTexts &texts)
{
    // No table is opened here: the header begins and ends its own three, as emptyHeader counts.
    return WrittenMarkup::of([&](PageContent &page) { card.collectiveCardHeader(page, texts); });
}

// The layout's signature row written as the close of a table of its own.
QString signatureRowOf(const CollectiveTransferCard &card)
{
    return WrittenMarkup::of([&](PageContent &page) {
        // The signature row needs an open table and closes it itself, so this table gets no end of
        // its own here.
        page.beginTable();
        card.collectiveSignatureRow(page);
    });
}

QSqlRecord company()
{
    // Each address has one of its two house numbers empty, in opposite fields: the expected lines
    // are "Lipowa 5" and "Polna 12", with no trace of the empty one. The text of iscommunal stands
    // for the company's place in parties().
    return textRecord({{"baseName", "Firma"}, {"baseStreet", "Lipowa"}, {"baseLocaleNumberA", "5"},
                   {"baseLocaleNumberB", ""}, {"baseCode", "26-600"}, {"baseCity", "Radom"},
                   {"baseRegon", "012345678"}, {"baseNip", "5250001009"}, {"baseNumber1", "000012345"},
                   {"placeStreet", "Polna"}, {"placeLocaleNumberB", "12"}, {"placeLocaleNumberA", ""},
                   {"placeCode", "90-001"}, {"placeCity", text("Łódź")}, {"iscommunal", "gmina"}});
}

QSqlRecord owner(const char *name)
{
    // Each holder's fields carry its name, so "Odbiorca nip" shows both whose value it is and
    // which. The cities tell the two addresses apart: Warszawa for the seat, Kielce for the place.
    // The name is read as UTF-8 because of "Przewoźnik".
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
    // The value is set before the append, since the record takes a copy of the field.
    kind.setValue(type);
    row.append(kind);
    return row;
}

QStringList texts(const TransferCardHeaderTexts &v)
{
    // The expected lists in parties() follow this order: names with addresses, places, registry
    // numbers, then NIP and REGON by holder, 18 texts in all. The card number and the year are
    // left out and checked there on their own.
    return {v.transferringName, v.transferringAddress, v.carrierName, v.carrierAddress, v.receivingName,
            v.receivingAddress, v.transferringPlace, v.receivingPlace, v.receivingPlaceLine,
            v.transferringNumber, v.carrierNumber, v.receivingNumber, v.transferringNip,
            v.transferringRegon, v.carrierNip, v.carrierRegon, v.receivingNip, v.receivingRegon};
}

} // namespace

// The slots share no members and need no order among themselves; vehicles_data supplies the rows
// of vehicles.
class tst_CollectiveCardPieces : public QObject
{
    Q_OBJECT

private slots:
    void header2015()
    {
        // Each holder has four cells here, label and value for NIP and for REGON, so no cell needs
        // a span to fill the twelve columns.
        const QString header = headerOf(ComplexTakeWasteCard2105(), namedValues());
        QCOMPARE(CellForms::tables(header),
                 headerTables({cell("NIP", "shade 7%"), cell("senderNip", "10%"), cell("REGON", "shade 8%"),
                               cell("senderRegon", "7%"), cell("NIP", "shade 7%"), cell("transporterNip", "10%"),
                               cell("REGON", "shade 8%"), cell("transporterRegon", "8%"), cell("NIP", "shade 7%"),
                               cell("receiverNip", "11%"), cell("REGON", "shade 8%"), cell("receiverRegon", "9%")}));
        verifyAddresses(header);
    }

    void header2019()
    {
        // Six cells of span 2 fill the twelve columns, and their widths the whole row: 2 × 16 + 4
        // × 17 = 100.
        const QList<Rows> expected =
                headerTables({cell("NIP", "shade span 2 16%"), cell("senderNip", "span 2 16%"),
                              cell("NIP", "shade span 2 17%"), cell("transporterNip", "span 2 17%"),
                              cell("NIP", "shade span 2 17%"), cell("receiverNip", "span 2 17%")});
        ComplexTakeWasteCard2019 card;
        const QString header = headerOf(card, namedValues());
        QCOMPARE(CellForms::tables(header), expected);
        verifyAddresses(header);
        // Only the three REGONs change. The markup must stay the same to the character, which
        // proves that none of them reaches the page.
        TransferCardHeaderTexts otherRegons = namedValues();
        otherRegons.transferringRegon = "1";
        otherRegons.carrierRegon = "2";
        otherRegons.receivingRegon = "3";
        QCOMPARE(headerOf(card, otherRegons), header);
    }

    void emptyHeader()
    {
        // Texts never filled in: the header must keep its tables and cells when it has no value to
        // print.
        const QString header = headerOf(ComplexTakeWasteCard2105(), TransferCardHeaderTexts());
        // Counted in the raw markup, so that a table left open shows up as unequal counts.
        QCOMPARE(header.count(QStringLiteral("<table")), 3);
        QCOMPARE(header.count(QStringLiteral("</table>")), 3);
        const QList<Rows> tables = CellForms::tables(header);
        // Guards the at() calls below, which must not go past the end of the list.
        QCOMPARE(tables.size(), 3);
        // The card number's cell: no text before the bar, but its width is kept.
        QCOMPARE(tables.at(0).at(0).at(2), QStringLiteral("|10%"));
        // The cell beside the process label, empty in format too, just as headerTables expects it
        // for filled texts.
        QCOMPARE(tables.at(2).at(1).at(1), QString());
    }

    void requestTable()
    {
        const QString table = WrittenMarkup::of(CollectiveTransferCard::infectiousWasteRequestTable);
        // The request framed, its answers without a frame.
        QStringList borders;
        for (const MarkupCells::Cell &cell : MarkupCells::tables(table).value(0).value(0).cells)
            borders.append(cell.attributes.value(QStringLiteral("border")));
        // The request and the last, empty cell have a border; TAK, NIE and the narrow cell after
        // them have none. The first four widths take the full row, 32+33+34+1 = 100, and the last
        // cell states no width.
        QCOMPARE(borders, QStringList({"1", "0", "0", "0", "1"}));
        QCOMPARE(CellForms::table(table),
                 Rows({{cell("Wnioskuję o wydanie dokumentu potwierdzającego unieszkodliwienie zakaźnych odpadów "
                             "medycznych lub zakaźnych odpadów weterynaryjnych",
                             "shade 32%"),
                        cell("TAK", "33% center"), cell("NIE", "34% center"), cell("", "1% center"),
                        cell("", "center")}}));
        // Both boxes empty: the register keeps no answer to this request.
        const MarkupCells::Row row = MarkupCells::tables(table).value(0).value(0);
        // A list of one false means exactly one box in the cell, unticked; a missing box would
        // give an empty list and fail.
        QCOMPARE(row.cells.value(1).checks, QList<bool>{false});
        QCOMPARE(row.cells.value(2).checks, QList<bool>{false});
    }

    void signatureRows()
    {
        const QString older = signatureRowOf(ComplexTakeWasteCard2105());
        QCOMPARE(CellForms::table(older),
                 CardCells::signatureRow("Potwierdzam przyjęcie odpadów do transportu i wykonanie usługi transportu",
                                         "data, pieczęć i podpis"));
        QCOMPARE(CardCells::paragraphValues(older, "spacing-top"), QList<int>({83, 70, 83}));
        // Each paragraph aligned left as its cell is: the cell's alignment,
        // none of its own.
        for (const MarkupCells::Cell &cell : MarkupCells::tables(older).value(0).value(0).cells) {
            // The cell itself must state its alignment, because the paragraphs checked below may
            // leave theirs out.
            QCOMPARE(cell.attributes.value(QStringLiteral("align")), QStringLiteral("left"));
            QCOMPARE(cell.paragraphAttributes.size(), 2);
            // A paragraph without an align attribute counts as left through the default value; one
            // that states another alignment, such as center, fails.
            for (const QMap<QString, QString> &paragraph : cell.paragraphAttributes)
                QVERIFY(paragraph.value(QStringLiteral("align"), QStringLiteral("left")) == QStringLiteral("left"));
        }
        // The newer text breaks the line after "transportu " and keeps the blank before the break;
        // the older one runs on in one line.
        const QString newer = signatureRowOf(ComplexTakeWasteCard2019());
        QCOMPARE(CellForms::table(newer),
                 CardCells::signatureRow("Potwierdzam przyjęcie odpadów do transportu \ni wykonanie usługi transportu",
                                         "data i podpis"));
        QCOMPARE(CardCells::paragraphValues(newer, "spacing-top"), QList<int>({83, 70, 83}));
        // The row closes the table: the page holds the one table, closed.
        for (const QString &written : {older, newer}) {
            // One table, one closing tag, and nothing after it: a second close or a cell written
            // behind the row would break one of the three checks.
            QCOMPARE(MarkupCells::tables(written).size(), 1);
            QCOMPARE(written.count(QStringLiteral("</table>")), 1);
            QVERIFY(written.endsWith(QStringLiteral("</table>")));
        }
    }

    void parties()
    {
        // A transfer: the company sends, the other holder receives.
        TransferCardHeaderTexts v = CollectiveTransferCard::cardParties(group(1), company(), owner("Przewoźnik"),
                                                                        owner("Odbiorca"));
        // On a transfer the company fills the sender's texts, with "gmina" as its place. For the
        // other holder the place and the destination line are the same address.
        QCOMPARE(texts(v),
                 QStringList({"Firma", "Lipowa 5\n26-600 Radom", text("Przewoźnik"),
                              text("Przewoźnik ul.\n00-001 Warszawa"), "Odbiorca",
                              "Odbiorca ul.\n00-001 Warszawa", "gmina", "Odbiorca plac\n00-002 Kielce",
                              "Odbiorca plac\n00-002 Kielce", "000012345", text("Przewoźnik nr"),
                              "Odbiorca nr", "5250001009", "012345678",
                              text("Przewoźnik nip"), text("Przewoźnik regon"), "Odbiorca nip",
                              "Odbiorca regon"}));
        // cardParties leaves the card number and the year unset; whoever prints the card has to
        // fill them in.
        QVERIFY(v.cardNumber.isEmpty());
        QVERIFY(!v.year.isValid());

        // A receipt: the other holder sends; the company's destination
        // ignores its communal text.
        v = CollectiveTransferCard::cardParties(group(2), company(), QSqlRecord(), owner("Nadawca"));
        // With type 2 the company moves to the receiver's side, and its two places part: "gmina"
        // in the holders' table, the real address Polna 12 as the destination. The empty carrier
        // record gives an empty name, but its address is "\n ", the separators between missing
        // parts.
        QCOMPARE(texts(v),
                 QStringList({"Nadawca", "Nadawca ul.\n00-001 Warszawa", "", "\n ",
                              "Firma", "Lipowa 5\n26-600 Radom", "Nadawca plac\n00-002 Kielce",
                              "gmina", text("Polna 12\n90-001 Łódź"), "Nadawca nr", "",
                              "000012345", "Nadawca nip", "Nadawca regon", "", "",
                              "5250001009", "012345678"}));

        // No counterpart on a transfer: the receiver and the destination are empty.
        v = CollectiveTransferCard::cardParties(group(1), company(), owner("P"), QSqlRecord());
        // An address built from an empty record still holds its line break and blank, so a test
        // with isEmpty() would not recognise it as missing.
        QCOMPARE(QStringList({v.receivingName, v.receivingAddress, v.receivingPlace, v.receivingPlaceLine,
                              v.receivingRegon}),
                 QStringList({"", "\n ", "\n ", "\n ", ""}));
    }

    void vehicles_data()
    {
        // The first column holds the vehicle texts as entered, one for each call of addVehicles;
        // the second is the resulting set in its order, joined with bars.
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("list");
        // Both become "WX 123" once trimmed and put in capitals, so the set keeps one.
        QTest::newRow("case and blanks") << QStringList({"wx 123", "WX 123 "}) << "WX 123";
        QTest::newRow("split at commas") << QStringList({"KR 1,WA 2", "GD 3"}) << "GD 3|KR 1|WA 2";
        // The empty part after the comma must not become a vehicle.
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
        // One set takes the numbers of all the calls, so repeats across entries merge and the
        // order of entry is lost. It sorts by QString's own comparison, which puts Ł after Z.
        std::set<QString> vehicles;
        for (const QString &number : numbers)
            CollectiveTransferCard::addVehicles(vehicles, number);
        QCOMPARE(QStringList(vehicles.begin(), vehicles.end()).join(QLatin1Char('|')), list);
    }

    void classes()
    {
        ComplexTakeWasteCard2105 before;
        ComplexTakeWasteCard2019 until;
        // The exact wording matters beyond the printed title: tst_collectivecards looks the card
        // up in the document tree by its full name.
        QCOMPARE(before.name(), text("Zbiorcza karta przekazania odpadów przed 1 maja 2019"));
        QCOMPARE(until.name(), text("Zbiorcza karta przekazania odpadów do 31 grudnia 2019"));
        // The whole set of flags is compared, so a group added to the form fails here just as a
        // missing one does. Both layouts must offer the same groups.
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

// The test class is declared in a .cpp with Q_OBJECT, so the moc output has to be included below,
// after the class.
VESTRANO_TEST_MAIN(tst_CollectiveCardPieces)
#include "tst_collectivecardpieces.moc"
