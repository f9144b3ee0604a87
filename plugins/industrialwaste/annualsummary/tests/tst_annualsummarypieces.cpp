#include "annualsummary/AboutUser.h"
#include "annualsummary/Incinerator.h"
#include "annualsummary/SummaryMarkup.h"
#include "frame/SourceText.h"

#include "MarkupCells.h"
#include "TestMain.h"

// The markup pieces of the annual summary sections, compared with the
// markup they must print.
class tst_AnnualSummaryPieces : public QObject
{
    Q_OBJECT

private slots:
    // Both head rows, the masses' captions too, head every sheet.
    void massDryMassTableHead()
    {
        const MarkupCells::Table head = MarkupCells::tables(SummaryMarkup::massDryMassTableHead()).value(0);
        QCOMPARE(head.size(), 2);
        QCOMPARE(MarkupCells::texts(head.at(0)),
                 QStringList({text("Lp."), text("Kod odpadów"), text("Rodzaj odpadów"), text("Masa odpadów [Mg]")}));
        QCOMPARE(MarkupCells::texts(head.at(1)), QStringList({text("masa odpadów"), text("sucha masa odpadów")}));
        const QList<int> widths{7, 13, 50, 0, 15, 15};
        const QList<int> rowSpans{2, 2, 2, 1, 1, 1};
        int at = 0;
        for (const MarkupCells::Row &row : head) {
            QVERIFY(row.head);
            for (const MarkupCells::Cell &cell : row.cells) {
                QVERIFY(cell.shaded);
                QCOMPARE(cell.width, widths.at(at));
                QCOMPARE(cell.rowSpan, rowSpans.at(at++));
            }
        }
        QCOMPARE(head.at(0).cells.at(3).colSpan, 2);
    }

    void wasteMassRow()
    {
        QCOMPARE(
                SummaryMarkup::wasteMassRow(3, text("01 01 01"), text("Odpady <a> & %1"),
                                            text("1,500"), QVariant()),
                text("<tr><td><p align=\"center\">3</p></td><td><p align=\"center\">01 01 01</p></td>"
                     "<td><p>Odpady &lt;a&gt; & %1</p></td><td><p align=\"right\">1,500</p></td>"
                     "<td><p align=\"right\"></p></td></tr>"));
    }

    void holderAndPlaceTables()
    {
        AboutUser section;
        const QString holder = section.holderTable(
                2024, text("A<B>&C"), text("R1"), text("śląskie"), text("Gliwice"), text("32 1"),
                text("32 2"), text("44-100"), text("Długa"), text("12"), text("4"), text("631"),
                text("276"), text("38.11"));
        QCOMPARE(
                holder,
                text("<h2>\nTabela A. </h2><table>"
                     "<tr><td width=\"70%\"><p bold=\"1\">Dane o posiadaczu odpadów</p></td>"
                     "<td width=\"30%\"><p>Rok sprawozdawczy 2024</p></td></tr>"
                     "<tr><td><p>Posiadacz odpadów</p><p>A&lt;B&gt;&C</p></td>"
                     "<td><p>Nr rejestrowy</p><p>R1</p></td></tr></table><table>"
                     "<tr><td colspan=\"4\"><p align=\"center\" bold=\"1\">Adres posiadacza odpadów</p></td></tr>"
                     "<tr><td width=\"25%\"><p>Województwo</p><p>śląskie</p></td>"
                     "<td width=\"25%\"><p>Miejscowość</p><p>Gliwice</p></td>"
                     "<td width=\"25%\"><p>Telefon służbowy</p><p>32 1</p></td>"
                     "<td width=\"25%\"><p>Faks służbowy</p><p>32 2</p></td></tr>"
                     "<tr><td><p>Kod pocztowy</p><p>44-100</p></td><td><p>Ulica</p><p>Długa</p></td>"
                     "<td><p>Nr domu</p><p>12</p></td><td><p>Nr lokalu</p><p>4</p></td></tr>"
                     "<tr><td colspan=\"2\"><p>NIP</p><p>631</p></td><td colspan=\"2\"><p>REGON</p><p>276</p></td></tr>"
                     "<tr><td colspan=\"4\"><p>Rodzaj prowadzonej działalności według klasyfikacji PKD 38.11</p>"
                     "</td></tr></table>"));
        QCOMPARE(
                section.placeTable(text("śląskie"), text("Gliwice"), QVariant(), text("Krótka"),
                                   text("7"), text("2")),
                text("<break/><h2>Tabela B. Dane o miejscu prowadzenia działalności oraz o decyzjach</h2><table>"
                     "<tr><td colspan=\"3\"><p bold=\"1\" align=\"center\">Miejsce prowadzenia działalności</p></td></tr>"
                     "<tr><td width=\"34%\"><p>Województwo</p><p>śląskie</p></td>"
                     "<td width=\"33%\"><p>Gmina</p><p>Gliwice</p></td>"
                     "<td width=\"33%\"><p>Miejscowość</p><p></p></td></tr>"
                     "<tr><td><p>Ulica</p><p>Krótka</p></td><td><p>Nr domu</p><p>7</p></td>"
                     "<td><p>Nr lokalu</p><p>2</p></td></tr></table>"));
        QCOMPARE(
                section.activityDatesTable(text("2010-05-01"), QVariant()),
                text("<table><tr><td width=\"100%\"><p>Data rozpoczęcia prowadzenia działalności: 2010-05-01</p>"
                     "</td></tr><tr><td><p>Data zakończenia prowadzenia działalności (jeśli dotyczy): </p></td></tr>"
                     "</table>"));
        QCOMPARE(section.name(), text("Dział  1. Dane o posiadaczu odpadów"));
        QCOMPARE(section.title(),
                 text("<h1 align=\"center\">Dział 1. Dane o posiadaczu odpadów</h1>"));
        QCOMPARE(section.editor(), 0x400);
        QCOMPARE(section.orientation(), 0);
    }

