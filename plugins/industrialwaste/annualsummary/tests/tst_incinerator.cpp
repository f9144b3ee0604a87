/*
 * Checks the pages that Incinerator().prepare() builds, one for each installation, from the
 * treatments done there, the wastes that arose from them and the installation's decisions. The
 * fixture holds two installations, one described in full and one with little more than an id, and
 * is opened and closed around each test. The waste rows are compared as one text for each page,
 * while a longer test looks into the headings, boxes and cells of both pages. Two tests change the
 * register first, by adding a treatment or by deleting the installations.
 */
#include "SectionFixture.h"
#include "annualsummary/Incinerator.h"
#include "testing/PageReading.h"
#include "testing/PlainRows.h"
#include "frame/SourceText.h"

#include "MarkupCells.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {

// Gives one text for each page, its rows of eight cells joined by semicolons. The first four
// fields of a row are the treated waste and the last four the waste that arose, each as code,
// name, mass and dry mass. A page without such rows still gives an entry, an empty text, so the
// comparison covers the number of pages too.
QStringList pagesRows(const Document::PageList &pages)
{
    QStringList rows;
    for (const auto &page : pages)
        rows.append(plainRows(page.second, 8).join(QLatin1Char(';')));
    return rows;
}

// Both keys are present even when a date is null, so a missing date reaches prepare() as a null
// QDate.
Document::Values period(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

} // namespace

