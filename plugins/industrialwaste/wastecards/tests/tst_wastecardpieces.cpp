#include "wastecards/WasteCard2015.h"
#include "wastecards/WasteCard2019.h"
#include "wastecards/WasteCard2020.h"
#include "frame/SourceText.h"

#include "CardLayout.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <memory>

namespace {

// The header of a card with no values, as the blank form prints it.
QString emptyHeader(bool regon)
{
    QString header = text(
            "<table><tr><td background-color='#e5e5e5' colspan='2'><p bold='1' align='center'>"
            "KARTA EWIDENCJI ODPADÓW</p></td>"
            "<td background-color='#e5e5e5' width='10%'><p bold='1'>Nr karty</p></td>"
            "<td width='10%'></td>"
            "<td background-color='#e5e5e5' width='10%'><p bold='1'>Rok kalendarzowy</p></td>"
            "<td width='10%'></td></tr>"
            "<tr><td background-color='#e5e5e5' width='20%'><p bold='1'>Kod odpadu</p></td>"
            "<td colspan='5'><p></p></td></tr>"
            "<tr><td background-color='#e5e5e5' width='20%'><p bold='1'>Rodzaj odpadu</p></td>"
            "<td colspan='5'><p></p></td></tr>"
            "<tr><td background-color='#e5e5e5' width='20%'><p>Procentowa zawartość PCB w odpadzie</p></td>"
            "<td colspan='5'><p></p></td></tr></table>"
            "<table><tr><td background-color='#e5e5e5'><p bold='1'>Posiadacz odpadów</p></td>");
    if (regon) {
        header += text("<td colspan='5'><p></p></td></tr><tr>"
                       "<td width='17%' background-color='#e5e5e5'><p bold='1'>Nr rejestrowy</p></td>"
                       "<td width='17%'><p></p></td>"
                       "<td width='17%' background-color='#e5e5e5'><p bold='1'>NIP</p></td>"
                       "<td width='17%'><p></p></td>"
                       "<td width='16%' background-color='#e5e5e5'><p bold='1'>REGON</p></td>"
                       "<td width='16%'><p></p></td></tr></table>");
    } else {
        header += text("<td colspan='3'><p></p></td></tr><tr>"
                       "<td width='21%' background-color='#e5e5e5'><p bold='1'>Nr rejestrowy</p></td>"
                       "<td width='29%'><p></p></td>"
                       "<td width='21%' background-color='#e5e5e5'><p bold='1'>NIP</p></td>"
                       "<td width='29%'><p></p></td></tr></table>");
    }
    return header;
}

QString tableHead(const char *dateCaption)
{
    return text("<table width='100%' cellpadding='5' cellspacing='0' style='border-color:black;' border='0.5'>"
                "<tr header='1'>"
                "<td background-color='#e5e5e5' width='10%' rowspan='3'><p align='center'>")
            + text(dateCaption)
            + text("</p></td>"
                   "<td background-color='#e5e5e5' rowspan='2' colspan='2'><p align='center'>Masa wytworzonych odpadów [Mg]</p></td>"
                   "<td background-color='#e5e5e5' width='8%' rowspan='3'><p align='center'>Masa odebranych odpadów komunalnych [Mg]</p></td>"
                   "<td background-color='#e5e5e5' width='8%' rowspan='3'><p align='center'>Masa odpadów wydobytych ze składowiska [Mg]</p></td>"
                   "<td background-color='#e5e5e5' rowspan='2' colspan='2'><p bold='1' align='center'>Odpady przyjęte przez posiadacza odpadów</p></td>"
                   "<td background-color='#e5e5e5' bold='1' colspan='6'><p align='center' bold='1'>Gospodarowanie odpadami</p></td>"
                   "</tr>"
                   "<tr header='1'>"
                   "<td background-color='#e5e5e5' colspan='3'><p align='center' bold='1'>We własnym zakresie</p></td>"
                   "<td background-color='#e5e5e5' colspan='2'><p align='center' bold='1'>Odpady przekazane</p></td>"
                   "<td background-color='#e5e5e5' width='10%' rowspan='2'><p align='center'>Imię i nazwisko osoby sporządzającej</p></td>"
                   "</tr>"
                   "<tr header='1'>"
                   "<td background-color='#e5e5e5' width='8%'><p align='center'>w związku z eksploatacją instalacji</p></td>"
                   "<td background-color='#e5e5e5' width='8%'><p align='center'>poza instalacją</p></td>"
                   "<td background-color='#e5e5e5' width='7%'><p align='center'>Masa [Mg]</p></td>"
                   "<td background-color='#e5e5e5' width='8%'><p align='center'>Nr karty przekazania odpadu</p></td>"
                   "<td background-color='#e5e5e5' width='7%'><p align='center'>Masa [Mg]</p></td>"
                   "<td background-color='#e5e5e5' width='4%'><p align='center'>R/D</p></td>"
                   "<td background-color='#e5e5e5' width='8%'><p align='center'>Sposób gospodarowania</p></td>"
                   "<td background-color='#e5e5e5' width='7%'><p align='center'>Masa [Mg]</p></td>"
                   "<td background-color='#e5e5e5' width='8%'><p align='center'>Nr karty przekazania odpadu</p></td>"
                   "</tr>");
}

const char *const EmptyRow =
        "<tr><td><p align='center'></p></td><td><p align='right'></p></td><td><p align='right'></p></td>"
        "<td><p align='right'></p></td><td><p align='right'></p></td><td><p align='right'></p></td>"
        "<td><p align='center'></p></td><td><p align='right'></p></td><td><p align='center'></p></td>"
        "<td><p align='center'></p></td><td><p align='right'></p></td><td><p align='center'></p></td>"
        "<td><p align='center'></p></td></tr>";

QString emptyAddress(const char *title)
{
    return text("<table><tr><td background-color='#e5e5e5' align=\"center\" colspan=\"10\"><p bold=\"1\">")
            + text(title)
            + text("</p></td></tr><tr>"
                   "<td width='10%' background-color='#e5e5e5'><p>Województwo</p></td><td width='10%'><p></p></td>"
                   "<td width='10%' background-color='#e5e5e5'><p>Gmina</p></td><td width='10%'><p></p></td>"
                   "<td width='10%' background-color='#e5e5e5'><p>Miejscowość</p></td><td width='10%'><p></p></td>"
                   "<td width='10%' background-color='#e5e5e5'><p>Telefon służbowy</p></td><td width='10%'><p></p></td>"
                   "<td width='10%' background-color='#e5e5e5'><p>E-mail</p></td><td width='10%'><p></p></td>"
                   "</tr><tr>"
                   "<td background-color='#e5e5e5'><p>Ulica</p></td><td colspan='3'><p></p></td>"
                   "<td background-color='#e5e5e5'><p>Nr domu</p></td><td ><p></p></td>"
                   "<td background-color='#e5e5e5'><p>Nr lokalu</p></td><td><p></p></td>"
                   "<td background-color='#e5e5e5'><p>Kod pocztowy</p></td><td><p></p></td>"
                   "</tr></table>");
}

QString emptyActivities()
{
    QString activities = text("<table padding=\"10\" border=\"1\" width=\"100%\"><tr>"
                              "<td width=\"20%\" background-color=\"#e5e5e5\"><p bold=\"1\">Działalność w zakresie:</p></td>");
    for (const char *label : {"W", "Zb", "Od", "Un", "Ok"}) {
        activities += QStringLiteral("<td align=\"center\" width=\"16%\"><p>") + text(label)
                + QStringLiteral("</p><check checked=\"0\"/></td>");
    }
    return activities + QStringLiteral("</tr></table>");
}

QString header(const WasteRecordCard &card, const QDate &from, const QDate &to, const QVariant &pcb,
               const QVariant &number)
{
    return card.wasteCardHeader(from, to, QStringLiteral("150101"), QStringLiteral("Opakowania"), pcb,
                                QStringLiteral("Eko"), QStringLiteral("000012345"),
                                QStringLiteral("5250001009"), QStringLiteral("012345678"), number);
}

} // namespace