    void preparerTableAndDecisionHead()
    {
        AboutUser section;
        QCOMPARE(
                section.preparerTable(text("Jan"), text("Nowak"), QVariant(), text("1"),
                                      text("j@n.pl")),
                text("<table><tr><td colspan=\"3\"><p bold=\"1\" align=\"center\">Dane osoby sporządzającej "
                     "zbiorcze zestawienie danych</p></td></tr>"
                     "<tr><td colspan=\"2\"><p>Imię</p><p>Jan</p></td><td><p>Nazwisko</p><p>Nowak</p></td></tr>"
                     "<tr><td width=\"25%\"><p>Telefon służbowy</p><p></p></td>"
                     "<td width=\"25%\"><p>Faks służbowy</p><p>1</p></td>"
                     "<td width=\"50%\"><p>E-mail służbowy</p><p>j@n.pl</p></td></tr></table><table>"
                     "<tr><td width=\"34%\" height=\"90\" align=\"top center\"><p>Data</p></td>"
                     "<td width=\"33%\" align=\"top center\"><p>Podpis sporządzającego</p></td>"
                     "<td width=\"33%\" align=\"top center\"><p>Podpis i pieczątka posiadacza odpadów</p></td>"
                     "</tr></table>"));
        QCOMPARE(
                section.decisionsTableHead()
                        + section.decisionRow(text("Odzysk"), QString(), QString(), QString(),
                                              QString())
                        + section.tableClose(),
                text("<table><tr header=\"1\"><td colspan=\"5\"><p bold=\"1\" align=\"center\">Decyzje</p></td></tr>"
                     "<tr header=\"1\"><td width=\"40%\"><p>Decyzja w zakresie gospodarki odpadami</p></td>"
                     "<td width=\"15%\"><p>Znak decyzji</p></td><td width=\"15%\"><p>Data wydania decyzji</p></td>"
                     "<td width=\"15%\"><p>Termin obowiązywania decyzji</p></td>"
                     "<td width=\"15%\"><p>Organ wydający decyzję</p></td></tr>"
                     "<tr><td><p>Odzysk</p></td><td><p></p></td><td><p></p></td><td><p></p></td><td><p></p></td>"
                     "</tr></table>"));
    }

