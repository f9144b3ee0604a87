#include "collectivecards/ComplexTakeWasteCard2019.h"
#include "collectivecards/ComplexTakeWasteCard2105.h"
#include "testing/CardFixtures.h"
#include "frame/SourceText.h"

#include "TestMain.h"

#include <QSqlField>

using namespace CardFixtures;

namespace {

// Header values whose every text names its parameter.
TransferCardHeaderValues namedValues()
{
    TransferCardHeaderValues v;
    v.transferringName = "senderName";
    v.transferringAddress = "senderAddress";
    v.carrierName = "transporterName";
    v.carrierAddress = "transporterAddress";
    v.receivingName = "receiverName";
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

// The header both layouts share, up to the tax-number row.
QString headerStart()
{
    return text("<table><tr>"
                "<td background-color='#e5e5e5' width='60%'><p bold='1' align='center'>KARTA PRZEKAZANIA "
                "ODPADÓW</p></td>"
                "<td background-color='#e5e5e5' width='10%'><p bold='1'>Nr karty</p></td>"
                "<td width='10%'><p>cardNumber</p></td>"
                "<td background-color='#e5e5e5' width='10%'><p bold='1'>Rok kalendarzowy</p></td>"
                "<td width='10%'><p>2019</p></td>"
                "</tr></table>"
                "<table><tr>"
                "<td colspan='4' align='left top'><p>Nazwa i adres posiadacza odpadów, który przekazuje "
                "odpad\n\nsenderName</p>senderAddress</td>"
                "<td colspan='4' align='left top' rowspan='2'><p>Nazwa i adres posiadacza odpadów "
                "transportującego odpad\n\ntransporterName</p>transporterAddress</td>"
                "<td colspan='4' align='left top'><p>Nazwa i adres posiadacza odpadów, który przejmuje "
                "odpad\n\nreceiverName</p>receiverAddress</td>"
                "</tr><tr>"
                "<td colspan='4' align='left top'><p bold='1'>Miejsce prowadzenia działalności</p>"
                "<p>senderPlace</p></td>"
                "<td colspan='4' align='left top'><p bold='1'>Miejsce prowadzenia działalności</p>"
                "<p>receiverPlace</p></td>"
                "</tr><tr>"
                "<td colspan='2' background-color='#e5e5e5'><p bold='1'>Nr rejestrowy</p></td>"
                "<td colspan='2'><p>senderRegistry</p></td>"
                "<td colspan='2' background-color='#e5e5e5'><p bold='1'>Nr rejestrowy</p></td>"
                "<td colspan='2'><p>transporterRegistry</p></td>"
                "<td colspan='2' background-color='#e5e5e5'><p bold='1'>Nr rejestrowy</p></td>"
                "<td colspan='2'><p>receiverRegistry</p></td>"
                "</tr>");
}

QString headerEnd()
{
    return text("</table><table><tr>"
                "<td width='32%' background-color='#e5e5e5'><p>Posiadacz odpadów, któremu należy przekazać "
                "odpad</p></td>"
                "<td width='68%'><p>receiverName\ndestinationPlace</p></td>"
                "</tr><tr>"
                "<td background-color='#e5e5e5'><p>Rodzaj procesu przetwarzania, któremu powinien zostać "
                "poddany odpad</p></td>"
                "<td><p></p></td>"
                "</tr></table>");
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
        QCOMPARE(ComplexTakeWasteCard2105().collectiveCardHeader(namedValues()),
                 headerStart()
                         + text("<tr>"
                                "<td width='7%' background-color='#e5e5e5'><p>NIP</p></td>"
                                "<td width='10%'><p>senderNip</p></td>"
                                "<td width='8%' background-color='#e5e5e5'><p>REGON</p></td>"
                                "<td width='7%'><p>senderRegon</p></td>"
                                "<td width='7%' background-color='#e5e5e5'><p>NIP</p></td>"
                                "<td width='10%'><p>transporterNip</p></td>"
                                "<td width='8%' background-color='#e5e5e5'><p>REGON</p></td>"
                                "<td width='8%'><p>transporterRegon</p></td>"
                                "<td width='7%' background-color='#e5e5e5'><p>NIP</p></td>"
                                "<td width='11%'><p>receiverNip</p></td>"
                                "<td width='8%' background-color='#e5e5e5'><p>REGON</p></td>"
                                "<td width='9%'><p>receiverRegon</p></td>"
                                "</tr>")
                         + headerEnd());
    }

    void header2019()
    {
        const QString expected = headerStart()
                + text("<tr>"
                       "<td colspan='2' width='16%' background-color='#e5e5e5'><p>NIP</p></td>"
                       "<td colspan='2' width='16%'><p>senderNip</p></td>"
                       "<td colspan='2' width='17%' background-color='#e5e5e5'><p>NIP</p></td>"
                       "<td colspan='2' width='17%'><p>transporterNip</p></td>"
                       "<td colspan='2' width='17%' background-color='#e5e5e5'><p>NIP</p></td>"
                       "<td colspan='2' width='17%'><p>receiverNip</p></td>"
                       "</tr>")
                + headerEnd();
        ComplexTakeWasteCard2019 card;
        QCOMPARE(card.collectiveCardHeader(namedValues()), expected);
        TransferCardHeaderValues otherRegons = namedValues();
        otherRegons.transferringRegon = "1";
        otherRegons.carrierRegon = "2";
        otherRegons.receivingRegon = "3";
        QCOMPARE(card.collectiveCardHeader(otherRegons), expected);
    }

    void emptyHeader()
    {
        const QString header = ComplexTakeWasteCard2105().collectiveCardHeader(TransferCardHeaderValues());
        QCOMPARE(header.count(QStringLiteral("<table>")), 3);
        QCOMPARE(header.count(QStringLiteral("</table>")), 3);
        QVERIFY(header.contains(QStringLiteral("Nr karty</p></td><td width='10%'><p></p></td>")));
        QVERIFY(header.contains(text("poddany odpad</p></td><td><p></p></td></tr></table>")));
    }

    void requestTable()
    {
        QCOMPARE(CollectiveTransferCard::infectiousWasteRequestTable(),
                 text("<table border=\"1\"><tr border=\"1\"><td border=\"1\" background-color='#e5e5e5' "
                      "width=\"32%\"><p>Wnioskuję o wydanie dokumentu potwierdzającego unieszkodliwienie "
                      "zakaźnych odpadów medycznych lub zakaźnych odpadów weterynaryjnych</p></td><td "
                      "border=\"0\" width='33%' align=\"center\"><p>TAK</p><check checked=\"%1\"/></td><td "
                      "border=\"0\" width='34%' align=\"center\"><p>NIE</p><check checked=\"%1\"/></td><td "
                      "border=\"0\" width='1%' align=\"center\"></td><td border=\"1\" width='0%' "
                      "align=\"center\"></td></tr></table>"));
    }

    void signatureRows()
    {
        QCOMPARE(ComplexTakeWasteCard2105().collectiveSignatureRow(),
                 text("<tr><td width='32%' align='left'><p align='left'>Potwierdzam przekazanie odpadu</p><p "
                      "spacing-top='83' align='left'>data, pieczęć i podpis</p></td><td width='34%' "
                      "align='left'><p align='left'>Potwierdzam przyjęcie odpadów do transportu i wykonanie "
                      "usługi transportu</p><p spacing-top='70' align='left'>data, pieczęć i podpis</p></td>"
                      "<td align='left' colspan='2'><p align='left'>Potwierdzam przyjęcie odpadu</p><p "
                      "spacing-top='83' align='left'>data, pieczęć i podpis</p></td></tr></table>"));
        QCOMPARE(ComplexTakeWasteCard2019().collectiveSignatureRow(),
                 text("<tr><td width='32%' align='left'><p>Potwierdzam przekazanie odpadu</p><p "
                      "spacing-top='83'>data i podpis</p></td><td width='34%' align='left'><p>Potwierdzam "
                      "przyjęcie odpadów do transportu \ni wykonanie usługi transportu</p><p "
                      "spacing-top='70'>data i podpis</p></td><td align='left' colspan='2'><p>Potwierdzam "
                      "przyjęcie odpadu</p><p spacing-top='83'>data i podpis</p></td></tr></table>"));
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
                              "Odbiorca plac\n00-002 Kielce", "<p>000012345</p>", text("<p>Przewoźnik nr</p>"),
                              "<p>Odbiorca nr</p>", "<p>5250001009</p>", "012345678",
                              text("<p>Przewoźnik nip</p>"), text("Przewoźnik regon"), "<p>Odbiorca nip</p>",
                              "Odbiorca regon"}));
        QVERIFY(v.cardNumber.isEmpty());
        QVERIFY(!v.year.isValid());

        // A receipt: the other holder sends; the company's destination
        // ignores its communal text.
        v = CollectiveTransferCard::cardParties(group(2), company(), QSqlRecord(), owner("Nadawca"));
        QCOMPARE(texts(v),
                 QStringList({"<p>Nadawca</p>", "<p>Nadawca ul.\n00-001 Warszawa</p>", "<p></p>", "<p>\n </p>",
                              "<p>Firma</p>", "<p>Lipowa 5\n26-600 Radom</p>", "Nadawca plac\n00-002 Kielce",
                              "gmina", text("Polna 12\n90-001 Łódź"), "<p>Nadawca nr</p>", "<p></p>",
                              "<p>000012345</p>", "<p>Nadawca nip</p>", "Nadawca regon", "<p></p>", "",
                              "<p>5250001009</p>", "012345678"}));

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

    void numbers()
    {
        QCOMPARE(CollectiveTransferCard::numberText(12, "2019"), QStringLiteral("12/2019"));
        QCOMPARE(CollectiveTransferCard::numberText("12", QVariant()), QStringLiteral("12/"));
        QCOMPARE(CollectiveTransferCard::numberText(QVariant(), "2019"), QString());
    }

    void classes()
    {
        ComplexTakeWasteCard2105 before;
        ComplexTakeWasteCard2019 until;
        QCOMPARE(before.name(), text("Zbiorcza karta przekazania odpadów przed 1 maja 2019"));
        QCOMPARE(until.name(), text("Zbiorcza karta przekazania odpadów do 31 grudnia 2019"));
        QCOMPARE(before.formGroups(), 0x1F0C0023);
        QCOMPARE(until.formGroups(), 0x1F0C0023);
        QCOMPARE(before.orientation(), 1);
        QCOMPARE(until.orientation(), 1);
    }
};

VESTRANO_TEST_MAIN(tst_CollectiveCardPieces)
#include "tst_collectivecardpieces.moc"