class tst_WasteCardPieces : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mask");
        QTest::newRow("2015") << 2015 << text("Karta ewidencji odpadów przed 1 maja 2019") << 0x0F0339A1;
        QTest::newRow("2019") << 2019 << text("Karta ewidencji odpadów do 31 grudnia 2019") << 0x0F0339A1;
        QTest::newRow("2020") << 2020 << text("Karta ewidencji odpadów") << 0x4F0339A1;
    }

    void layouts()
    {
        QFETCH(int, layout);
        QFETCH(QString, name);
        QFETCH(int, mask);
        QCOMPARE(cardOfLayout(layout, false)->name(), name);
        QCOMPARE(cardOfLayout(layout, false)->orientation(), 1);
        QCOMPARE(cardOfLayout(layout, false)->editor(), mask);
        QCOMPARE(cardOfLayout(layout, true)->editor(), 0);
    }

    void emptyHeaders()
    {
        const QString empty;
        for (int layout : {2015, 2019, 2020}) {
            QCOMPARE(cardOfLayout(layout, false)->wasteCardHeader(QDate(), QDate(), empty, empty, QVariant(),
                                                          empty, empty, empty, empty, empty),
                     emptyHeader(layout == 2015));
        }
    }

    void tableHeads()
    {
        QCOMPARE(cardOfLayout(2015, false)->wasteCardTableHead(), tableHead("Miesiąc"));
        QCOMPARE(cardOfLayout(2019, false)->wasteCardTableHead(), tableHead("Miesiąc"));
        QCOMPARE(cardOfLayout(2020, false)->wasteCardTableHead(), tableHead("data (dd-mm-rrrr)"));
    }

    void rowOfEmptyTexts()
    {
        QCOMPARE(WasteRecordCard::wasteCardRow(WasteRecordCard::Cells(13, QString())), text(EmptyRow));
        QCOMPARE(WasteRecordCard::wasteCardRow(WasteRecordCard::Cells(13)), text(EmptyRow));
    }

    void rowValues()
    {
        WasteRecordCard::Cells cells(13, QString());
        cells[0] = QDate(2025, 3, 15);
        cells[6] = QStringLiteral("12/2019\nFirma <Eko>");
        cells[12] = QStringLiteral("Jan %1 Kowalski");
        const QString row = WasteRecordCard::wasteCardRow(cells);
        QVERIFY(row.startsWith(QStringLiteral("<tr><td><p align='center'>15-03-2025</p></td>")));
        QVERIFY(row.contains(QStringLiteral("<td><p align='center'>12/2019\nFirma &lt;Eko&gt;</p></td>")));
        // A marker in a value stays as it is.
        QVERIFY(row.endsWith(QStringLiteral("<td><p align='center'>Jan %1 Kowalski</p></td></tr>")));
    }

    void addressOfNineEmptyTexts()
    {
        const QString empty;
        QCOMPARE(WasteRecordCard::addressTable(text("Adres posiadacza odpadów"), empty, empty, empty,
                                               empty, empty, empty, empty, empty, empty),
                 emptyAddress("Adres posiadacza odpadów"));
        QCOMPARE(WasteRecordCard::addressTable(text("Adres posiadacza odpadów"), QVariant(), QVariant(),
                                               QVariant(), QVariant(), QVariant(), QVariant(),
                                               QVariant(), QVariant(), QVariant()),
                 emptyAddress("Adres posiadacza odpadów"));
    }

    void addressValues()
    {
        const QString table = WasteRecordCard::addressTable(
                QStringLiteral("Adres"), QStringLiteral("mazowieckie"), QStringLiteral("<Gmina>"),
                QStringLiteral("Warszawa %2"), 221234567, QStringLiteral("a@b.pl"), 2.5,
                QStringLiteral("12"), QStringLiteral("4"), QDate(2025, 1, 2));
        QVERIFY(table.contains(QStringLiteral("<td width='10%'><p>&lt;Gmina&gt;</p></td>")));
        QVERIFY(table.contains(QStringLiteral("<td width='10%'><p>Warszawa %2</p></td>")));
        QVERIFY(table.contains(QStringLiteral("<td width='10%'><p>221234567</p></td>")));
        QVERIFY(table.contains(QStringLiteral("<td colspan='3'><p>2,50</p></td>")));
        QVERIFY(table.contains(QStringLiteral("<td ><p>12</p></td>")));
        QVERIFY(table.contains(QStringLiteral("<td><p>02-01-2025</p></td></tr></table>")));
        QVERIFY(!table.contains(QLatin1Char('\n')));
    }

    void blankForms_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("2015") << 2015;
        QTest::newRow("2019") << 2019;
        QTest::newRow("2020") << 2020;
    }

    // The blank form reads nothing: no database is open here.
    void blankForms()
    {
        QFETCH(int, layout);
        QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
        QString expected = emptyHeader(layout == 2015) + emptyAddress("Adres posiadacza odpadów")
                + emptyAddress("Miejsce prowadzenia działalności") + emptyActivities()
                + tableHead(layout == 2020 ? "data (dd-mm-rrrr)" : "Miesiąc");
        for (int row = 0; row < 10; ++row)
            expected += text(EmptyRow);
        expected += QStringLiteral("</table>");

        const Document::PageList pages = cardOfLayout(layout, true)->prepare(
                {{QStringLiteral("sum"), true}, {QStringLiteral("showDates"), true},
                 {QStringLiteral("quarterValueA"), QStringLiteral("12")}});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        QCOMPARE(pages.first().second, expected);
    }

    void cardNumber_data()
    {
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("cell");
        const QString none = QStringLiteral("<td width='10%'></td>");
        QTest::newRow("empty") << QVariant(QString()) << none;
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << none;
        QTest::newRow("false in capitals") << QVariant(QStringLiteral("FALSE")) << none;
        QTest::newRow("no value") << QVariant() << none;
        QTest::newRow("twelve") << QVariant(QStringLiteral("12"))
                                << QStringLiteral("<td width='10%'><p>12/150101/2018\n2019</p></td>");
        QTest::newRow("markup") << QVariant(QStringLiteral("<7>"))
                                << QStringLiteral("<td width='10%'><p>&lt;7&gt;/150101/2018\n2019</p></td>");
    }

    void cardNumber()
    {
        QFETCH(QVariant, number);
        QFETCH(QString, cell);
        const QString markup = header(*cardOfLayout(2019, false), QDate(2018, 7, 1), QDate(2019, 6, 30),
                                      QVariant(), number);
        const QString numberLabel = QStringLiteral("<p bold='1'>Nr karty</p></td>");
        QVERIFY(markup.contains(numberLabel + cell));
        QVERIFY(markup.contains(QStringLiteral("<td width='10%'><p align='center'>2018\n2019</p></td></tr>")));
    }

    void years_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("years");
        QTest::newRow("one year") << QDate(2025, 1, 1) << QDate(2025, 3, 15) << "2025";
        QTest::newRow("across new year") << QDate(2018, 7, 1) << QDate(2019, 6, 30) << "2018\n2019";
        QTest::newRow("three years") << QDate(2017, 12, 31) << QDate(2019, 1, 1) << "2017\n2018\n2019";
        QTest::newRow("reversed years") << QDate(2020, 1, 1) << QDate(2019, 12, 31) << "";
        QTest::newRow("no start") << QDate() << QDate(2019, 12, 31) << "";
    }

    void years()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, years);
        QCOMPARE(WasteRecordCard::yearList(from, to), years);
    }

    void yearCell()
    {
        const WasteCard2020 card(false);
        // Reversed years: an empty centred paragraph, the number ends with its slash.
        QString markup = header(card, QDate(2020, 1, 1), QDate(2019, 12, 31), QVariant(),
                                QStringLiteral("3"));
        QVERIFY(markup.contains(QStringLiteral("<td width='10%'><p>3/150101/</p></td>")));
        QVERIFY(markup.contains(QStringLiteral("<td width='10%'><p align='center'></p></td></tr>")));
        // One date missing: no year cell at all.
        markup = header(card, QDate(2020, 1, 1), QDate(), QVariant(), QString());
        QVERIFY(markup.contains(QStringLiteral("Rok kalendarzowy</p></td><td width='10%'></td></tr>")));
    }

    void pcbRow_data()
    {
        QTest::addColumn<QVariant>("pcb");
        QTest::addColumn<QString>("value");
        QTest::newRow("null") << QVariant(QMetaType::fromType<double>()) << "";
        QTest::newRow("zero") << QVariant(0.0) << "0,00%";
        QTest::newRow("seven and a half") << QVariant(7.5) << "7,50%";
    }

    void pcbRow()
    {
        QFETCH(QVariant, pcb);
        QFETCH(QString, value);
        const QString markup = header(WasteCard2019(false), QDate(2025, 1, 1), QDate(2025, 2, 1), pcb,
                                      QString());
        QVERIFY(markup.contains(text("<p>Procentowa zawartość PCB w odpadzie</p></td><td colspan='5'><p>")
                                + value + QStringLiteral("</p></td></tr></table>")));
    }

    void holderValues()
    {
        const QString regon = QStringLiteral("<td width='16%'><p>012345678</p></td>");
        const QString older = header(WasteCard2015(false), QDate(), QDate(), QVariant(), QString());
        QVERIFY(older.contains(regon));
        QVERIFY(older.contains(QStringLiteral("<td colspan='5'><p>Eko</p></td>")));
        const QString newer = header(WasteCard2020(false), QDate(), QDate(), QVariant(), QString());
        QVERIFY(!newer.contains(QStringLiteral("012345678")));
        QVERIFY(newer.contains(QStringLiteral("<td width='29%'><p>5250001009</p></td>")));

        const QString escaped = WasteCard2019(false).wasteCardHeader(
                QDate(), QDate(), QStringLiteral("15<01"), QStringLiteral("Odpady > 5 kg"), QVariant(),
                QStringLiteral("Firma <Eko> & syn"), QVariant(), QVariant(), QVariant(), QVariant());
        QVERIFY(escaped.contains(QStringLiteral("<p>15&lt;01</p>")));
        QVERIFY(escaped.contains(QStringLiteral("<p>Odpady &gt; 5 kg</p>")));
        QVERIFY(escaped.contains(QStringLiteral("<p>Firma &lt;Eko&gt; & syn</p>")));
    }
};

VESTRANO_TEST_MAIN(tst_WasteCardPieces)
#include "tst_wastecardpieces.moc"