    void incineratorIdentity()
    {
        Incinerator section;
        QCOMPARE(section.name(), text("Dział 10. Spalarnie i współspalarnie odpadów"));
        QCOMPARE(section.editor(), 0x200020);
        QCOMPARE(section.orientation(), 0);
        QCOMPARE(
                section.title(),
                text("<h1 align=\"center\">Dział 10. Zbiorcze zestawienie danych o spalarniach i "
                     "współspalarniach odpadów</h1>"));
    }

    void installationTypeTable()
    {
        Incinerator section;
        const QString box(
                "<td width=\"25%\" align=\"center\"><p bold=\"1\">%1</p><check checked=\"%2\"/></td>");
        auto expected = [&box](const char *sp, const char *wsp, const char *share) {
            return text("<h2>Nagłówek</h2><table><tr><td width=\"25%\"><p>Typ instalacji</p></td><td width=\"25%\">"
                        "<table padding=\"0\" border=\"0\"><tr>")
                    + box.arg(QLatin1String("SP"), QLatin1String(sp))
                    + box.arg(QLatin1String("WSP-C"), QLatin1String("0"))
                    + box.arg(QLatin1String("WSP-Z"), QLatin1String("0"))
                    + box.arg(QLatin1String("WSP"), QLatin1String(wsp))
                    + text("</tr></table></td><td width=\"25%\"><p>Współspalanie - % masy w ogólnej masie spalanego "
                           "paliwa konwencjonalnego</p></td><td width=\"25%\"><p>")
                    + QLatin1String(share) + QLatin1String("</p></td></tr></table>");
        };
        QCOMPARE(section.installationTypeTable(text("Nagłówek"), 0, 0, 0, 0, QVariant()),
                 expected("0", "0", ""));
        QCOMPARE(section.installationTypeTable(text("Nagłówek"), 1, 0, 0, 1, 12.5),
                 expected("1", "1", "12,50"));
    }

    void technicalDataTable_data()
    {
        QTest::addColumn<QVariant>("energy");
        QTest::addColumn<QVariant>("capacity");
        QTest::addColumn<int>("dedusting");
        QTest::addColumn<QString>("expected");

        const QString head = text(
                "<table><tr><td colspan=\"5\"><p align=\"center\" bold=\"1\">Dane techniczne instalacji</p></td></tr>"
                "<tr><td colspan=\"2\"><p>Planowana moc przerobowa [Mg/rok]</p></td><td colspan=\"3\"><p>%1</p></td></tr>"
                "<tr><td colspan=\"2\"><p>Roczna ilość odpadów dopuszczona do przetworzenia, określona w decyzji [Mg]"
                "</p></td><td colspan=\"3\"><p></p></td></tr>"
                "<tr><td rowspan=\"2\" colspan=\"2\"><p>Odzysk energii w roku sprawozdawczym (jeżeli TAK, podać "
                "ilość w [GJ/rok])</p></td>"
                "<td align=\"center\" colspan=\"2\"><p>Tak</p><check size=\"20\" checked=\"%2\"/></td>"
                "<td align=\"center\" rowspan=\"2\"><p>Nie</p><check size=\"20\" checked=\"%3\"/></td></tr>"
                "<tr><td colspan=\"2\"><p>Ilość: %4</p></td></tr>"
                "<tr><td width=\"20%\"><p>Oczyszczanie gazów lub pyłów</p></td>"
                "<td width=\"20%\"><p>odpylanie</p>%5</td>"
                "<td width=\"20%\"><p>usuwanie metali ciężkich</p>%6</td>"
                "<td width=\"20%\"><p>usuwanie dioksyn i furanów</p>%6</td>"
                "<td width=\"20%\"><p>Inne</p><p></p></td></tr></table>");
        const QString pair = text(
                "<table border=\"0\" padding=\"0\"><tr>"
                "<td align=\"center\" width=\"50%\"><p>tak</p><check size=\"20\" checked=\"%1\"/></td>"
                "<td align=\"center\" width=\"50%\"><p>nie</p><check size=\"20\" checked=\"%2\"/></td>"
                "</tr></table>");
        const QString no = pair.arg(0).arg(1);
        QTest::newRow("all null") << QVariant() << QVariant() << 0
                                  << head.arg(QString(), QStringLiteral("0"), QStringLiteral("1"),
                                              QString(), no, no);
        QTest::newRow("energy 0, capacity, dedusting")
                << QVariant(0.0) << QVariant(1500.0) << 1
                << head.arg(QStringLiteral("1500,00"), QStringLiteral("1"), QStringLiteral("0"),
                            QStringLiteral("0,00"), pair.arg(1).arg(0), no);
    }

