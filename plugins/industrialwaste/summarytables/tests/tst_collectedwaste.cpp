/*
 * Runs the two documents of collected wastes against a database opened anew for each test, and
 * compares the pages as rows of cell texts joined by "|". The data functions list the records to
 * insert together with the rows expected; an empty list of rows means that no page may come out.
 * The collection point setting outlives a single test, so init and cleanup both turn it off. The
 * remaining tests cover the period line, the choice between old and new waste names, reversed
 * dates, and the fixed names, form groups and head rows.
 */
#include "SummaryRows.h"
#include "annualsummary/tests/SectionFixture.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "summarytables/TakedWaste.h"
#include "summarytables/WasteCollect.h"
#include "testing/PageReading.h"

#include "MarkupCells.h"
#include "TestMain.h"
#include "UserSettings.h"
#include "WrittenMarkup.h"

namespace {

// The keys are spelt out rather than taken from ParameterKeys, so a changed key shows up as a
// failing test. The sum row is off unless asked for.
Document::Values period(const QDate &from, const QDate &to, bool sum = false)
{
    return {{QStringLiteral("dateFrom"), from},
            {QStringLiteral("dateTo"), to},
            {QStringLiteral("sum"), sum}};
}

// Both days belong to the period: the cases below place records on them that count, and records
// one day outside that do not.
const QDate First(2024, 1, 1);
const QDate Last(2024, 12, 31);

} // namespace

// Section 4, the wastes collected, and the communal wastes collected from
// property owners.
class tst_CollectedWaste : public QObject
{
    Q_OBJECT

private slots:
    // The three wastes have differing old and new names, so a row shows which of them was chosen.
    // The angle brackets in the first name show that a name reaches the page as text and not as
    // markup.
    void init()
    {
        QVERIFY(m_fixture.open({
                text("INSERT INTO wastes (id, code, name, oldName) VALUES "
                     "(9001, '01 01 01', 'Nowa <1>', 'Stara 1'), (9002, '02 02 02', 'Nowa 2', 'Stara 2'), "
                     "(9003, '03 03 03', 'Nowa 3', 'Stara 3')"),
        }));
        UserSettings::current().setFlag(UserSettings::CollectAlternative, false);
    }

    // Runs after a failed test too, so a setting turned on there does not reach the next one.
    void cleanup()
    {
        UserSettings::current().setFlag(UserSettings::CollectAlternative, false);
        m_fixture.close();
    }

    void collected_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<bool>("collectionPoint");
        QTest::addColumn<QStringList>("rows");

