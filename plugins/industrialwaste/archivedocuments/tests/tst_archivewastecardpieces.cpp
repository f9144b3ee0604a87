#include "archivedocuments/WasteCard.h"
#include "frame/SourceText.h"

#include "TestMain.h"

#include <QSqlDatabase>

namespace {

const char *const HeadMarkup =
        "<table width=\"100%\" cellpadding=\"5\" cellspacing=\"0\" style=\"border-color:black;\" "
        "border=\"0.5\">"
        "<tr header=\"1\">"
        "<td width=\"10%\" rowspan=\"3\"><p>Miesiąc</p></td>"
        "<td width=\"9%\" rowspan=\"3\"><p>Masa wytworzonych odpadów [Mg]</p></td>"
        "<td width=\"9%\" rowspan=\"3\"><p>Masa odebranych odpadów komunalnych [Mg]</p></td>"
        "<td width=\"9%\" rowspan=\"3\"><p>Masa przyjętych odpadów [Mg]</p></td>"
        "<td width=\"9%\" rowspan=\"3\"><p>Nr karty przekazania odpadu</p></td>"
        "<td bold=\"1\" colspan=\"6\"><p align=\"center\">Gospodarowanie odpadami</p></td></tr>"
        "<tr header=\"1\"><td colspan=\"3\"><p align=\"center\">We własnym zakresie</p></td>"
        "<td colspan=\"2\"><p align=\"center\">Odpady przekazane</p></td>"
        "<td width=\"9%\" rowspan=\"2\"><p>Imię i nazwisko osoby sporządzającej</p></td></tr>"
        "<tr header=\"1\"><td width=\"9%\"><p>Masa [Mg]</p></td>"
        "<td width=\"9%\"><p>Metoda odzysku R</p></td>"
        "<td width=\"9%\"><p>Metoda unieszkodliwiania D</p></td>"
        "<td width=\"9%\"><p>Masa [Mg]</p></td>"
        "<td width=\"9%\"><p>Nr karty przekazania odpadu</p></td></tr>";

const char *const EmptyRow =
        "<tr><td><p align=\"center\"></p></td><td><p align=\"right\"></p></td>"
        "<td><p align=\"right\"></p></td><td><p align=\"right\"></p></td>"
        "<td><p align=\"center\"></p></td><td><p align=\"right\"></p></td>"
        "<td><p align=\"center\"></p></td><td><p align=\"center\"></p></td>"
        "<td><p align=\"right\"></p></td><td><p align=\"center\"></p></td>"
        "<td><p align=\"center\"></p></td></tr>";

// The header with the given period cell and the texts after the colons.
QString headerMarkup(const char *periodCell, const QString &code, const QString &kind,
               const QString &pcb, const QString &holder)
{
    return text("<table><tr><td width=\"50%\"><p bold=\"1\" align=\"center\">KARTA EWIDENCJI ODPADU"
                "</p></td><td width=\"25%\"><p>Nr karty</p></td>")
            + text(periodCell)
            + QStringLiteral("</tr><tr><td colspan=\"3\"><p>Kod odpadu: ") + code
            + QStringLiteral("</p></td></tr><tr><td colspan=\"3\"><p>Rodzaj odpadu: ") + kind
            + text("</p></td></tr><tr><td colspan=\"3\"><p>Procentowa zawartość PCB w odpadzie: ") + pcb
            + text("</p></td></tr><tr><td colspan=\"3\"><p>Posiadacz odpadów: ") + holder
            + QStringLiteral("</p></td></tr></table>");
}

const char *const Year2014 = "<td width=\"25%\"><p align=\"center\">od 01-01-2014 do 31-12-2014</p></td>";
const char *const CalendarYear = "<td width=\"25%\"><p>Rok kalendarzowy</p></td>";

} // namespace

class tst_ArchiveWasteCardPieces : public QObject
{
    Q_OBJECT

private slots:
    void frame()
    {
        const WasteCard card(false);
        QCOMPARE(card.name(), QStringLiteral("Karta ewidencji odpadu"));
        QCOMPARE(card.orientation(), 1);
        QCOMPARE(card.formGroups(), 0x131A1);
        QCOMPARE(WasteCard(true).formGroups(), 0);
    }

    void header_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QVariant>("pcb");
        QTest::addColumn<QString>("expected");