    void technicalDataTable()
    {
        QFETCH(QVariant, energy);
        QFETCH(QVariant, capacity);
        QFETCH(int, dedusting);
        QFETCH(QString, expected);
        const bool noEnergy = energy.isNull();
        QCOMPARE(Incinerator().technicalDataTable(capacity, QVariant(), noEnergy ? 0 : 1,
                                                  noEnergy ? 1 : 0, energy, dedusting, 0, 0,
                                                  QVariant()),
                 expected);
    }

    void monitoringTable()
    {
        const QString nested = text(
                "<table border=\"0\" padding=\"0\"><tr><td width=\"50%\"><p>%1</p></td>"
                "<td align=\"center\" width=\"25%\"><p>tak</p><check size=\"20\" checked=\"%2\"/></td>"
                "<td align=\"center\" width=\"25%\"><p>nie</p><check size=\"20\" checked=\"%3\"/></td>"
                "</tr></table>");
        const QString monitoring = nested.arg(text("Monitoring gazów lub pyłów")).arg(1).arg(0);
        const QString review = nested.arg(text("Przegląd ekologiczny")).arg(0).arg(1);
        QCOMPARE(Incinerator().monitoringTable(1, 0, text("100% <ciągły> %1"), 2021),
                 text("<table><tr><td width=\"50%\">") + monitoring
                         + text("<p>opis: 100% &lt;ciągły&gt; %1</p></td><td width=\"50%\">")
                         + review + text("<p>rok: 2021</p></td></tr></table>"));
        QCOMPARE(Incinerator().monitoringTable(0, 0, QVariant(), QVariant()),
                 text("<table><tr><td width=\"50%\">")
                         + nested.arg(text("Monitoring gazów lub pyłów")).arg(0).arg(1)
                         + text("<p>opis: </p></td><td width=\"50%\">") + review
                         + text("<p>rok: </p></td></tr></table>"));
    }

    void wasteTableWithoutRows()
    {
        Incinerator section;
        const QString kinds = text(
                "<td rowspan=\"2\"><p>kod odpadów</p></td><td rowspan=\"2\"><p>rodzaj odpadów</p>"
                "</td><td colspan=\"2\"><p>masa odpadów [Mg]</p></td>");
        const QString masses
                = text("<td><p>masa odpadów</p></td><td><p>sucha masa odpadów</p></td>");
        QCOMPARE(
                section.wasteTableHead() + section.tableClose(),
                text("<table><tr><td colspan=\"8\"><p bold=\"1\" align=\"center\">Dane o odpadach</p></td></tr>"
                     "<tr><td colspan=\"4\"><p>Odpady poddawane termicznemu przekształceniu</p></td>"
                     "<td colspan=\"4\"><p>Odpady powstające w trakcie termicznego przekształcania</p></td></tr><tr>")
                        + kinds + kinds + text("</tr><tr>") + masses + masses
                        + text("</tr></table>"));
        QCOMPARE(
                section.decisionsTableHead(),
                text("<table><tr><td colspan=\"5\"><p bold=\"1\" align=\"center\">Decyzje</p></td></tr>"
                     "<tr><td width=\"40%\"><p>Decyzja</p></td><td width=\"15%\"><p>Znak decyzji</p></td>"
                     "<td width=\"15%\"><p>Data wydania decyzji</p></td>"
                     "<td width=\"15%\"><p>Termin obowiązywania decyzji</p></td>"
                     "<td width=\"15%\"><p>Organ wydający decyzję</p></td></tr>"));
    }
};

VESTRANO_TEST_MAIN(tst_AnnualSummaryPieces)
#include "tst_annualsummarypieces.moc"
