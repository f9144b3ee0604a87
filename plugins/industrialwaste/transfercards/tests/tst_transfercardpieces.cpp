#include "transfercards/TakeWasteCard2015.h"
#include "transfercards/TakeWasteCard2019.h"
#include "transfercards/TransferCardPieces.h"
#include "frame/SourceText.h"

#include "MarkupCells.h"
#include "TestMain.h"

#include <QSqlField>

namespace {

// A record of text columns with the given values; a null QVariant stays null.
QSqlRecord record(const QList<QPair<QString, QVariant>> &columns)
{
    QSqlRecord result;
    for (const auto &column : columns) {
        QSqlField field(column.first, QMetaType(QMetaType::QString));
        field.setValue(column.second);
        result.append(field);
    }
    return result;
}

QSqlRecord placeOfBusiness(const QVariant &house, const QVariant &flat)
{
    return record({{"placeStreet", "Polna"}, {"placeLocaleNumberB", house}, {"placeLocaleNumberA", flat},
                   {"placeCode", "90-001"}, {"placeCity", text("Łódź")}, {"iscommunal", QVariant()}});
}

// The holders of a consignment: the program user's company, a carrier and a partner.
QSqlRecord company()
{
    return record({{"baseName", "Firma <Eko> & syn"}, {"baseStreet", "Lipowa"}, {"baseLocaleNumberA", "5"},
                   {"baseLocaleNumberB", "2"}, {"baseCode", "26-600"}, {"baseCity", "Radom"},
                   {"baseRegon", "012345678"}, {"baseNip", "5250001009"}, {"baseNumber1", "000012345"},
                   {"placeStreet", "Polna"}, {"placeLocaleNumberB", "12"}, {"placeLocaleNumberA", ""},
                   {"placeCode", "90-001"}, {"placeCity", text("Łódź")}, {"iscommunal", ""}});
}

QSqlRecord owner(const char *name)
{
    const QString prefix = QString::fromUtf8(name);
    return record({{"name", prefix}, {"street", prefix + " ul."}, {"postalCode", "00-001"},
                   {"city", "Warszawa"}, {"regonNumber", prefix + " regon"},
                   {"taxpayerNumber", prefix + " nip"}, {"ownerNumber", prefix + " nr"},
                   {"placeStreet", prefix + " plac"}, {"placeCode", "00-002"}, {"placeCity", "Kielce"}});
}

QSqlRecord consignment(int type)
{
    QSqlRecord row = record({{"numberA", "12"}, {"numberB", "2018"}});
    QSqlField kind(QStringLiteral("industrialWasteOperationType_id"), QMetaType(QMetaType::Int));
    kind.setValue(type);
    row.append(kind);
    QSqlField date(QStringLiteral("originDate"), QMetaType(QMetaType::QString));
    date.setValue(QStringLiteral("2018-03-05"));
    row.append(date);
    return row;
}

const char *const Signature2015 =
        "<tr><td width='32%' align='left'><p>Potwierdzam przekazanie odpadu</p><p spacing-top='83'>data, "
        "pieczęć i podpis</p></td><td width='34%' align='left'><p>Potwierdzam przyjęcie odpadów do "
        "transportu i wykonanie usługi transportu</p><p spacing-top='70'>data, pieczęć i podpis</p></td>"
        "<td align='left' colspan='2'><p>Potwierdzam przyjęcie odpadu</p><p spacing-top='83'>data, "
        "pieczęć i podpis</p></td></tr></table>";

} // namespace