class tst_Incinerator : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The installations and decisions are emptied first, so that the pages are those of the
        // two rows inserted here. Of the treatments in installation 1, number 3 must stay out
        // because of its method 23, where 24 and 25 count, and numbers 5 and 6 belong to 2023 and
        // 2014. The second group of waste records, 10 to 16, are the wastes that arose; each names
        // its treatment in industrialWasteManagement_id.
        QVERIFY(m_fixture.open({
                QStringLiteral("DELETE FROM neutralization_installations"),
                QStringLiteral("DELETE FROM neutralization_installation_decisions"),
                text("INSERT INTO wastes (id, code, name, oldName) VALUES (9001, '01 01 01', 'Nowa 1', 'Stara 1'), "
                     "(9002, '02 02 02', 'Nowa 2', 'Stara 2'), (9003, '03 03 03', 'Nowa <3>', 'Stara 3')"),
                text("INSERT INTO neutralization_installations (id, thermal, incinerator, subincinerator, "
                     "energyRecovery, poverPlan, year, province, city, street, localeNumberA, localeNumberB, "
                     "monitoringDescription, fumesMonitoring, undust) VALUES "
                     "(1, 1, 1, 0, 0, 1500, 2021, 'śląskie', 'Gliwice', 'Długa', '12', '4', '50% <ciągły>', 1, 1)"),
                QStringLiteral("INSERT INTO neutralization_installations (id) VALUES (2)"),
                text("INSERT INTO neutralization_installation_decisions (neutralizationInstallation_id, "
                     "installationDecisionType_id, description, dateFrom, dateTo, publisher) VALUES "
                     "(1, 7, 'A/1', '2020-01-01', '2021-05-05', 'Starosta'), "
                     "(1, 7, 'B/2', '1999-02-02', NULL, 'Wojewoda'), "
                     "(1, 10, 'X/10', '2020-01-01', '2021-05-05', 'Inny'), "
                     "(1, 9, 'C<3>', '2020-03-03', '2030-01-01', 'Marszałek'), "
                     "(2, 11, 'W/1', '2024-01-01', '2024-12-31', 'Sąd')"),
                text("INSERT INTO industrial_wastes (id, waste_id, originDate, originWeight) VALUES "
                     "(1, 9001, '2024-01-01', 1), (2, 9002, '2024-01-01', 1)"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, neutralizationInstallation, "
                     "neutralizationMethod_id, date, weight, dryWeight) VALUES "
                     "(1, 1, 1, 24, '2024-02-01', 0, NULL), "
                     "(2, 2, 1, 25, '2024-03-01', 2.5, 1), "
                     "(3, 1, 1, 23, '2024-03-01', 9, 9), "
                     "(4, 1, 2, 24, '2024-03-01', 8, NULL), "
                     "(5, 1, 1, 24, '2023-12-31', 7, NULL), "
                     "(6, 2, 1, 24, '2014-06-01', 1, NULL)"),
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteManagement_id, originDate, "
                     "originWeight, dryWeightA) VALUES "
                     "(10, 9003, 2, '2024-03-02', 0.3, 0.1), "
                     "(11, 9001, 2, '2024-03-03', 0.4, NULL), "
                     "(12, 9002, 2, '2024-03-04', 0.5, 0.2), "
                     "(13, 9003, 2, '2025-01-05', 0.9, 0.9), "
                     "(14, 9003, 3, '2024-03-05', 0.9, 0.9), "
                     "(15, 9003, 4, '2024-03-05', 0.6, NULL), "
                     "(16, 9003, 5, '2024-01-01', 0.9, 0.9)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    void wasteRows_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");

        // Treated and arising wastes are two lists set side by side: records 10, 11 and 12 all
        // arose from treatment 2, yet 10 stands beside treatment 1. The longer list goes on with
        // the other half empty. A mass of 0 prints as 0,000, a missing dry mass as nothing. Record
        // 13 is left out for its date in 2025, 14 because its treatment has method 23, and 16
        // because its treatment is of 2023, although the record itself is of 2024.
        const QStringList lastYear{
                text("01 01 01|Nowa 1|0,000||03 03 03|Nowa <3>|0,300|0,100;"
                     "02 02 02|Nowa 2|2,500|1,000|01 01 01|Nowa 1|0,400|;"
                     "||||02 02 02|Nowa 2|0,500|0,200"),
                text("01 01 01|Nowa 1|8,000||03 03 03|Nowa <3>|0,600|")};
        QTest::newRow("no dates: the last year, treated beside arising by position")
                << QDate() << QDate() << lastYear;
        QTest::newRow("one date only: the last year") << QDate(2023, 1, 1) << QDate() << lastYear;
        // Treatment 5 is the only one in 2023. Record 16 arose from it but is dated 1 January
        // 2024, so the right half stays empty: the treatment and the record must both lie in the
        // period. The second installation has no treatment then and gives an empty text.
        QTest::newRow("treatment without arising wastes in the period")
                << QDate(2023, 1, 1) << QDate(2023, 12, 31)
                << QStringList({text("01 01 01|Nowa 1|7,000|||||"), QString()});
        QTest::newRow("2014: the old names")
                << QDate(2014, 1, 1) << QDate(2014, 12, 31)
                << QStringList({text("02 02 02|Stara 2|1,000|||||"), QString()});
        // Such a period matches nothing, but both pages are still expected, without waste rows.
        QTest::newRow("from after to")
                << QDate(2024, 12, 31) << QDate(2024, 1, 1) << QStringList({QString(), QString()});
    }

    void wasteRows()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        const Document::PageList pages = Incinerator().prepare(period(from, to));
        QCOMPARE(pagesRows(pages), rows);
        for (const auto &page : pages) {
            QCOMPARE(page.first, QStringLiteral("Dokument"));
            // Every page keeps its full layout, whatever the period.
            const QList<MarkupCells::Table> tables = MarkupCells::tables(page.second);
            // Has to come before last(), which may not be called on an empty list.
            QVERIFY(!tables.isEmpty());
            QCOMPARE(tables.last().value(0).cells.value(0).text, text("Dane o odpadach"));
            QVERIFY(page.second.contains(text("Dane techniczne instalacji")));
            QVERIFY(!pageReading(page.second).contains(QStringLiteral("<break>")));
        }
    }

    // The treatments are listed in register order, whatever order the
    // index they are found along gives them (method, then date).
    void treatmentsInRegisterOrder()
    {
        // Treatment 7 has method 24 like treatment 1, while treatment 2 has method 25, so an order
        // by method and date would be 1, 7, 2. The expected order is 1, 2, 7, which puts the new
        // treatment in the third row, beside the arising waste that stood there alone. The query
        // is made without a database and so runs on Qt's default connection.
        QSqlQuery later;
        QVERIFY(later.exec(QStringLiteral(
                "INSERT INTO industrial_waste_managements (id, industrialWaste_id, neutralizationInstallation, "
                "neutralizationMethod_id, date, weight) VALUES (7, 1, 1, 24, '2024-04-01', 3)")));
        QCOMPARE(pagesRows(Incinerator().prepare(period(QDate(2024, 1, 1), QDate(2024, 12, 31)))),
                 QStringList({text("01 01 01|Nowa 1|0,000||03 03 03|Nowa <3>|0,300|0,100;"
                                   "02 02 02|Nowa 2|2,500|1,000|01 01 01|Nowa 1|0,400|;"
                                   "01 01 01|Nowa 1|3,000||02 02 02|Nowa 2|0,500|0,200"),
                              text("01 01 01|Nowa 1|8,000||03 03 03|Nowa <3>|0,600|")}));
    }

    void pageOfEachInstallation()
    {
        // Installation 1 is expected on the first page and installation 2 on the second; the
        // checks below rely on that order.
        const Document::PageList pages = Incinerator().prepare({});
        QCOMPARE(pages.size(), 2);
        const QString first = pages.at(0).second;
        const QString second = pages.at(1).second;

        // The whole reading of the first page is compared, so a further entry would fail too. The
        // subtitle differs between the installations: Tabela B for the first, which has thermal
        // set, and Tabela A for the second, which was inserted with an id alone.
        QCOMPARE(pageReading(first),
                 QStringList({text("Dział 10. Zbiorcze zestawienie danych o spalarniach i współspalarniach odpadów"),
                              text("Tabela B. Zbiorcze zestawienie danych o spalarniach i współspalarniach odpadów "
                                   "termicznie przekształcających odpady określone w art. 49a ust. 1 ustawy z dnia "
                                   "27 kwietnia 2001 r. o odpadach")}));
        QCOMPARE(pageReading(second).value(1),
                 text("Tabela A. Zbiorcze zestawienie danych o spalarniach i współspalarniach odpadów "
                      "podlegających przepisom dotyczącym termicznego przekształcania odpadów"));
        // The type's boxes: SP ticked for an incinerator, WSP-C and WSP-Z never.
        const auto typeBoxes = [](const QString &page) {
            // value() gives a default-constructed entry where the index is out of range, so a
            // missing row or cell ends in a failed comparison and not in an assertion.
            return MarkupCells::tableWith(page, text("Typ instalacji")).value(0).cells.value(1).checks;
        };
        QCOMPARE(typeBoxes(first), QList<bool>({true, false, false, false}));
        QCOMPARE(typeBoxes(second), QList<bool>({false, false, false, false}));

        // The address under its title, house and flat in their cells.
        const MarkupCells::Table address = MarkupCells::tableWith(first, text("Adres instalacji"));
        QVERIFY(address.value(0).cells.value(0).bold);
        // The house number is looked for in every row, so its place in the table does not matter,
        // and the cell after it is taken along. If it is not found the list stays empty and the
        // comparison fails.
        QStringList houseAndFlat;
        for (const MarkupCells::Row &row : address) {
            const QStringList texts = MarkupCells::texts(row);
            const qsizetype house = texts.indexOf(text("Nr domu\n12"));
            if (house >= 0)
                houseAndFlat = texts.mid(house, 2);
        }
        QCOMPARE(houseAndFlat, QStringList({text("Nr domu\n12"), text("Nr lokalu\n4")}));

        // Energy recovery of 0 is recovery; none at all is "Nie".
        const auto technical
                = [](const QString &page) { return MarkupCells::tableWith(page, text("Dane techniczne instalacji")); };
        // Row 3 of this table has the boxes for energy recovery, yes in cell 1 and no in cell 2,
        // and row 4 the amount. Installation 1 stores 0 and is ticked yes with 0,00; installation
        // 2 stores NULL and is ticked no with a blank amount. Treating 0 like NULL would merge the
        // two cases.
        const MarkupCells::Table firstData = technical(first);
        const MarkupCells::Table secondData = technical(second);
        QCOMPARE(firstData.value(3).cells.value(1).checks, QList<bool>({true}));
        QCOMPARE(firstData.value(3).cells.value(2).checks, QList<bool>({false}));
        QCOMPARE(firstData.value(4).cells.value(0).text, text("Ilość: 0,00"));
        QCOMPARE(secondData.value(3).cells.value(1).checks, QList<bool>({false}));
        QCOMPARE(secondData.value(3).cells.value(2).checks, QList<bool>({true}));
        QCOMPARE(secondData.value(4).cells.value(0).text, text("Ilość: "));
        QCOMPARE(firstData.value(1).cells.value(1).text, text("1500,00"));
        const QStringList monitoring = MarkupCells::texts(MarkupCells::tableWith(first, text("Monitoring")).value(0));
        // Both answers, "tak" and "nie", are part of a cell's text whichever applies. The
        // description has a percent sign and angle brackets to show that they reach the page
        // unchanged.
        QCOMPARE(monitoring,
                 QStringList({text("Monitoring gazów lub pyłów\ntak\nnie\nopis: 50% <ciągły>"),
                              text("Przegląd ekologiczny\ntak\nnie\nrok: 2021")}));

        // The four decision types under their own headings, never type 10;
        // decisions of one type on lines of their own.
        QCOMPARE(
                plainRows(first, 5),
                QStringList(
                        {text("Pozwolenie na budowę|A/1\nB/2|01-01-2020\n02-02-1999|05-05-2021\n|Starosta\nWojewoda"),
                         text("Pozwolenie na użytkowanie||||"),
                         text("Decyzja na odzysk lub unieszkodliwianie odpadów|C<3>|03-03-2020|01-01-2030|"
                              "Marszałek"),
                         text("Decyzja o wstrzymaniu działalności (jeśli dotyczy)||||")}));
        // The suspension is the last heading on both pages, because a heading without decisions
        // keeps its row with empty cells. In a row with several decisions the lines match across
        // the cells: B/2 above has no end date, so "05-05-2021" is followed by a line feed and an
        // empty line.
        QCOMPARE(
                plainRows(second, 5).last(),
                text("Decyzja o wstrzymaniu działalności (jeśli dotyczy)|W/1|01-01-2024|31-12-2024|Sąd"));
        QVERIFY(!first.contains(QStringLiteral("X/10")));
    }

    void noInstallationNoPage()
    {
        // Only the installations are deleted, not the treatments recorded for them: the pages
        // follow the installations.
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM neutralization_installations")}));
        QVERIFY(Incinerator().prepare({}).isEmpty());
    }

private:
    SectionFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_Incinerator)
#include "tst_incinerator.moc"
