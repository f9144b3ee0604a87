#include "archiveforms/CarWithdraw.h"
#include "testing/DatedFixture.h"
#include "testing/PlainRows.h"
#include "frame/SourceText.h"

#include "CardMarkup.h"
#include "TestMain.h"

namespace {

// The header as the form prints it, with the four values in place.
QString header(const QString &number, const QString &period, const QString &operatorText,
               const QString &station, const QString &point)
{
    return text("<h1 align=\"center\">KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z EKSPLOATACJI</h1><table>"
                "<tr><td width=\"50%\"><p bold=\"1\">KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z EKSPLOATACJI"
                "</p></td><td width=\"25%\"><p>Nr karty ")
            + number + text("</p></td><td width=\"25%\"><p>") + period
            + text("</p></td></tr><tr><td colspan=\"2\"><p>Kod odpadu przyjętego do stacji demontażu "
                   "lub punktu zbierania pojazdów</p></td><td><p>Rodzaj odpadu</p></td></tr>"
                   "<tr><td colspan=\"3\"><table border=\"0\" padding=\"0\"><tr>"
                   "<td><p spacing-right=\"15\">Rodzaj działalności:</p></td>"
                   "<td><check checked='")
            + station
            + text("'/></td><td><p spacing-left=\"5\" spacing-right=\"45\">Prowadzący stację "
                   "demontażu</p></td><td><check checked='")
            + point
            + text("'/></td><td><p spacing-left=\"5\">Prowadzący punkt zbierania pojazdów</p></td>"
                   "</tr></table></td></tr><tr><td colspan=\"3\"><p>Prowadzący stację demontażu lub "
                   "punkt zbierania pojazdów</p><p>")
            + operatorText + QStringLiteral("</p></td></tr></table>");
}

Document::Values everyKey()
{
    return {{QStringLiteral("dateFrom"), QDate(2013, 2, 1)}, {QStringLiteral("dateTo"), QDate(2013, 3, 1)},
            {QStringLiteral("wastes"), QVariant::fromValue(QList<int>({1, 2}))},
            {QStringLiteral("owners"), QVariant::fromValue(QList<int>({3}))},
            {QStringLiteral("sum"), true}, {QStringLiteral("year"), 2013}};
}

} // namespace

