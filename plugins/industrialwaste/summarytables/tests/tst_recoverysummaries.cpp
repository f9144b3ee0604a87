/*
 * Each check puts a few management records of one waste into a small register, has the documents
 * prepare their pages for a period, and reads the markup back as rows of cells. init opens the
 * register and cleanup closes it around each check, so the expected sums count on no records but
 * the check's own. landing turns one record into a string of the places that show it; the other
 * checks compare whole rows, totals, captions and period lines. Expected rows are written with a
 * bar between the cells, masses with a decimal comma.
 */
#include "SummaryRows.h"
#include "annualsummary/tests/SectionFixture.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "summarytables/CollectiveTransferSummary.h"
#include "summarytables/WasteFiz.h"
#include "summarytables/WasteOtherRecoveryStat.h"
#include "summarytables/WasteRecycled.h"
#include "summarytables/WasteRecycledStat.h"
#include "summarytables/WasteReuseStat.h"
#include "testing/PageReading.h"

#include "MarkupCells.h"
#include "TestMain.h"

#include <QRegularExpression>

#include <memory>

namespace {

// The starts of the captions are enough for tableAfter to find each table of the section 5 page
// by.
const char *const CaptionA = "Tabela A. Zbiorcze";
const char *const CaptionB = "Tabela B. Zbiorcze";
const char *const CaptionC = "Tabela C. Zbiorcze";
// The code and name cells of the fixture's waste, as a row reads after its ordinal number. The
// angle brackets have to come out of the markup as plain text. Expected rows begin with text("1|")
// because Row and the literals are char pointers, which cannot be added to each other.
const char *const Row = "01 01 01|Nowa <1>";

// WasteRecycled ends its tables with a SUMA line when sum is set and without one when it is not,
// so a check that expects the totals has to pass true. The lists and statistics show their Razem
// line either way.
Document::Values period(const QDate &from, const QDate &to, bool sum = false)
{
    return {{QStringLiteral("dateFrom"), from},
            {QStringLiteral("dateTo"), to},
            {QStringLiteral("sum"), sum}};
}

// Whether a table of the page has a row of the waste, its code centred.
bool holdsRow(const QString &markup)
{
    // The fixture has one waste, so its code alone tells that a record reached a table; neither
    // the name nor the mass is looked at. Every table of the given markup is searched, so a caller
    // who means one table has to pass that table's markup only.
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        for (const MarkupCells::Row &row : table) {
            for (const MarkupCells::Cell &cell : row.cells) {
                if (cell.text == text("01 01 01") && cell.align == text("center"))
                    return true;
            }
        }
    }
    return false;
}

// Where a waste handed over, recovered or stored lands: the lists, the
// tables of section 5 and the statistics, by the names of the checks.
QString landing()
{
    // The names are added in a fixed order: Fiz, Fiz1, A, B, C, Stat, Stat1, Stat2. The expected
    // strings of landings_data have to keep it, as in "Fiz C" or "A Stat".
    QStringList places;
    // The rvalue reference lets each call pass a temporary document without slicing it to its
    // base. An empty list of pages becomes an empty string, since WasteRecycled gives no page when
    // none of its tables has a row, and first() must not be called on an empty list.
    const auto page = [](Document &&document) {
        const Document::PageList pages = document.prepare(period(QDate(2024, 1, 1), QDate(2024, 12, 31)));
        return pages.isEmpty() ? QString() : pages.first().second;
    };
    if (holdsRow(page(WasteFiz())))
        places.append(QStringLiteral("Fiz"));
    if (holdsRow(page(CollectiveTransferSummary())))
        places.append(QStringLiteral("Fiz1"));
    // One page holds all three tables, so it is prepared once and then cut by caption. The cut has
    // to stop at the end of the table: if table A's part ran on into table B, a record of B alone
    // would read as "A B".
    const QString recycled = page(WasteRecycled());
    for (const auto &table : {std::make_pair(CaptionA, "A"), std::make_pair(CaptionB, "B"),
                              std::make_pair(CaptionC, "C")}) {
        if (holdsRow(tableAfter(recycled, text(table.first))))
            places.append(QLatin1String(table.second));
    }
    if (holdsRow(page(WasteRecycledStat())))
        places.append(QStringLiteral("Stat"));
    if (holdsRow(page(WasteOtherRecoveryStat())))
        places.append(QStringLiteral("Stat1"));
    if (holdsRow(page(WasteReuseStat())))
        places.append(QStringLiteral("Stat2"));
    // A record shown nowhere gives an empty string, which landings_data expects as "".
    return places.join(QLatin1Char(' '));
}

} // namespace