        const QDate first(2014, 1, 1);
        const QDate last(2014, 12, 31);
        const QString code = QStringLiteral("150101");
        const QString kind = QStringLiteral("Opakowania");
        const QString holder = QStringLiteral("Firma &lt;Eko&gt; & syn");
        QTest::newRow("null content: nothing after the colon")
                << first << last << QVariant() << headerMarkup(Year2014, code, kind, QString(), holder);
        QTest::newRow("content 0.0") << first << last << QVariant(0.0)
                                     << headerMarkup(Year2014, code, kind, QStringLiteral("0,00%"), holder);
        QTest::newRow("content 12.5") << first << last << QVariant(12.5)
                                      << headerMarkup(Year2014, code, kind, QStringLiteral("12,50%"), holder);
        QTest::newRow("invalid start") << QDate() << last << QVariant()
                                       << headerMarkup(CalendarYear, code, kind, QString(), holder);
        QTest::newRow("invalid end") << first << QDate() << QVariant()
                                     << headerMarkup(CalendarYear, code, kind, QString(), holder);
    }

    void header()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QVariant, pcb);
        QFETCH(QString, expected);
        const QString markup = WasteCard(false).archiveWasteCardHeader(
                from, to, QStringLiteral("150101"), QStringLiteral("Opakowania"), pcb,
                QStringLiteral("Firma <Eko> & syn"));
        QCOMPARE(markup, expected);
    }

    void tableHead()
    {
        QCOMPARE(WasteCard(false).archiveWasteCardTableHead(), text(HeadMarkup));
    }

    void rows()
    {
        const WasteCard card(false);
        const QString empty;
        QCOMPARE(card.archiveWasteCardRow(empty, empty, empty, empty, empty, empty, empty, empty,
                                          empty, empty, empty),
                 text(EmptyRow));
        // Each value in its own column, line feeds kept, markup characters escaped.
        QCOMPARE(card.archiveWasteCardRow(QStringLiteral("Luty"), QStringLiteral("1,000"), QVariant(),
                                          QStringLiteral("2,000"), QStringLiteral("12/2014\n<pilne>"),
                                          QStringLiteral("3,000"), QStringLiteral("R1"),
                                          QStringLiteral("D10"), QStringLiteral("4,000"),
                                          QStringLiteral("7"), QStringLiteral("Anna Nowak")),
                 text("<tr><td><p align=\"center\">Luty</p></td><td><p align=\"right\">1,000</p></td>"
                      "<td><p align=\"right\"></p></td><td><p align=\"right\">2,000</p></td>"
                      "<td><p align=\"center\">12/2014\n&lt;pilne&gt;</p></td>"
                      "<td><p align=\"right\">3,000</p></td><td><p align=\"center\">R1</p></td>"
                      "<td><p align=\"center\">D10</p></td><td><p align=\"right\">4,000</p></td>"
                      "<td><p align=\"center\">7</p></td><td><p align=\"center\">Anna Nowak</p></td>"
                      "</tr>"));
    }

    // The template needs no database and whatever the parameters hold.
    void blankPageWithoutDatabase()
    {
        QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
        WasteCard card(true);
        const Document::Values values = {{QStringLiteral("dateFrom"), QDate(2014, 1, 1)},
                                         {QStringLiteral("dateTo"), QDate(2014, 12, 31)},
                                         {QStringLiteral("sum"), true},
                                         {QStringLiteral("filters"), true}};
        for (const Document::Values &parameters : {Document::Values(), values}) {
            const Document::PageList pages = card.prepare(parameters);
            QCOMPARE(pages.size(), 1);
            QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
            QString expected = headerMarkup(CalendarYear, QString(), QString(), QString(), QString());
            expected += card.address(text("Adres posiadacza odpadów"), QString(), QString(), QString(),
                                     QString(), QString(), QString(), QString(), QString(), QString());
            expected += card.address(text("Miejsce prowadzenia działalności"), QString(), QString(),
                                     QString(), QString(), QString(), QString(), QString(), QString(),
                                     QString());
            expected += card.activities(text("Działalność w zakresie:"),
                                        {"W", "Zb", "Od", "Un", "Ok"}, {0, 0, 0, 0, 0}, false);
            expected += text(HeadMarkup) + text(EmptyRow).repeated(10) + QStringLiteral("</table>");
            QCOMPARE(pages.first().second, expected);
        }
    }
};

VESTRANO_TEST_MAIN(tst_ArchiveWasteCardPieces)
#include "tst_archivewastecardpieces.moc"