class tst_CarWithdraw : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_fixture.close(); }

    void cardHeader_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("operatorText");
        QTest::addColumn<bool>("station");
        QTest::addColumn<bool>("point");
        QTest::addColumn<QString>("expected");

        // Null dates leave two blanks between "od" and "do" and one after it.
        QTest::newRow("nothing given")
                << QString() << QDate() << QDate() << QString() << false << false
                << header(QString(), QStringLiteral("od  do "), QString(), "0", "0");
        QTest::newRow("the year 2014, a number, an operator")
                << QStringLiteral("7/2014") << QDate(2014, 1, 1) << QDate(2014, 12, 31)
                << text("Auto-Złom <Sp.> & syn") << false << false
                << header(QStringLiteral("7/2014"), QStringLiteral("od 01-01-2014 do 31-12-2014"),
                          text("Auto-Złom &lt;Sp.&gt; & syn"), "0", "0");
        // Only 1 ticks a box in the report.
        QTest::newRow("a station, not a collection point")
                << QString() << QDate() << QDate() << QString() << true << false
                << header(QString(), QStringLiteral("od  do "), QString(), "1", "0");
        QTest::newRow("a collection point")
                << QString() << QDate() << QDate() << QString() << false << true
                << header(QString(), QStringLiteral("od  do "), QString(), "0", "1");
    }

    void cardHeader()
    {
        QFETCH(QString, number);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, operatorText);
        QFETCH(bool, station);
        QFETCH(bool, point);
        QFETCH(QString, expected);
        QCOMPARE(CarWithdraw(true).vehicleCardHeader(number, from, to, operatorText, station, point),
                 expected);
    }

    void tableHeads()
    {
        const CarWithdraw card(true);
        QCOMPARE(card.vehicleCollectionTableHead() + QStringLiteral("</table>"),
                 text("<table><tr><td colspan=\"9\"><p align=\"center\" bold=\"1\">Zbieranie</p></td></tr>"
                      "<tr><td width=\"9%\" rowspan=\"3\"><p>Miesiąc</p></td><td rowspan=\"2\" colspan=\"3\">"
                      "<p>Pojazdy przyjęte do punktu zbierania pojazdów</p></td><td colspan=\"5\"><p>Przyjęte "
                      "do stacji demontażu pojazdów od</p></td></tr><tr><td colspan=\"3\"><p>punktu "
                      "zbierania pojazdów</p></td><td colspan=\"2\"><p>właściciela pojazdu</p></td></tr>"
                      "<tr><td width=\"11%\"><p>Masa [Mg]</p></td><td width=\"8%\"><p>Liczba [szt.]</p></td>"
                      "<td width=\"17%\"><p>Nr karty przekazania odpadu</p></td><td width=\"17%\"><p>Nr "
                      "karty przekazania odpadu</p></td><td width=\"11%\"><p>Masa [Mg]</p></td>"
                      "<td width=\"8%\"><p>Liczba [szt.]</p></td><td width=\"11%\"><p>Masa [Mg]</p></td>"
                      "<td width=\"8%\"><p>Liczba [szt.]</p></td></tr></table>"));
        QCOMPARE(card.vehicleProcessingTableHead() + QStringLiteral("</table>"),
                 text("<table><tr><td colspan=\"12\"><p bold=\"1\" align=\"center\">Przetwarzanie</p>"
                      "</td></tr><tr><td rowspan=\"3\"><p>Miesiąc</p></td><td colspan=\"3\"><p>Wytwarzanie "
                      "odpadów w wyniku demontażu pojazdów wycofanych z eksploatacji</p></td>"
                      "<td colspan=\"8\"><p>Gospodarowanie odpadami powstałymi w wyniku demontażu "
                      "pojazdów wycofanych z eksploatacji</p></td></tr><tr><td rowspan=\"2\"><p>Kod "
                      "odpadu</p></td><td rowspan=\"2\"><p>Rodzaj odpadu</p></td><td rowspan=\"2\"><p>"
                      "Masa wytworzonych odpadów [Mg]</p></td><td colspan=\"4\"><p>We własnym zakresie"
                      "</p></td><td colspan=\"3\"><p>Odpady przekazane innemu posiadaczowi odpadów</p>"
                      "</td><td rowspan=\"2\"><p>Imię i nazwisko osoby sporządzającej</p></td></tr><tr>"
                      "<td><p>Masa [Mg]</p></td><td><p>Metoda odzysku R</p></td><td><p>Metoda "
                      "unieszkodliwiania D</p></td><td><p>Masa przeznaczonych do ponownego użycia "
                      "przedmiotów, wyposażenia i części [Mg]</p></td><td><p>Data przekazania odpadów "
                      "wytworzonych z demontażu pojazdów</p></td><td><p>Masa [Mg]</p></td><td><p>Nr "
                      "karty przekazania odpadu</p></td></tr></table>"));
    }

    void blankTemplate()
    {
        QVERIFY(m_fixture.open(QDate(2025, 4, 2), {
                text("UPDATE users SET baseName='Stacja', baseCity='Łódź', baseProduction=1 WHERE id=1")}));
        CarWithdraw card(true);
        const Document::PageList pages = card.prepare({});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        // The template reads neither the values nor the company.
        QCOMPARE(card.prepare(everyKey()), pages);
        const QString page = pages.first().second;
        QVERIFY(page.startsWith(header(QString(), QStringLiteral("od  do "), QString(), "0", "0")));
        QCOMPARE(addressValues(page, text("Adres prowadzącego stację demontażu lub punktu zbierania "
                                          "pojazdów")),
                 QStringList(9, QString()));
        QCOMPARE(addressValues(page, text("Miejsce prowadzenia działalności")), QStringList(9, QString()));
        QVERIFY(page.contains(text("<table padding=\"10\" border=\"1\" width=\"100%\"><tr>"
                                   "<td width=\"21%\"><p>Działalność w zakresie:</p></td>"
                                   "<td align=\"center\" width=\"21%\"><p bold=\"1\">W</p><check checked=\"0\"/></td>"
                                   "<td align=\"center\" width=\"21%\"><p bold=\"1\">Zb</p><check checked=\"0\"/></td>"
                                   "<td align=\"center\" width=\"21%\"><p bold=\"1\">Od</p><check checked=\"0\"/></td>"
                                   "<td align=\"center\" width=\"21%\"><p bold=\"1\">Un</p><check checked=\"0\"/></td>"
                                   "</tr></table>")));
        // Each table: its head, one empty row, its end.
        QVERIFY(page.endsWith(card.vehicleCollectionTableHead() + QStringLiteral("<tr>")
                              + QStringLiteral("<td><p></p></td>").repeated(9) + QStringLiteral("</tr></table>")
                              + card.vehicleProcessingTableHead() + QStringLiteral("<tr>")
                              + QStringLiteral("<td><p></p></td>").repeated(12)
                              + QStringLiteral("</tr></table>")));
        QCOMPARE(plainRows(page, 9).size() + plainRows(page, 12).size(), 2);
    }

    void companyCard()
    {
        QVERIFY(m_fixture.open(QDate(2025, 4, 2), {
                text("INSERT INTO users (id, baseName, baseProvince, baseCommune, baseCity, basePhone, "
                     "baseFax, baseStreet, baseLocaleNumberA, baseLocaleNumberB, baseCode, placeProvince, "
                     "placeCommune, placeCity, placePhone, placeFax, placeStreet, placeLocaleNumberA, "
                     "placeLocaleNumberB, placeCode, baseProduction, basePicking, baseRecycling, "
                     "baseDisposal) VALUES (7, 'Auto <Demontaż>', 'łódzkie', 'Zgierz', 'Zgierz', '42 1', "
                     "'42 2', 'Długa', '3', '1a', '95-100', 'śląskie', 'Gliwice', 'Gliwice', '32 1', "
                     "'32 2', 'Krótka', '8', NULL, '44-100', 0, 1, 1, NULL)"),
                // An older user of a lower id is not the company.
                text("UPDATE users SET baseName='Inny' WHERE id=1")}));
        CarWithdraw card(false);
        const Document::PageList pages = card.prepare(
                {{QStringLiteral("dateTo"), QDate(2013, 3, 1)}, {QStringLiteral("dateFrom"), QDate(2013, 12, 31)}});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString page = pages.first().second;
        // Reversed dates come in order; the operator is the company, the boxes stay for hand entries.
        QVERIFY(page.startsWith(header(QString(), QStringLiteral("od 01-03-2013 do 31-12-2013"),
                                       text("Auto &lt;Demontaż&gt;"), "0", "0")));
        QCOMPARE(addressValues(page, text("Adres prowadzącego stację demontażu lub punktu zbierania "
                                          "pojazdów")),
                 QStringList({text("łódzkie"), "Zgierz", "Zgierz", "42 1", "42 2", text("Długa"), "3", "1a",
                              "95-100"}));
        QCOMPARE(addressValues(page, text("Miejsce prowadzenia działalności")),
                 QStringList({text("śląskie"), "Gliwice", "Gliwice", "32 1", "32 2", text("Krótka"), "8",
                              QString(), "44-100"}));
        QCOMPARE(activityMarks(page), QStringList({"0", "1", "1", "0"}));
        QCOMPARE(plainRows(page, 9), QStringList(QString(8, QLatin1Char('|'))));
        QCOMPARE(plainRows(page, 12), QStringList(QString(11, QLatin1Char('|'))));

        // Without dates, the year to date.
        const QString yearToDate = card.prepare({}).first().second;
        QVERIFY(yearToDate.contains(QStringLiteral("<p>od 01-01-2025 do 02-04-2025</p>")));
    }

private:
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_CarWithdraw)
#include "tst_carwithdraw.moc"