// Sections 5, the lists of wastes handed to natural persons and the
// recycling and recovery statistics over one small register.
class tst_RecoverySummaries : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The owners' company flag and the records' template flag each come as 0, NULL and 1, so
        // the checks can tell a null from a zero. All three records belong to the same waste,
        // which keeps one expected row good for any of them.
        QVERIFY(m_fixture.open({
                text("INSERT INTO wastes (id, code, name, oldName) VALUES (9001, '01 01 01', 'Nowa <1>', 'Stara 1')"),
                text("INSERT INTO owners (id, name, company) VALUES (9100, 'Firma', 0), "
                     "(9101, 'Bez znacznika', NULL), (9102, 'Spółka', 1)"),
                text("INSERT INTO industrial_wastes (id, waste_id, template) VALUES (9001, 9001, 0), "
                     "(9002, 9001, NULL), (9003, 9001, 1)"),
        }));
    }

    // Qt Test calls this also after a check has failed and returned early, so the register is
    // closed before the next init opens it.
    void cleanup() { m_fixture.close(); }

    // Each row is one management record and the places that show it. Neighbouring rows mostly
    // differ in one value, so a failing row points to the condition that decides.
    void landings_data()
    {
        QTest::addColumn<QString>("management");
        QTest::addColumn<QString>("places");

        // Columns: record, type, process, outside, extraC, extraD, extraF, receiver.
        QTest::newRow("recovery, recycled") << "9001, 4, 3, 0, NULL, 1, NULL, 0" << "A Stat";
        // With the recycling mark set, the re-use mark makes no difference: null in the row above
        // and 1 here both land in Stat.
        QTest::newRow("recovery, recycled and re-used") << "9001, 4, 3, 0, NULL, 1, 1, 0" << "A Stat";
        // With the recycling mark at 0 the re-use mark chooses the statistic: 0 gives Stat1 and,
        // in the next row, 1 gives Stat2.
        QTest::newRow("recovery, neither mark") << "9001, 4, 3, 0, NULL, 0, 0, 0" << "A Stat1";
        QTest::newRow("recovery, re-used") << "9001, 4, 3, 0, NULL, 0, 1, 0" << "A Stat2";
        // A null mark is not read as 0. The record stays in table A, which does not look at the
        // marks, but no statistic takes it; the same holds for a null recycling mark.
        QTest::newRow("recovery, re-use mark null") << "9001, 4, 3, 0, NULL, 0, NULL, 0" << "A";
        QTest::newRow("recovery, recycling mark null") << "9001, 4, 3, 0, NULL, NULL, 1, 0" << "A";
        // The outside flag moves a recovery from table A to table B and takes it out of the
        // statistics, though it is marked as recycled.
        QTest::newRow("recovery outside") << "9001, 4, 3, 1, NULL, 1, NULL, 0" << "B";
        // A null flag is neither 0 nor 1, so the record fits neither table A nor table B.
        QTest::newRow("recovery, outside flag null") << "9001, 4, 3, NULL, NULL, 1, NULL, 0" << "";
        // The process may be missing. A query that required a matching process would lose this
        // record.
        QTest::newRow("recovery without process") << "9001, 4, NULL, 0, NULL, 1, NULL, 0" << "A Stat";
        // For type 7 the process decides: 13 lands as a recovery of type 4 does, 1 lands in table
        // C unless it is outside, and 3 lands nowhere.
        QTest::newRow("storage under R13") << "9001, 7, 13, 0, NULL, 1, NULL, 0" << "A Stat";
        QTest::newRow("storage under R13 outside") << "9001, 7, 13, 1, NULL, 1, NULL, 0" << "B";
        QTest::newRow("storage under R1") << "9001, 7, 1, 0, NULL, 1, NULL, 0" << "C";
        QTest::newRow("storage under R1 outside") << "9001, 7, 1, 1, NULL, 1, NULL, 0" << "";
        QTest::newRow("storage under R3") << "9001, 7, 3, 0, NULL, 1, NULL, 0" << "";
        QTest::newRow("type 9") << "9001, 9, 3, 0, NULL, NULL, NULL, 0" << "C";
        // A transfer with extraC at 1 is both in the list and in table C, and the outside flag
        // takes it out of both.
        QTest::newRow("transfer to a natural person") << "9001, 1, 3, 0, 1, NULL, NULL, 0" << "Fiz C";
        QTest::newRow("transfer to a natural person, outside") << "9001, 1, 3, 1, 1, NULL, NULL, 0" << "";
        // With extraC at 0 the transfer goes to the collective summary instead. Its recycling mark
        // of 1 brings it into no statistic, as type 1 is not counted as a recovery there. A null
        // extraC puts it in neither list.
        QTest::newRow("transfer unmarked") << "9001, 1, 3, 0, 0, 1, NULL, 0" << "Fiz1";
        QTest::newRow("transfer, mark null") << "9001, 1, 3, 0, NULL, 1, NULL, 0" << "";
        QTest::newRow("receiver no company") << "9001, 4, 3, 0, NULL, 1, NULL, 9100" << "A Stat";
        // Two nulls at once: record 9002 has no template flag and owner 9101 no company flag. Both
        // count as not set, unlike the null marks above, which shut a record out.
        QTest::newRow("receiver unmarked") << "9002, 1, 3, 0, 1, NULL, NULL, 9101" << "Fiz C";
        // A receiver flagged as a company shuts the record out, for a recovery and for a transfer
        // alike.
        QTest::newRow("receiver a company") << "9001, 4, 3, 0, NULL, 1, NULL, 9102" << "";
        QTest::newRow("transfer to a company") << "9001, 1, 3, 0, 0, NULL, NULL, 9102" << "";
        // Receiver 0 means that there is none, and such records are shown. A null, or an id that
        // no owner has, is not taken for 0 and leaves the record out.
        QTest::newRow("receiver null") << "9001, 4, 3, 0, NULL, 1, NULL, NULL" << "";
        QTest::newRow("no such receiver") << "9001, 4, 3, 0, NULL, 1, NULL, 9999" << "";
        QTest::newRow("record template") << "9003, 4, 3, 0, NULL, 1, NULL, 0" << "";
    }

    void landings()
    {
        QFETCH(QString, management);
        QFETCH(QString, places);
        // The row's eight values go into the statement as they stand, NULLs included, so their
        // order has to match this column list. The date lies well inside the year that landing
        // asks for.
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "industrialWasteManagementType_id, neutralizationMethod_id, recoveryCheckB, extraC, "
                "extraD, extraF, ownerB_id, date, weight) VALUES (")
                + management + text(", '2024-06-01', 1)")}));
        QCOMPARE(landing(), places);
    }

    void firstAndLastDayOnly()
    {
        // The masses are powers of two, so a sum tells which days were counted: the two border
        // days give 1 + 2 = 3, the day before would make it 7 and the day after 11. The transfers
        // work the same way, with 4 on the day after.
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "industrialWasteManagementType_id, neutralizationMethod_id, recoveryCheckB, extraC, "
                "extraD, extraF, ownerB_id, date, weight) VALUES "
                "(9001, 4, 3, 0, NULL, 1, NULL, 0, '2024-01-01', 1), "
                "(9001, 4, 3, 0, NULL, 1, NULL, 0, '2024-12-31', 2), "
                "(9001, 4, 3, 0, NULL, 1, NULL, 0, '2023-12-31', 4), "
                "(9001, 4, 3, 0, NULL, 1, NULL, 0, '2025-01-01', 8), "
                "(9001, 1, 3, 0, 1, NULL, NULL, 0, '2024-01-01', 1), "
                "(9001, 1, 3, 0, 1, NULL, NULL, 0, '2024-12-31', 2), "
                "(9001, 1, 3, 0, 1, NULL, NULL, 0, '2025-01-01', 4)")}));
        const Document::Values year = period(QDate(2024, 1, 1), QDate(2024, 12, 31));
        // The dry mass was not entered: its cell is empty in the row, while the total prints
        // 0,000. The statistic has one more column than the list below, for the process.
        QCOMPARE(summaryRows(WasteRecycledStat().prepare(year).first().second),
                 QStringList({text("1|") + Row + "|3,000||R3", "Razem:|3,000|0,000|"}));
        QCOMPARE(summaryRows(WasteFiz().prepare(year).first().second),
                 QStringList({text("1|") + Row + "|3,000|", "Razem:|3,000|0,000"}));
    }

    // One waste and process with and without a receiving holder: two rows,
    // the receiving holder's first, numbered on and both in the totals.
    void bothPartsGiveTwoRows()
    {
        // The record without a receiver is entered first, so the expected order cannot come from
        // the order of entry.
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "industrialWasteManagementType_id, neutralizationMethod_id, recoveryCheckB, extraC, "
                "extraD, extraF, ownerB_id, date, weight, dryWeight) VALUES "
                "(9001, 4, 3, 0, NULL, 1, NULL, 0, '2024-03-01', 2, NULL), "
                "(9001, 4, 3, 0, NULL, 1, NULL, 9100, '2024-03-01', 1, 0.5), "
                "(9001, 4, 5, 0, NULL, 1, NULL, 0, '2024-03-01', 0.25, NULL)")}));
        const Document::Values year = period(QDate(2024, 1, 1), QDate(2024, 12, 31), true);
        // The third row has another process, R5, and so stays apart from the R3 rows. The totals
        // are 1 + 2 + 0.25 = 3,250 and, from the one dry mass entered, 0,500.
        const QStringList rows = {text("1|") + Row + "|1,000|0,500|R3", text("2|") + Row + "|2,000||R3",
                                  text("3|") + Row + "|0,250||R5"};
        QCOMPARE(summaryRows(WasteRecycledStat().prepare(year).first().second),
                 rows + QStringList({"Razem:|3,250|0,500|"}));
        // Table A lists the same rows as the statistic, with SUMA in place of Razem as the label
        // of its total.
        const QString recycled = WasteRecycled().prepare(year).first().second;
        QCOMPARE(summaryRows(tableAfter(recycled, text(CaptionA))), rows + QStringList({"SUMA|3,250|0,500|"}));
    }

    void tableBOnly()
    {
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "industrialWasteManagementType_id, neutralizationMethod_id, recoveryCheckB, ownerB_id, "
                "date, weight, recoverySomeNumber) VALUES "
                "(9001, 4, 3, 1, 0, '2024-03-01', 1, '3'), (9001, 4, 3, 1, 0, '2024-04-01', 1, '4')")}));
        // With sum set the empty tables A and C still show a total of zeros, which the checks
        // below rely on. The two records of mass 1 share waste and process and make one row of
        // 2,000.
        const Document::PageList pages
                = WasteRecycled().prepare(period(QDate(2024, 1, 1), QDate(2024, 12, 31), true));
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first().second;
        QCOMPARE(pageReading(page).value(0), text("Dział 5.\tZbiorcze zestawienie danych o "
                                                  "rodzajach i ilościach odpadów poddanych odzyskowi"));
        QCOMPARE(summaryRows(tableAfter(page, text(CaptionA))), QStringList({"SUMA|0,000|0,000|"}));
        // The ordinal numbers "3" and "4" are summed as the numbers they hold.
        QCOMPARE(summaryRows(tableAfter(page, text(CaptionB))),
                 QStringList({text("1|") + Row + "|2,000||R3|7", "SUMA|2,000|0,000|"}));
        QCOMPARE(summaryRows(tableAfter(page, text(CaptionC))), QStringList({"SUMA|0,000|0,000|"}));
        QVERIFY(tableAfter(page, text(CaptionB)).startsWith(text(CaptionB)));
        // Table B's caption set apart from table A above it, as table A's is not.
        QVERIFY(page.contains(QRegularExpression(text("spacing-top='20'[^>]*>Tabela B\\."))));
        // The pattern lets no closing bracket stand between the attribute and the end of its tag,
        // so the spacing has to be on the very tag that opens before the caption.
        QVERIFY(!page.contains(QRegularExpression(text("spacing-top='20'[^>]*>Tabela A\\."))));
        // The code's column under the process, shaded as the head.
        const MarkupCells::Table tableB = MarkupCells::tables(tableAfter(page, text(CaptionB))).value(0);
        // The size is checked first because at() must not be called past the end. A missing third
        // cell needs no such guard: value() gives an empty one, and the check of its text fails.
        QVERIFY(tableB.size() >= 2);
        const MarkupCells::Cell &code = tableB.at(1).cells.value(2);
        QCOMPARE(code.text, text("R"));
        QVERIFY(code.shaded);
        QCOMPARE(code.width, 5);
    }

    void tableCSeventhCellEmpty()
    {
        // The record has an ordinal number, '3', which table B would print in its last column.
        // Table C has to leave that cell empty.
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "industrialWasteManagementType_id, neutralizationMethod_id, recoveryCheckB, extraC, "
                "ownerB_id, date, weight, recoverySomeNumber) VALUES "
                "(9001, 1, 3, 0, 1, 0, '2024-03-01', 1, '3')")}));
        const QString page
                = WasteRecycled().prepare(period(QDate(2024, 1, 1), QDate(2024, 12, 31))).first().second;
        // No SUMA line is expected here, since period leaves sum at false.
        QCOMPARE(summaryRows(tableAfter(page, text(CaptionC))), QStringList({text("1|") + Row + "|1,000||R3|"}));
    }

    void nothingFound()
    {
        // Asking for totals does not by itself make a page: WasteRecycled stays without one when
        // it finds no record.
        for (const bool sum : {false, true})
            QVERIFY(WasteRecycled().prepare(period(QDate(2024, 1, 1), QDate(2024, 12, 31), sum)).isEmpty());
        const Document::Values empty;
        // The checks below take WasteFiz as the first element and CollectiveTransferSummary as the
        // second, so further documents belong at the end.
        std::unique_ptr<Document> always[] = {std::make_unique<WasteFiz>(), std::make_unique<CollectiveTransferSummary>(),
                                              std::make_unique<WasteRecycledStat>(),
                                              std::make_unique<WasteOtherRecoveryStat>(),
                                              std::make_unique<WasteReuseStat>()};
        // Unlike WasteRecycled, these five give a page without any record. Given no dates, they
        // report on 2024, the year before the day the fixture works with.
        for (const auto &document : always) {
            const Document::PageList pages = document->prepare(empty);
            QCOMPARE(pages.size(), 1);
            QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
            QVERIFY(pages.first().second.contains(text("Informacja za rok: 2024")));
            // With no records the total is the first row. Only its start is compared, because the
            // statistics end it with one more, empty cell for the process.
            QVERIFY(summaryRows(pages.first().second).first().startsWith(text("Razem:|0,000|0,000")));
        }
        const QString natural = always[0]->prepare(empty).first().second;
        // The heading, the period, an empty caption over the table, the table, the legal basis.
        const QStringList reading = pageReading(natural);
        QCOMPARE(reading.size(), 4);
        QVERIFY(reading.at(0).startsWith(text("Odpady przekazane osobom fizycznym lub jednostkom organizacyjnym")));
        QCOMPARE(reading.at(2), QString());
        // Both rows of the head head every sheet.
        const MarkupCells::Table table = MarkupCells::tableWith(natural, text("Lp."));
        // The column titles take two rows, and both have to be marked as head; the third row is
        // already the total.
        QCOMPARE(MarkupCells::texts(table.value(0)).value(0), text("Lp."));
        QVERIFY(table.value(0).head);
        QVERIFY(table.value(1).head);
        QVERIFY(!table.value(2).head);
        QCOMPARE(reading.at(3), text("Podstawa prawna: Rozporządzenie "
                                     "Ministra Środowiska z dnia 10 listopada 2015 r. w sprawie listy "
                                     "rodzajów odpadów, które osoby fizyczne lub jednostki "
                                     "organizacyjne niebędące przedsiębiorcami mogą poddawać odzyskowi "
                                     "na potrzeby własne, oraz dopuszczalnych metod ich odzysku. "));
        QVERIFY(natural.endsWith(text("</p>")));
        // Nothing follows the collective summary's table.
        const QString collective = always[1]->prepare(empty).first().second;
        QCOMPARE(pageReading(collective).size(), 3);
        QVERIFY(collective.endsWith(text("</table>")));
    }

    void periods_data()
    {
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("line");
        // The name expected in the waste's row, which tells the new name from the old one. An
        // empty string stands for a period without records, where the list has its total alone.
        QTest::addColumn<QString>("kind");

        const QString from = QStringLiteral("dateFrom");
        const QString to = QStringLiteral("dateTo");
        QTest::newRow("whole year") << period(QDate(2024, 1, 1), QDate(2024, 12, 31))
                                    << text("Informacja za rok: 2024") << text("Nowa <1>");
        // The line names a year only when the period runs from its first day to its last. One day
        // less gives the form with both dates.
        QTest::newRow("all but a day") << period(QDate(2024, 1, 1), QDate(2024, 12, 30))
                                       << text("Informacja za okres: od 01-01-2024 do 30-12-2024")
                                       << text("Nowa <1>");
        QTest::newRow("no dates") << Document::Values() << text("Informacja za rok: 2024")
                                  << text("Nowa <1>");
        // One date does not make a period: without dateFrom the given dateTo is passed over and
        // the whole of 2024 is taken, as with no dates.
        QTest::newRow("one date") << Document::Values{{to, QDate(2024, 5, 5)}}
                                  << text("Informacja za rok: 2024") << text("Nowa <1>");
        // A period that ends in 2014 shows the waste under its oldName.
        QTest::newRow("ending in 2014") << period(QDate(2014, 1, 1), QDate(2014, 12, 31))
                                        << text("Informacja za rok: 2014") << text("Stara 1");
        // February 2025 as the previous month means that the fixture's day is in March 2025, which
        // is also why the default year is 2024.
        QTest::newRow("previous month") << Document::Values{{QStringLiteral("dsel4"), true}}
                                        << text("Informacja za okres: od 01-02-2025 do 28-02-2025")
                                        << text("Nowa <1>");
        // When both dates are given they stand, although dsel1 is set. No record lies between
        // them, so only the total is expected.
        QTest::newRow("previous year over the dates")
                << Document::Values{{from, QDate(2020, 1, 1)}, {to, QDate(2020, 2, 2)}, {QStringLiteral("dsel1"), true}}
                << text("Informacja za okres: od 01-01-2020 do 02-02-2020") << QString();
    }

    void periods()
    {
        QFETCH(Document::Values, values);
        QFETCH(QString, line);
        QFETCH(QString, kind);
        // Each period of the data catches one transfer at most, so the list has one row or none:
        // 2014, 2024 and, for the previous month, 14 February 2025. The recoveries of 2014 and
        // 2024 do the same for the statistic.
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "industrialWasteManagementType_id, neutralizationMethod_id, recoveryCheckB, extraC, "
                "extraD, ownerB_id, date, weight) VALUES "
                "(9001, 4, 3, 0, NULL, 1, 0, '2014-02-01', 1), (9001, 4, 3, 0, NULL, 1, 0, '2024-05-05', 1),"
                "(9001, 1, 3, 0, 1, NULL, 0, '2014-02-01', 1), (9001, 1, 3, 0, 1, NULL, 0, '2024-05-05', 1),"
                "(9001, 1, 3, 0, 1, NULL, 0, '2025-02-14', 1)")}));
        const QString fiz = WasteFiz().prepare(values).first().second;
        QCOMPARE(pageReading(fiz).value(1), line);
        // The total counts as a row here, hence 1 for an empty list and 2 for a list with one
        // waste.
        QCOMPARE(summaryRows(fiz).size(), kind.isEmpty() ? 1 : 2);
        // Field 2 is the name: "1|01 01 01|Nowa <1>|..." splits into the ordinal number, the code
        // and the name.
        if (!kind.isEmpty())
            QCOMPARE(summaryRows(fiz).first().section(QLatin1Char('|'), 2, 2), kind);
        // The shortcuts are the lists' own: the other documents keep to the dates.
        if (!values.contains(QStringLiteral("dsel4")) && !values.contains(QStringLiteral("dsel1"))) {
            const QString statistic = WasteRecycledStat().prepare(values).first().second;
            QCOMPARE(pageReading(statistic).value(1), line);
            QCOMPARE(summaryRows(statistic).first().section(QLatin1Char('|'), 2, 2), kind);
            // first() needs a page, and WasteRecycled gives none without records. A period added
            // to the data without a shortcut therefore has to hold a recovery.
            const QString recycled = WasteRecycled().prepare(values).first().second;
            QCOMPARE(pageReading(recycled).value(1), line);
        }
    }

    void identities()
    {
        QCOMPARE(WasteRecycled().name(), text("Dział  5. Rodzaje i ilości odpadów poddanych odzyskowi"));
        // The comparison is of the whole set of groups, so a group added to the form fails here
        // just as a lost one does.
        QCOMPARE(WasteRecycled().formGroups(), WasteForm::Period | WasteForm::Options | WasteForm::SumOption
                 | WasteForm::AnnualReportNote | WasteForm::PreviousYearNote);
        QCOMPARE(WasteRecycled().orientation(), 0);
        QCOMPARE(WasteFiz().name(), text("Odpady przekazane osobom fizycznym"));
        QCOMPARE(CollectiveTransferSummary().name(), text("Odpady przekazane zestawienie zbiorcze"));
        QCOMPARE(WasteFiz().formGroups(), WasteForm::Period | WasteForm::PreviousYearChoice
                 | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice | WasteForm::PreviousMonthChoice
                 | WasteForm::TodayChoice);
        QCOMPARE(CollectiveTransferSummary().formGroups(), WasteForm::Period | WasteForm::PreviousYearChoice
                 | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice | WasteForm::PreviousMonthChoice
                 | WasteForm::TodayChoice);
        QCOMPARE(WasteRecycledStat().name(), text("Odpady poddane recyklingowi"));
        QCOMPARE(WasteOtherRecoveryStat().name(), text("Odpady poddane innym niż recykling procesom odzysku"));
        QCOMPARE(WasteReuseStat().name(), text("Odpady poddane przygotowaniu do ponownego użycia"));
        // QCOMPARE wants both sides of one type. A single group has to be turned into FormGroups
        // by hand, while groups joined with | already are.
        QCOMPARE(WasteReuseStat().formGroups(), Document::FormGroups(WasteForm::Period));
        // With no values and no records the page still carries its heading, so these two checks
        // need no inserts.
        QCOMPARE(pageReading(WasteRecycledStat().prepare({}).first().second).value(0),
                 text("Rodzaje i masa odpadów poddanych recyklingowi w instalacjach lub urządzeniach"));
        QCOMPARE(pageReading(WasteReuseStat().prepare({}).first().second).value(0),
                 text("Rodzaje i masa odpadów poddanych przygotowaniu do ponownego użycia"));
    }

private:
    // One fixture serves all the checks. Records added through ModuleDatabase::run land in the
    // register it has open, so they may only be added between init and cleanup.
    SectionFixture m_fixture;
};

// The class with Q_OBJECT is defined in this source file, so its moc code has to be included here,
// after the class.
VESTRANO_TEST_MAIN(tst_RecoverySummaries)
#include "tst_recoverysummaries.moc"
