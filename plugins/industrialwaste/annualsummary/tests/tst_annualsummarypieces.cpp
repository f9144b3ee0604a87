#include "annualsummary/AboutUser.h"
#include "annualsummary/Incinerator.h"
#include "annualsummary/SummaryMarkup.h"
#include "frame/SourceText.h"

#include "MarkupCells.h"
#include "TestMain.h"

namespace {

using Texts = QList<QStringList>;

} // namespace

// The markup pieces of the annual summary sections, read back into their
// cells.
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
        QVERIFY(holder.startsWith(text("<h2>\nTabela A. </h2>")));
        const QList<MarkupCells::Table> holderTables = MarkupCells::tables(holder);
        QCOMPARE(holderTables.size(), 2);
        QCOMPARE(MarkupCells::texts(holderTables.at(0)),
                 Texts({{text("Dane o posiadaczu odpadów"), text("Rok sprawozdawczy 2024")},
                        {text("Posiadacz odpadów\nA<B>&C"), text("Nr rejestrowy\nR1")}}));
        QVERIFY(holderTables.at(0).at(0).cells.at(0).bold);
        QCOMPARE(MarkupCells::widths(holderTables.at(0).at(0)), QList<int>({70, 30}));
        const MarkupCells::Table &address = holderTables.at(1);
        QCOMPARE(MarkupCells::texts(address),
                 Texts({{text("Adres posiadacza odpadów")},
                        {text("Województwo\nśląskie"), text("Miejscowość\nGliwice"), text("Telefon służbowy\n32 1"),
                         text("Faks służbowy\n32 2")},
                        {text("Kod pocztowy\n44-100"), text("Ulica\nDługa"), text("Nr domu\n12"),
                         text("Nr lokalu\n4")},
                        {text("NIP\n631"), text("REGON\n276")},
                        {text("Rodzaj prowadzonej działalności według klasyfikacji PKD 38.11")}}));
        QCOMPARE(address.at(0).cells.at(0).colSpan, 4);
        QCOMPARE(address.at(0).cells.at(0).align, QStringLiteral("center"));
        QVERIFY(address.at(0).cells.at(0).bold);
        QCOMPARE(MarkupCells::widths(address.at(1)), QList<int>(4, 25));
        QCOMPARE(address.at(3).cells.at(0).colSpan, 2);
        QCOMPARE(address.at(3).cells.at(1).colSpan, 2);
        QCOMPARE(address.at(4).cells.at(0).colSpan, 4);

        const QString place = section.placeTable(text("śląskie"), text("Gliwice"), QVariant(), text("Krótka"),
                                                 text("7"), text("2"));
        QVERIFY(place.startsWith(text("<break/><h2>Tabela B. Dane o miejscu prowadzenia działalności oraz o "
                                      "decyzjach</h2>")));
        const MarkupCells::Table placeTable = MarkupCells::tables(place).value(0);
        QCOMPARE(MarkupCells::texts(placeTable),
                 Texts({{text("Miejsce prowadzenia działalności")},
                        {text("Województwo\nśląskie"), text("Gmina\nGliwice"), text("Miejscowość\n")},
                        {text("Ulica\nKrótka"), text("Nr domu\n7"), text("Nr lokalu\n2")}}));
        QCOMPARE(placeTable.at(0).cells.at(0).colSpan, 3);
        QCOMPARE(MarkupCells::widths(placeTable.at(1)), QList<int>({34, 33, 33}));
        QCOMPARE(MarkupCells::texts(MarkupCells::tables(section.activityDatesTable(text("2010-05-01"), QVariant())).value(0)),
                 Texts({{text("Data rozpoczęcia prowadzenia działalności: 2010-05-01")},
                        {text("Data zakończenia prowadzenia działalności (jeśli dotyczy): ")}}));
        QCOMPARE(section.name(), text("Dział  1. Dane o posiadaczu odpadów"));
        QCOMPARE(section.title(),
                 text("<h1 align=\"center\">Dział 1. Dane o posiadaczu odpadów</h1>"));
        QCOMPARE(section.formGroups(), 0x400);
        QCOMPARE(section.orientation(), 0);
    }

    void preparerTableAndDecisionHead()
    {
        AboutUser section;
        const QList<MarkupCells::Table> preparer = MarkupCells::tables(
                section.preparerTable(text("Jan"), text("Nowak"), QVariant(), text("1"), text("j@n.pl")));
        QCOMPARE(preparer.size(), 2);
        QCOMPARE(MarkupCells::texts(preparer.at(0)),
                 Texts({{text("Dane osoby sporządzającej zbiorcze zestawienie danych")},
                        {text("Imię\nJan"), text("Nazwisko\nNowak")},
                        {text("Telefon służbowy\n"), text("Faks służbowy\n1"), text("E-mail służbowy\nj@n.pl")}}));
        QCOMPARE(preparer.at(0).at(1).cells.at(0).colSpan, 2);
        QCOMPARE(MarkupCells::widths(preparer.at(0).at(2)), QList<int>({25, 25, 50}));
        // Room to sign under each caption.
        QCOMPARE(MarkupCells::texts(preparer.at(1)), Texts({{text("Data"), text("Podpis sporządzającego"),
                                                text("Podpis i pieczątka posiadacza odpadów")}}));
        QCOMPARE(preparer.at(1).at(0).cells.at(0).attributes.value(QStringLiteral("height")), QStringLiteral("90"));
        QCOMPARE(MarkupCells::widths(preparer.at(1).at(0)), QList<int>({34, 33, 33}));

        const MarkupCells::Table decisions = MarkupCells::tables(
                section.decisionsTableHead()
                + section.decisionRow(text("Odzysk"), QString(), QString(), QString(), QString())
                + section.tableClose()).value(0);
        QCOMPARE(MarkupCells::texts(decisions),
                 Texts({{text("Decyzje")},
                        {text("Decyzja w zakresie gospodarki odpadami"), text("Znak decyzji"),
                         text("Data wydania decyzji"), text("Termin obowiązywania decyzji"),
                         text("Organ wydający decyzję")},
                        {text("Odzysk"), QString(), QString(), QString(), QString()}}));
        QVERIFY(decisions.at(0).head);
        QVERIFY(decisions.at(1).head);
        QVERIFY(!decisions.at(2).head);
        QCOMPARE(MarkupCells::widths(decisions.at(1)), QList<int>({40, 15, 15, 15, 15}));
    }

    void incineratorIdentity()
    {
        Incinerator section;
        QCOMPARE(section.name(), text("Dział 10. Spalarnie i współspalarnie odpadów"));
        QCOMPARE(section.formGroups(), 0x200020);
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