class tst_TransferCardPieces : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QSqlRecord>("user");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("placeOrCommunal");

        QTest::newRow("house and flat") << placeOfBusiness("12", "3") << text("Polna 12/3\n90-001 Łódź")
                                        << text("Polna 12/3\n90-001 Łódź");
        QTest::newRow("no flat") << placeOfBusiness("12", "") << text("Polna 12\n90-001 Łódź")
                                 << text("Polna 12\n90-001 Łódź");
        QTest::newRow("flat without a house") << placeOfBusiness("", "3") << text("Polna /3\n90-001 Łódź")
                                              << text("Polna /3\n90-001 Łódź");
        // A flat stored with its own slash keeps one.
        QTest::newRow("flat with a slash") << placeOfBusiness("12", "/4") << text("Polna 12/4\n90-001 Łódź")
                                           << text("Polna 12/4\n90-001 Łódź");
        QSqlRecord communal = placeOfBusiness("12", "3");
        communal.setValue(QStringLiteral("iscommunal"), text("mazowieckie, gmina <Iłża>"));
        QTest::newRow("communal text") << communal << text("Polna 12/3\n90-001 Łódź")
                                       << text("mazowieckie, gmina &lt;Iłża&gt;");
        QSqlRecord blank = placeOfBusiness("12", "3");
        blank.setValue(QStringLiteral("iscommunal"), QStringLiteral(" "));
        QTest::newRow("communal blank") << blank << text("Polna 12/3\n90-001 Łódź") << " ";
        QTest::newRow("no user") << QSqlRecord() << " \n " << " \n ";
    }

    void addresses()
    {
        QFETCH(QSqlRecord, user);
        QFETCH(QString, place);
        QFETCH(QString, placeOrCommunal);
        QCOMPARE(TransferCardPieces::placeAddress(user), place);
        QCOMPARE(TransferCardPieces::placeAddressOrCommunal(user), placeOrCommunal);
    }

    void registeredOffice()
    {
        QCOMPARE(TransferCardPieces::baseAddress(company()), QStringLiteral("<p>Lipowa 5/2\n26-600 Radom</p>"));
        QCOMPARE(TransferCardPieces::baseAddress(QSqlRecord()), QStringLiteral("<p> \n </p>"));
        QSqlRecord markup = company();
        markup.setValue(QStringLiteral("baseStreet"), QStringLiteral("<b>"));
        markup.setValue(QStringLiteral("baseLocaleNumberB"), QString());
        QCOMPARE(TransferCardPieces::baseAddress(markup), QStringLiteral("<p>&lt;b&gt; 5\n26-600 Radom</p>"));
    }

    void tables()
    {
        QCOMPARE(TransferCardPieces::wasteCodeKindTable(QString(), QString()),
                 QStringLiteral("<table><tr><td background-color='#e5e5e5' width='10%'><p>Kod odpadu</p></td>"
                                "<td width='23%'><p></p></td><td background-color='#e5e5e5' width='10%'>"
                                "<p>Rodzaj odpadu</p></td><td width='58%'><p></p></td></tr></table>"));
        // The consignments' column heads, shaded, bold and centred, head
        // every sheet.
        const MarkupCells::Table masses
                = MarkupCells::tables(TransferCardPieces::transferMassTableHead() + QStringLiteral("</table>")).value(0);
        QCOMPARE(masses.size(), 1);
        QVERIFY(masses.at(0).head);
        QCOMPARE(MarkupCells::texts(masses.at(0)),
                 QStringList({text("Data/miesiąc"), text("Masa przekazanych odpadów [Mg]"),
                              text("Numer rejestracyjny pojazdu, przyczepy lub naczepy"),
                              text("Numer certyfikatu oraz numery pojemników")}));
        QCOMPARE(MarkupCells::widths(masses.at(0)), QList<int>({33, 33, 17, 17}));
        for (const MarkupCells::Cell &cell : masses.at(0).cells) {
            QVERIFY(cell.shaded);
            QVERIFY(cell.bold);
            QCOMPARE(cell.align, QStringLiteral("center"));
        }
        QCOMPARE(TransferCardPieces::transferMassRow(QStringLiteral("05.03.2018"), 2.5, QVariant()),
                 QStringLiteral("<tr><td><p align='center'>05.03.2018</p></td><td><p align='center'>2,50</p>"
                                "</td><td><p align='center'></p></td><td></td></tr>"));
    }

    void requests_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("yes") << QStringList({"TAK", "NIE"}) << QList<int>({1, 0}) << "1" << "0";
        QTest::newRow("neither") << QStringList({"TAK", "NIE"}) << QList<int>({0, 0}) << "0" << "0";
        QTest::newRow("both") << QStringList({"a", "b"}) << QList<int>({1, 1}) << "1" << "1";
        // Shorter lists than the two boxes: a missing value is 0.
        QTest::newRow("one each") << QStringList({"TAK"}) << QList<int>({1}) << "1" << "0";
        QTest::newRow("none") << QStringList() << QList<int>() << "0" << "0";
    }

    void requests()
    {
        QFETCH(QStringList, answers);
        QFETCH(QList<int>, values);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QCOMPARE(TransferCardPieces::requestTable(QStringLiteral("Wniosek\ndrugi"), answers, values),
                 QStringLiteral("<table border=\"1\"><tr border=\"1\"><td border=\"1\" background-color='#e5e5e5' "
                                "width=\"32%\"><p>Wniosek\ndrugi</p></td><td border=\"0\" width='33%' "
                                "align=\"center\"><p>TAK</p><check checked=\"")
                         + yes
                         + QStringLiteral("\"/></td><td border=\"0\" width='34%' align=\"center\"><p>NIE</p>"
                                          "<check checked=\"")
                         + no
                         + QStringLiteral("\"/></td><td border=\"0\" width='1%' align=\"center\"></td>"
                                          "<td border=\"1\" width='0%' align=\"center\"></td></tr></table>"));
    }

    void requestWithMismatchedLists()
    {
        QCOMPARE(TransferCardPieces::requestTable(QStringLiteral("W"), {"TAK", "NIE", "?"}, {0, 0}),
                 QStringLiteral("<p>!!!</p>"));
    }

    void signatureRows()
    {
        QCOMPARE(TakeWasteCard2015(false).transferSignatureRow2015(), text(Signature2015));
        QCOMPARE(TakeWasteCard2019(false).transferSignatureRow2019(),
                 text("<tr><td width='32%' align='left'><p font-size=\"7\">Potwierdzam przekazanie odpadu</p>"
                      "<p font-size=\"7\" spacing-top='93'>data i podpis</p></td><td width='34%' "
                      "align='left'><p font-size=\"7\">Potwierdzam przyjęcie odpadów do transportu i "
                      "wykonanie\nusługi transportu</p><p font-size=\"7\" spacing-top='83'>data i podpis</p>"
                      "</td><td align='left' colspan='2'><p font-size=\"7\">Potwierdzam przyjęcie odpadu</p>"
                      "<p font-size=\"7\" spacing-top='93'>data i podpis</p></td></tr></table>"));
    }

    void receivedHeader2015()
    {
        const TransferCardHeaderValues values = TransferCard::headerValues(
                consignment(2), company(), owner("Przewoźnik"), owner("Partner"));
        const QString expected = text(
                "<table><tr><td background-color='#e5e5e5' width='60%'><p bold='1' align='center'>KARTA "
                "PRZEKAZANIA ODPADÓW</p></td><td background-color='#e5e5e5' width='10%'><p bold='1'>Nr "
                "karty</p></td><td width='10%'><p>12/2018</p></td><td background-color='#e5e5e5' "
                "width='10%'><p bold='1'>Rok kalendarzowy</p></td><td width='10%'><p>2018</p></td></tr>"
                "</table>"
                "<table><tr>"
                "<td colspan='4' align='left top'><p>Nazwa i adres posiadacza odpadów, który przekazuje "
                "odpad\n\n<p>Partner</p></p><p>Partner ul.\n00-001 Warszawa</p></td>"
                "<td colspan='4' align='left top' rowspan='2'><p>Nazwa i adres posiadacza odpadów "
                "transportującego odpad\n\n<p>Przewoźnik</p></p><p>Przewoźnik ul.\n00-001 Warszawa</p></td>"
                "<td colspan='4' align='left top'><p>Nazwa i adres posiadacza odpadów, który przejmuje "
                "odpad\n\n<p>Firma &lt;Eko&gt; & syn</p></p><p>Lipowa 5/2\n26-600 Radom</p></td></tr>"
                "<tr><td colspan='4' align='left top'><p bold='1'>Miejsce prowadzenia działalności</p>"
                "<p>Partner plac\n00-002 Kielce</p></td><td colspan='4' align='left top'><p bold='1'>"
                "Miejsce prowadzenia działalności</p><p>Polna 12\n90-001 Łódź</p></td></tr>"
                "<tr><td colspan='2' background-color='#e5e5e5'><p bold='1'>Nr rejestrowy</p></td>"
                "<td colspan='2'><p><p>Partner nr</p></p></td>"
                "<td colspan='2' background-color='#e5e5e5'><p bold='1'>Nr rejestrowy</p></td>"
                "<td colspan='2'><p><p>Przewoźnik nr</p></p></td>"
                "<td colspan='2' background-color='#e5e5e5'><p bold='1'>Nr rejestrowy</p></td>"
                "<td colspan='2'><p><p>000012345</p></p></td></tr>"
                "<tr><td width='7%' background-color='#e5e5e5'><p>NIP</p></td><td width='10%'><p><p>Partner "
                "nip</p></p></td><td width='7%' background-color='#e5e5e5'><p>REGON</p></td><td "
                "width='8%'><p>Partner regon</p></td><td width='7%' background-color='#e5e5e5'><p>NIP</p>"
                "</td><td width='10%'><p><p>Przewoźnik nip</p></p></td><td width='7%' "
                "background-color='#e5e5e5'><p>REGON</p></td><td width='9%'><p>Przewoźnik regon</p></td>"
                "<td width='7%' background-color='#e5e5e5'><p>NIP</p></td><td width='11%'><p><p>5250001009"
                "</p></p></td><td width='8%' background-color='#e5e5e5'><p>REGON</p></td><td width='9%'>"
                "<p>012345678</p></td></tr></table>"
                "<table border=\"1\"><tr border=\"1\"><td width='32%' background-color='#e5e5e5'><p>"
                "Posiadacz odpadów, któremu należy przekazać odpad</p></td><td width='68%'><p><p>Firma "
                "&lt;Eko&gt; & syn</p>\nPolna 12\n90-001 Łódź</p></td><td border=\"0\" width='0%'></td>"
                "</tr></table>"
                "<table border=\"1\"><tr border=\"1\"><td width='32%' background-color='#e5e5e5'><p>Rodzaj "
                "procesu przetwarzania, któremu powinien zostać poddany odpad</p></td><td width='68%'><p>"
                "</p></td></tr></table>");
        QCOMPARE(TakeWasteCard2015(false).transferCardHeader2015(values), expected);
    }

    void transferredHeader2015()
    {
        const QString header = TakeWasteCard2015(false).transferCardHeader2015(TransferCard::headerValues(
                consignment(1), company(), owner("Przewoźnik"), owner("Partner")));
        // The company transfers: first column; the partner takes over: third.
        QVERIFY(header.contains(text("przekazuje odpad\n\n<p>Firma &lt;Eko&gt; & syn</p></p><p>Lipowa 5/2\n"
                                     "26-600 Radom</p></td>")));
        QVERIFY(header.contains(text("transportującego odpad\n\n<p>Przewoźnik</p></p>")));
        QVERIFY(header.contains(text("przejmuje odpad\n\n<p>Partner</p></p><p>Partner ul.\n00-001 Warszawa"
                                     "</p></td>")));
        QVERIFY(header.contains(text("<p>Polna 12\n90-001 Łódź</p></td><td colspan='4' align='left top'><p "
                                     "bold='1'>Miejsce prowadzenia działalności</p><p>Partner plac\n00-002 "
                                     "Kielce</p></td>")));
        QVERIFY(header.contains(text("<td width='68%'><p><p>Partner</p>\nPartner plac\n00-002 Kielce</p>")));
        QVERIFY(header.contains(QStringLiteral("<td width='8%'><p>012345678</p></td>")));
    }

    void headerWithoutCarrier()
    {
        const QString header = TakeWasteCard2015(false).transferCardHeader2015(TransferCard::headerValues(
                consignment(2), company(), QSqlRecord(), owner("Partner")));
        QVERIFY(header.contains(text("transportującego odpad\n\n<p></p></p><p>\n </p></td>")));
        QVERIFY(header.contains(QStringLiteral("<td colspan='2'><p><p></p></p></td>")));
        QVERIFY(header.contains(QStringLiteral("<td width='10%'><p><p></p></p></td>")));
        QVERIFY(header.contains(QStringLiteral("<td width='9%'><p></p></td>")));
    }

    void cardNumbers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("number");
        QTest::newRow("both") << "12" << "2018" << "12/2018";
        QTest::newRow("only the second") << "" << "2018" << "2018";
        QTest::newRow("only the first") << "12" << "" << "12";
        QTest::newRow("none") << "" << "" << "";
    }

    void cardNumbers()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, number);
        QCOMPARE(TransferCard::cardNumber(a, b), number);
    }

    void header2019()
    {
        const QString header = TakeWasteCard2019(false).transferCardHeader2019(TransferCard::headerValues(
                consignment(2), company(), owner("Przewoźnik"), owner("Partner")));
        QVERIFY(!header.contains(QStringLiteral("REGON")));
        QVERIFY(!header.contains(QStringLiteral("regon")));
        QVERIFY(header.contains(text("<td colspan='4' align='left top'><p font-size=\"7\">Nazwa i adres "
                                     "posiadacza odpadów, który przekazuje odpad\n</p><p><p>Partner</p></p>"
                                     "<p>Partner ul.\n00-001 Warszawa</p></td>")));
        QVERIFY(header.contains(text("<td colspan='4' align='left top' rowspan='2'><p font-size=\"7\">Nazwa "
                                     "i adres posiadacza odpadów transportującego odpad\n</p><p><p>Przewoźnik"
                                     "</p></p>")));
        QVERIFY(header.contains(text("<td colspan='4' align='left top'><p font-size=\"7\">Nazwa i adres "
                                     "posiadacza odpadów, który przejmuje odpad\n</p><p><p>Firma")));
        QVERIFY(header.contains(
                QStringLiteral("<tr><td colspan='2' width='16%' background-color='#e5e5e5'><p>NIP</p></td>"
                               "<td colspan='2' width='16%'><p><p>Partner nip</p></p></td>"
                               "<td colspan='2' width='17%' background-color='#e5e5e5'><p>NIP</p></td>"
                               "<td colspan='2' width='17%'><p><p>Przewoźnik nip</p></p></td>"
                               "<td colspan='2' width='17%' background-color='#e5e5e5'><p>NIP</p></td>"
                               "<td colspan='2' width='17%'><p><p>5250001009</p></p></td></tr></table>")));
    }

    void blankForms()
    {
        const Document::PageList older = TakeWasteCard2015(true).prepare({});
        QCOMPARE(older.size(), 1);
        QCOMPARE(older.first().first, QStringLiteral("Szablon"));
        const QString form = older.first().second;
        QVERIFY(form.contains(text("przekazuje odpad\n\n<p></p><p></p></p></td>")));
        QVERIFY(form.contains(text("transportującego odpad\n\n</p><p></p><p></p></td>")));
        QVERIFY(form.contains(QStringLiteral("<td width='8%' background-color='#e5e5e5'><p>REGON</p></td>"
                                             "<td width='9%'><p><p></p><p></p></p></td>")));
        QVERIFY(form.contains(text("potwierdzającego odzysk lub recykling</p>")));
        QVERIFY(form.contains(QStringLiteral("<td width='23%'><p><p></p><p></p></p></td>")));
        QVERIFY(form.contains(QStringLiteral("<tr><td><p align='center'><p></p><p></p></p></td><td><p "
                                             "align='center'></p></td><td><p align='center'></p></td><td></td></tr>")));
        QVERIFY(form.endsWith(text(Signature2015)));
        QCOMPARE(TakeWasteCard2015(true).formGroups(), 0);
        QCOMPARE(TakeWasteCard2015(false).formGroups(), 0x1F000023);

        const Document::PageList newer = TakeWasteCard2019(true).prepare({{QStringLiteral("comment9"), true}});
        QCOMPARE(newer.size(), 1);
        QVERIFY(newer.first().second.endsWith(TakeWasteCard2019(true).transferSignatureRow2019()));
        QCOMPARE(TakeWasteCard2019(true).formGroups(), 0);
        QCOMPARE(TakeWasteCard2019(false).formGroups(), 0x3F000023);
        QCOMPARE(TakeWasteCard2019(false).orientation(), 1);
        QCOMPARE(TakeWasteCard2019(false).name(), text("Karta przekazania odpadów do 31 grudnia 2019"));
        QCOMPARE(TakeWasteCard2015(false).name(), text("Karta przekazania odpadów przed 1 maja 2019"));
    }
};

VESTRANO_TEST_MAIN(tst_TransferCardPieces)
#include "tst_transfercardpieces.moc"