        // Columns: waste, operation type, date, mass, dry mass, template.
        QTest::newRow("masses summed, a null dry mass empty")
                << "(9001, 2, '2024-01-01', 1.2, NULL, 0), (9001, 11, '2024-12-31', 0.3, NULL, NULL),"
                   "(9002, 8, '2024-05-05', 1, 0.25, 0), (9002, 9, '2024-05-05', 1, NULL, 0),"
                   "(9003, 10, '2024-05-05', NULL, NULL, 0)"
                << false
                << QStringList({text("1|01 01 01|Nowa <1>|1,500|"), "2|02 02 02|Nowa 2|2,000|0,250",
                                "3|03 03 03|Nowa 3|0,000|", "SUMA:|3,500|0,250"});
        // Waste 9002 has a record of type 15 alone and so loses its row, while 9001 keeps 1 of its
        // 1 + 2. The sum of a column without values is 0,000, though the cell in the row is empty.
        QTest::newRow("collection point left out")
                << "(9001, 2, '2024-03-03', 1, NULL, 0), (9001, 15, '2024-03-03', 2, NULL, 0),"
                   "(9002, 15, '2024-03-03', 4, NULL, 0)"
                << false << QStringList({text("1|01 01 01|Nowa <1>|1,000|"), "SUMA:|1,000|0,000"});
        // The same records with the setting on: 9001 now has 1 + 2 = 3, 9002 gets its row of 4,
        // and the sum is 7.
        QTest::newRow("collection point counted")
                << "(9001, 2, '2024-03-03', 1, NULL, 0), (9001, 15, '2024-03-03', 2, NULL, 0),"
                   "(9002, 15, '2024-03-03', 4, NULL, 0)"
                << true
                << QStringList({text("1|01 01 01|Nowa <1>|3,000|"), "2|02 02 02|Nowa 2|4,000|",
                                "SUMA:|7,000|0,000"});
        // Each record misses on one point: its type, its template mark, the day before, the day
        // after, or a null waste. The setting is on, so the wider list of types is the one tested.
        QTest::newRow("other types, templates and dates outside left out")
                << "(9001, 5, '2024-03-03', 1, NULL, 0), (9001, 2, '2024-03-03', 1, NULL, 1),"
                   "(9001, 2, '2023-12-31', 1, NULL, 0), (9001, 2, '2025-01-01', 1, NULL, 0),"
                   "(NULL, 2, '2024-03-03', 1, NULL, 0)"
                << true << QStringList();
    }

    void collected()
    {
        QFETCH(QString, records);
        QFETCH(bool, collectionPoint);
        QFETCH(QStringList, rows);
        QVERIFY(ModuleDatabase::run({text("INSERT INTO industrial_wastes (waste_id, "
                                          "industrialWasteOperationType_id, originDate, originWeight, "
                                          "dryWeightA, template) VALUES ")
                                     + records}));
        // Set before prepare(), which reads it while writing the page.
        UserSettings::current().setFlag(UserSettings::CollectAlternative, collectionPoint);
        const Document::PageList pages = WasteCollect().prepare(period(First, Last, true));
        // A row count of 0 gives no page at all, not a page with an empty table.
        if (rows.isEmpty()) {
            QVERIFY(pages.isEmpty());
            return;
        }
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        QCOMPARE(summaryRows(pages.first().second), rows);
    }

    // One object is asked three times, so a setting remembered from an earlier run would fail the
    // second or the third check. The record is of type 15, which counts with the setting on and
    // not otherwise.
    void settingReadAtEveryRun()
    {
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO industrial_wastes (waste_id, industrialWasteOperationType_id, originDate, "
                "originWeight) VALUES (9002, 15, '2024-02-02', 1)")}));
        WasteCollect section;
        QVERIFY(section.prepare(period(First, Last)).isEmpty());
        UserSettings::current().setFlag(UserSettings::CollectAlternative, true);
        QCOMPARE(section.prepare(period(First, Last)).size(), 1);
        UserSettings::current().setFlag(UserSettings::CollectAlternative, false);
        QVERIFY(section.prepare(period(First, Last)).isEmpty());
    }

    // The period line names a year when the dates cover exactly one calendar year, and both dates
    // otherwise.
    void collectedPeriods_data()
    {
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kind");

        QTest::newRow("whole year") << period(First, Last) << text("Informacja za rok: 2024") << text("Nowa 2");
        // One day short of the year is enough to change the line.
        QTest::newRow("all but a day") << period(First, QDate(2024, 12, 30))
                                       << text("Informacja za okres: od 01-01-2024 do 30-12-2024")
                                       << text("Nowa 2");
        // With no dates given, dateLastYear puts in the previous calendar year, expected here as
        // 2024.
        QTest::newRow("no dates") << Document::Values() << text("Informacja za rok: 2024") << text("Nowa 2");
        // The year of the period's end decides the name: ending in 2014 gives the old one, and the
        // start in 2013 plays no part.
        QTest::newRow("ending in 2014") << period(QDate(2013, 6, 1), QDate(2014, 12, 31))
                                        << text("Informacja za okres: od 01-06-2013 do 31-12-2014")
                                        << text("Stara 2");
    }

    void collectedPeriods()
    {
        QFETCH(Document::Values, values);
        QFETCH(QString, line);
        QFETCH(QString, kind);
        // Type 11 counts in both documents, so one set of records serves them both. The record of
        // 2014 falls into the period ending that year, the one of 2024 into the others.
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO industrial_wastes (waste_id, industrialWasteOperationType_id, originDate, "
                "originWeight, ownerCommuneA, ownerCommuneB) VALUES (9002, 11, '2014-02-02', 1, 1, 1), "
                "(9002, 11, '2024-02-02', 1, 1, 1)")}));
        const QString collected = WasteCollect().prepare(values).first().second;
        // The heading and the period line, then the table of its head rows.
        QCOMPARE(pageReading(collected),
                 QStringList({text("Dział 4. Zbiorcze zestawienie danych o rodzajach i ilościach zebranych odpadów"),
                              line}));
        QVERIFY(MarkupCells::tables(collected).value(0).value(0).head);
        // Section 2 counts from zero: in "1|02 02 02|Nowa 2|..." it is the waste's name.
        QCOMPARE(summaryRows(collected).first().section(QLatin1Char('|'), 2, 2), kind);
        // The sum is off or missing in these values, so there must be no sum row.
        QVERIFY(!collected.contains(QStringLiteral("SUMA")));
        const QString communal = TakedWaste().prepare(values).first().second;
        QCOMPARE(pageReading(communal),
                 QStringList({text("Dział 3. Zbiorcze zestawienie danych o rodzajach i ilościach odebranych odpadów "
                                   "komunalnych"),
                              line}));
        QVERIFY(MarkupCells::tables(communal).value(0).value(0).head);
        QCOMPARE(summaryRows(communal).first().section(QLatin1Char('|'), 2, 2), kind);
        QVERIFY(!communal.contains(QStringLiteral("SUMA")));
    }

    void startAfterEnd()
    {
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO industrial_wastes (waste_id, industrialWasteOperationType_id, originDate, "
                "originWeight) VALUES (9002, 11, '2024-02-02', 1)")}));
        // The dates in the right order come first: they prove that the record is found, so the
        // empty results below are due to the reversed dates.
        QCOMPARE(WasteCollect().prepare(period(First, Last)).size(), 1);
        QCOMPARE(TakedWaste().prepare(period(First, Last)).size(), 1);
        QVERIFY(WasteCollect().prepare(period(Last, First, true)).isEmpty());
        QVERIFY(TakedWaste().prepare(period(Last, First, true)).isEmpty());
    }

    // In the first case the counts 40 and 55 give 55 in total and 30 and 50 give 50 households,
    // which leaves 5 others. Waste 9002 has nulls alone: its masses stay empty, but its counts are
    // written as 0. For 9003, 2 in total less 5 households is printed as -3. The sum row leaves
    // the two counts empty.
    void communal_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QStringList>("rows");

        // Columns: waste, type, date, mass, dry mass, households' mass and dry mass,
        // served in total, households, template.
        QTest::newRow("counts from the largest, masses summed")
                << "(9001, 11, '2024-01-01', 1.2, 0.5, 0.5, NULL, 40, 30, 0),"
                   "(9001, 11, '2024-12-31', 0.3, NULL, 0.25, NULL, 55, 50, NULL),"
                   "(9002, 11, '2024-05-05', NULL, NULL, NULL, NULL, NULL, NULL, 0),"
                   "(9003, 11, '2024-05-05', 1, NULL, NULL, NULL, 2, 5, 0)"
                << QStringList({text("1|01 01 01|Nowa <1>|1,500|0,500|0,750||50|5"),
                                "2|02 02 02|Nowa 2|||||0|0", "3|03 03 03|Nowa 3|1,000||||5|-3",
                                "SUMA:|2,500|0,500|0,750|0,000||"});
        // The masses are printed as 1,001 and 2,001, so their sum is 3,002. Adding the unrounded
        // values would give 3.0012 and print 3,001.
        QTest::newRow("the sum of the printed masses")
                << "(9001, 11, '2024-01-01', 1.0006, NULL, NULL, NULL, 1, 1, 0),"
                   "(9003, 11, '2024-01-01', 2.0006, NULL, NULL, NULL, 1, 1, 0)"
                << QStringList({text("1|01 01 01|Nowa <1>|1,001||||1|0"), "2|03 03 03|Nowa 3|2,001||||1|0",
                                "SUMA:|3,002|0,000|0,000|0,000||"});
        // The last record is of type 11 and within the period, but its waste 9999 is not in
        // wastes, so the join drops it.
        QTest::newRow("other types, templates and dates outside left out")
                << "(9001, 2, '2024-01-01', 1, 1, 1, 1, 1, 1, 0),"
                   "(9001, 11, '2024-01-01', 1, 1, 1, 1, 1, 1, 1),"
                   "(9001, 11, '2023-12-31', 1, 1, 1, 1, 1, 1, 0),"
                   "(9001, 11, '2025-01-01', 1, 1, 1, 1, 1, 1, 0),"
                   "(9999, 11, '2024-01-01', 1, 1, 1, 1, 1, 1, 0)"
                << QStringList();
    }

    void communal()
    {
        QFETCH(QString, records);
        QFETCH(QStringList, rows);
        QVERIFY(ModuleDatabase::run({text("INSERT INTO industrial_wastes (waste_id, "
                                          "industrialWasteOperationType_id, originDate, originWeight, "
                                          "dryWeightA, originWasteWeight, dryWeightB, ownerCommuneA, "
                                          "ownerCommuneB, template) VALUES ")
                                     + records}));
        const Document::PageList pages = TakedWaste().prepare(period(First, Last, true));
        if (rows.isEmpty()) {
            QVERIFY(pages.isEmpty());
            return;
        }
        QCOMPARE(pages.size(), 1);
        QCOMPARE(summaryRows(pages.first().second), rows);
        // Each waste's row: the number and the code centred, the kind as it
        // runs, the masses and counts to the right.
        const QList<MarkupCells::Table> tables = MarkupCells::tables(pages.first().second);
        QStringList aligns;
        for (const MarkupCells::Row &row : tables.value(tables.size() - 1)) {
            // Leaves the waste rows: the sum row has seven cells, one caption, four masses and two
            // empty ones.
            if (row.head || row.cells.size() != 9)
                continue;
            QStringList cells;
            for (const MarkupCells::Cell &cell : row.cells)
                cells.append(cell.align);
            aligns.append(cells.join(QLatin1Char(' ')));
        }
        // The two spaces in a row stand around the empty alignment of the third cell, the kind.
        const QString waste = QStringLiteral("center center  right right right right right right");
        // One row fewer than expected above, as the sum row was skipped.
        QCOMPARE(aligns, QStringList(rows.size() - 1, waste));
    }

    void identities()
    {
        // The two spaces after "Dział" belong to the names and are compared as they stand.
        QCOMPARE(WasteCollect().name(), text("Dział  4. Rodzaje i ilości zebranych odpadów"));
        QCOMPARE(WasteCollect().formGroups(), WasteForm::Period | WasteForm::Options | WasteForm::SumOption
                 | WasteForm::AnnualReportNote | WasteForm::PreviousYearNote);
        QCOMPARE(WasteCollect().orientation(), 0);
        QCOMPARE(TakedWaste().name(), text("Dział  3. Rodzaje i ilości odebranych odpadów komunalnych"));
        QCOMPARE(TakedWaste().formGroups(), WasteForm::Period | WasteForm::Options | WasteForm::SumOption
                 | WasteForm::PreviousYearNote);
        QCOMPARE(TakedWaste().orientation(), 1);
        // Three shaded head rows of thirteen captions.
        const MarkupCells::Table head
                = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
                      // The head begins the table but leaves it open for the rows, so the caller
                      // has to end it.
                      TakedWaste::communalWasteTableHead(page);
                      page.endTable();
                  })).value(0);
        QCOMPARE(head.size(), 3);
        int captions = 0;
        for (const MarkupCells::Row &row : head) {
            QVERIFY(row.head);
            for (const MarkupCells::Cell &cell : row.cells) {
                QVERIFY(cell.shaded);
                ++captions;
            }
        }
        // Five captions in the first row, two in the second and six in the third.
        QCOMPARE(captions, 13);
    }

private:
    // Opened by init and closed by cleanup, so records inserted by one test are not meant to meet
    // another.
    SectionFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_CollectedWaste)
#include "tst_collectedwaste.moc"
