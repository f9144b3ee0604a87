/*
 * Checks the archive waste card from its stored rows to its printed text: the tests put records
 * and managements into a fresh database, let a WasteCard make its pages for a set of form values,
 * and compare the markup with the rows expected. The register of 2014 is the shared fixture, and
 * its printed lines are named so that an expected order reads as a list of names. The user, the
 * row order setting and today's date lie outside the card, so they are set again before every
 * test. The last test compares the card with itself: the whole list with lists made of one waste
 * each, then with a reading that lacks the waste index.
 */
#include "archivedocuments/WasteCard.h"
#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "testing/CardFixtures.h"
#include "testing/PlainRows.h"
#include "testing/TextsAfterTables.h"

#include "FixedToday.h"
#include "Session.h"
#include "UserSettings.h"

#include "DatabaseErrors.h"
#include "ListStart.h"
#include "MarkupCells.h"
#include "ModuleDatabase.h"
#include "PageEntries.h"
#include "TestMain.h"

#include <QHash>
#include <QSqlQuery>


namespace {

// The rows of a card's monthly table, each as its cells joined by "|": the
// month, the cards' numbers, the methods and the author centred, the masses
// right.
QStringList tableRows(const QString &markup)
{
    QStringList alignments;
    // Every column starts as right-aligned and six are then switched to centred. Of the eleven
    // cells in an expected row that leaves 1, 2, 3, 5 and 8, the masses.
    for (int column = 0; column < WasteCard::ColumnCount; ++column)
        alignments.append(QStringLiteral("right"));
    for (const int centred : {WasteCard::Month, WasteCard::AcceptanceCard, WasteCard::RecoveryMethod,
                              WasteCard::DisposalMethod, WasteCard::TransferCardNumber, WasteCard::Author})
        alignments[centred] = QStringLiteral("center");
    return alignedRows(markup, alignments);
}

// The form values shared by the tests that read the fixture.
Document::Values year2014()
{
    // The later date is given as the start on purpose of no single test: cardsOfTheRegister still
    // expects the heading "od 01-01-2014 do 31-12-2014", so the card has to put the two dates in
    // order itself.
    return {{QStringLiteral("dateFrom"), QDate(2014, 12, 31)},
            {QStringLiteral("dateTo"), QDate(2014, 1, 1)}};
}

// The list must be stored as a QList<int>: firstCardsListedFirst reads it back with
// value<QList<int>>(), and a list of another type might come back empty, which there means that no
// waste was chosen.
QVariant idList(const QList<int> &ids)
{
    return QVariant::fromValue(ids);
}

// The register of 2014 of two wastes whose ids run against their codes:
// paper (632, "150101") and solutions (9000, "010100").
const char *const Register[] = {
    "INSERT INTO wastes (id, code, name, oldName) VALUES (9000, '010100', 'Roztwory', 'Roztwory dawne')",
    "UPDATE wastes SET oldName='Papier dawny' WHERE id=632",
    "UPDATE users SET baseName='Firma <Eko> & syn', baseProvince='mazowieckie', baseCommune='Radom', "
    "baseCity='Radom', basePhone='481234567', baseFax='481234568', baseStreet='Lipowa', "
    "baseLocaleNumberA='5', baseLocaleNumberB='2', baseCode='26-600', placeCity='Łódź', "
    "placeFax='421111112', personFirstName='Anna', personSecondName='Nowak', baseProduction=1, "
    "basePicking=0, baseRecycling=1, baseDisposal=0, baseCommunal=1 WHERE id=1",
    "INSERT INTO neutralization_methods (id, name) VALUES (900, 'R3'), (901, 'D10'), (902, 'R1'), "
    "(903, 'r3')",
    "INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
    "originWeight, numberA, numberB, extraA, extraB, extraC, template, user_id) VALUES "
    // Accepted: both numbers and every remark; the second number alone; a remark alone.
    "(1, 632, 2, '2014-01-10', 0.0004, 12, '2014', 'Zakład B', 1, 1, NULL, 1),"
    "(2, 632, 2, '2014-01-20', 0.0004, NULL, '7/2014', NULL, 0, 0, NULL, 1),"
    "(3, 632, 2, '2014-02-05', 1.5, NULL, NULL, '', 1, 0, NULL, 1),"
    // Produced, collected and a produced mass left empty.
    "(4, 632, 5, '2014-02-10', 2, NULL, NULL, NULL, NULL, NULL, NULL, 1),"
    "(5, 632, 11, '2014-03-01', 3, NULL, NULL, NULL, NULL, NULL, NULL, 1),"
    "(10, 632, 5, '2014-03-10', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),"
    // From storage: no line of its own, its management has one.
    "(6, 632, 6, '2014-01-05', 9, NULL, NULL, NULL, NULL, NULL, NULL, 1),"
    // Accepted for recovery or recycling, and a template: nothing, nor their managements.
    "(7, 632, 9, '2014-02-01', 8, NULL, NULL, NULL, NULL, NULL, NULL, 1),"
    "(8, 632, 10, '2014-02-01', 8, NULL, NULL, NULL, NULL, NULL, NULL, 1),"
    "(9, 632, 5, '2014-02-01', 8, NULL, NULL, NULL, NULL, NULL, 1, 1),"
    // Produced the year before, disposed of in the period.
    "(11, 632, 5, '2013-12-20', 6, NULL, NULL, NULL, NULL, NULL, NULL, 1),"
    "(12, 9000, 8, '2014-01-02', 1, 5, NULL, NULL, NULL, NULL, 0, 1)",
    "INSERT INTO industrial_waste_managements (id, industrialWaste_id, industrialWasteManagementType_id, "
    "date, weight, neutralizationMethod_id, otherNumberA, otherNumberB, extraA, extraB, extraC) VALUES "
    "(1, 6, 1, '2014-01-25', 0.5, NULL, 7, NULL, NULL, 0, 1),"
    "(2, 7, 1, '2014-02-02', 8, NULL, NULL, NULL, NULL, NULL, NULL),"
    "(3, 8, 1, '2014-02-02', 8, NULL, NULL, NULL, NULL, NULL, NULL),"
    "(11, 9, 1, '2014-02-02', 8, NULL, NULL, NULL, NULL, NULL, NULL),"
    "(4, 4, 4, '2014-02-10', 1, 900, NULL, NULL, NULL, NULL, NULL),"
    "(5, 4, 3, '2014-02-10', 0.25, 901, 3, NULL, NULL, NULL, NULL),"
    // Remarks count only on a transfer.
    "(7, 3, 13, '2014-02-20', 0.5, 900, NULL, NULL, 'uwaga', 1, 1),"
    "(6, 4, 7, '2014-03-05', 2, 902, NULL, NULL, NULL, NULL, NULL),"
    "(8, 5, 4, '2014-03-12', 0.75, 903, NULL, NULL, NULL, NULL, NULL),"
    "(9, 11, 3, '2014-01-15', 0.1, 901, NULL, NULL, NULL, NULL, NULL),"
    "(10, 4, 1, '2015-01-05', 1, NULL, NULL, NULL, NULL, NULL, NULL)",
};

// The paper card's lines by name.
const char *const R1 = "Styczeń|||0,000|12/2014\nZakład B\nPrzywóz do RP\nPrzyjęcie od os. fiz.||||||Anna Nowak";
// The digits in these names are the ids in Register, R for a record and M for a management. Record
// 2 has no numberA, so its numberB is printed alone, without a slash, where record 1 joins 12 and
// 2014 to "12/2014".
const char *const R2 = "Styczeń|||0,000|7/2014||||||Anna Nowak";
// A transfer prints its mass in cell 8 and its card number with the remarks in cell 9. Its record
// 6 came from storage and has no line, so this is the only trace of it.
const char *const M1 = "Styczeń||||||||0,500|7\nPrzekazane os. fiz.|Anna Nowak";
// Record 11 dates from 2013-12-20, outside the period, but its management of 2014-01-15 is still a
// line: a management is selected by its own date.
const char *const M9 = "Styczeń|||||0,100||D10|||Anna Nowak";
// Neither number is set and extraA is an empty string, so the remark stands alone, with no empty
// line before it.
const char *const R3 = "Luty|||1,500|Przywóz do RP||||||Anna Nowak";
// The record's type chooses the mass column: type 5 prints in cell 1, type 11 in cell 2 (R5) and
// types 2 and 8 in cell 3.
const char *const R4 = "Luty|2,000|||||||||Anna Nowak";
// The method R3 belongs in cell 6, while D10 belongs in cell 7, as in M5 and M9.
const char *const M4 = "Luty|||||1,000|R3||||Anna Nowak";
// This management has a number but is no transfer: the number 3 is printed in cell 9 all the same,
// while its mass stays in cell 5.
const char *const M5 = "Luty|||||0,250||D10||3|Anna Nowak";
// The row has method 900 and all three remarks, yet none of them is printed for type 13; only the
// mass is.
const char *const M7 = "Luty|||||0,500|||||Anna Nowak";
const char *const R5 = "Marzec||3,000||||||||Anna Nowak";
const char *const M6 = "Marzec|||||2,000|R1||||Anna Nowak";
// The mass is NULL, which prints as an empty cell and not as 0,000, and the line itself is kept.
const char *const R10 = "Marzec||||||||||Anna Nowak";
// Method 903 is a lower-case "r3", which is printed in neither method column.
const char *const M8 = "Marzec|||||0,750|||||Anna Nowak";

const int Paper = 632;      // 150101, the lower id of the fixture's two
const int Solutions = 9000; // 010100, the higher id
const int LowerWaste = 631;  // below both, in the register only where a row puts it
// A landscape sheet, in device units.
const QSize Sheet(1123, 794);

// Turns the named lines into the list that tableRows gives. The lists are compared whole, so a row
// too many, too few or out of place fails the test.
QStringList lines(std::initializer_list<const char *> names)
{
    QStringList result;
    for (const char *name : names)
        result.append(text(name));
    return result;
}

} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each test and each
// of its data rows. A slot whose name ends in _data only supplies the rows.
class tst_ArchiveWasteCard : public QObject
{
    Q_OBJECT

private:
    // Runs the statements in the order of the array, so that the wastes, the user and the methods
    // 900 to 903 exist before the records and managements that name them.
    void fillRegister()
    {
        QStringList statements;
        for (const char *statement : Register)
            statements.append(text(statement));
        // On failure QVERIFY returns from this helper only. The calling test is marked as failed
        // but runs on with whatever rows there are.
        QVERIFY(ModuleDatabase::run(statements));
    }

    // The flag is kept per user, so the name here has to be the one that init gives the session.
    static void setByMonth(bool on)
    {
        // As the user-settings dialog writes it.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::WasteCardAlternative, on);
    }

private slots:
    // Gives every test a database without rows of the test before, ordering by date whatever was
    // set last, and a fixed today, which lies after 2014.
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        Session::instance().setUser(QStringLiteral("user_1"));
        setByMonth(false);
        m_today.reset(new FixedToday(QDate(2015, 3, 15)));
    }

    // Releases the two in the reverse order of init. Qt Test calls this after a failed test too.
    void cleanup()
    {
        m_today.reset();
        m_database.reset();
    }

    // The cards follow the ids of the wastes and not their codes: 632 comes before 9000 although
    // "010100" sorts before "150101".
    void cardsOfTheRegister()
    {
        fillRegister();
        const Document::PageList pages = WasteCard(false).prepare(year2014());
        QCOMPARE(CardFixtures::captions(pages),
                 QStringList({QStringLiteral("Dokument 1: 150101"), QStringLiteral("Dokument 2: 010100")}));
        const QString paper = pages.at(0).second;
        QCOMPARE(MarkupCells::texts(MarkupCells::tables(paper).value(0).value(0)),
                 QStringList({QStringLiteral("KARTA EWIDENCJI ODPADU"), QStringLiteral("Nr karty"),
                              QStringLiteral("od 01-01-2014 do 31-12-2014")}));
        const QStringList paperLines = CellTexts::lines(paper);
        QVERIFY(paperLines.contains(QStringLiteral("Kod odpadu: 150101")));
        QVERIFY(paperLines.contains(QStringLiteral("Rodzaj odpadu: Papier dawny")));
        // The content is NULL, so nothing follows the colon. The list is searched for a whole
        // line, blank at the end included, so a printed 0,00% would fail here.
        QVERIFY(paperLines.contains(text("Procentowa zawartość PCB w odpadzie: ")));
        // The name must be escaped in the markup: read back as text it still has its "<Eko>" and
        // "&", where a bare "<Eko>" would be taken for a tag.
        QVERIFY(paperLines.contains(text("Posiadacz odpadów: Firma <Eko> & syn")));
        // The holder's fax in the address, the place of business beside it.
        QVERIFY(CellTexts::all(paper).contains(text("Faks służbowy\n481234568")));
        QVERIFY(CellTexts::all(paper).contains(text("Miejscowość\nŁódź")));
        // Three activities ticked.
        int ticked = 0;
        // The ticks are counted over all tables of the page. The user has baseProduction,
        // baseRecycling and baseCommunal at 1 and the two other activities at 0, which makes 3.
        for (const MarkupCells::Table &table : MarkupCells::tables(paper)) {
            for (const MarkupCells::Row &row : table) {
                for (const MarkupCells::Cell &cell : row.cells)
                    ticked += int(cell.checks.count(true));
            }
        }
        QCOMPARE(ticked, 3);
        // Neither the sum nor the filters were asked for, so the page has no paragraph after its
        // tables and no sum row.
        QVERIFY(textsAfterTables(paper).isEmpty());
        QVERIFY(!paper.contains(QStringLiteral("SUMA")));

        QCOMPARE(tableRows(paper), lines({R1, M9, R2, M1, R3, R4, M5, M4, M7, R5, M6, R10, M8}));
        // Record 12 has numberA alone, so it prints 5 without a slash, and its extraC of 0 adds no
        // remark.
        QCOMPARE(tableRows(pages.at(1).second),
                 QStringList(QStringLiteral("Styczeń|||1,000|5||||||Anna Nowak")));
        QVERIFY(CellTexts::lines(pages.at(1).second).contains(QStringLiteral("Rodzaj odpadu: Roztwory dawne")));
    }

    void rowOrders_data()
    {
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<QStringList>("expected");
        // By date, a record before its managements of the day; or by month,
        // each record beside its managements of that month.
        QTest::newRow("by date") << false
                                 << lines({R1, M9, R2, M1, R3, R4, M5, M4, M7, R5, M6, R10, M8});
        // Managements without their record in the same month lead that month: M9 and M1 have no
        // record line at all, and M6 belongs to record 4 of February, so it opens March. In both
        // orders M5 comes before M4, which has the same date and record, so the id does not decide
        // there.
        QTest::newRow("by month") << true
                                  << lines({M9, M1, R1, R2, R3, M7, R4, M5, M4, M6, R5, M8, R10});
    }

    void rowOrders()
    {
        QFETCH(bool, byMonth);
        QFETCH(QStringList, expected);
        fillRegister();
        WasteCard card(false);
        // The setting is read at every run.
        setByMonth(!byMonth);
        // This run uses the opposite setting and its pages are dropped. It makes sure that the
        // same card object takes up the changed setting in the next run and keeps nothing of this
        // one.
        card.prepare(year2014());
        setByMonth(byMonth);
        QCOMPARE(tableRows(card.prepare(year2014()).first().second), expected);
    }

    // The sums are made of the rounded masses, so that the column adds up on paper. Unrounded,
    // 0.0004 + 0.0004 + 1.5 is 1.5008 and would print as 1,501. Cell 5 adds 0,100 + 0,250 + 1,000
    // + 0,500 + 2,000 + 0,750 to 4,600.
    void sums()
    {
        fillRegister();
        Document::Values values = year2014();
        values.insert(QStringLiteral("sum"), true);
        const Document::PageList pages = WasteCard(false).prepare(values);
        // Column 4 adds 0,000 + 0,000 + 1,500 as printed; the empty mass adds nothing.
        QCOMPARE(tableRows(pages.at(0).second).last(),
                 QStringLiteral("SUMA|2,000|3,000|1,500||4,600|||0,500||"));
        // A mass column without any line sums to 0,000 and is not left empty; the number, method
        // and author cells of the sum row are.
        QCOMPARE(tableRows(pages.at(1).second).last(),
                 QStringLiteral("SUMA|0,000|0,000|1,000||0,000|||0,000||"));
        QVERIFY(textsAfterTables(pages.at(1).second).isEmpty());
    }

    // A card of many lines, read in parts, prints each line once, in the
    // order of their dates: the records' and the managements' masses, each
    // line's own, and their sums. Every line falls on a day of its own;
    // records and managements of the last record before them take turns,
    // a record first (0) or second (1).
    void linesAcrossParts_data()
    {
        CardFixtures::LongCard::rows();
    }

    void linesAcrossParts()
    {
        QFETCH(int, count);
        QFETCH(int, shift);
        // The period runs from this day to the end of 2014, which is 730 days. With one line a
        // day, that is the most lines a data row may ask for if all are to be printed.
        const QDate first(2013, 1, 1);
        const CardFixtures::LongCard card(count, shift, 632, first, 3);
        QVERIFY(ModuleDatabase::run(card.statements));
        QStringList expected; // "kind|mass" of each line in date order
        // The kind goes in front of the mass because the two take turns by date: a record and a
        // management of equal mass that changed places would otherwise go unnoticed.
        for (const CardFixtures::LongCard::Line &line : card.lines)
            expected.append((line.record ? QStringLiteral("R|") : QStringLiteral("M|")) + card.printed(line.units));

        Document::Values values = {{QStringLiteral("dateFrom"), first},
                                   {QStringLiteral("dateTo"), QDate(2014, 12, 31)},
                                   {QStringLiteral("sum"), true}};
        const Document::PageList pages = WasteCard(false).prepare(values);
        QCOMPARE(pages.size(), 1);
        QStringList rows = tableRows(pages.first().second);
        // One row for each line and one for the sums. A line lost or read twice where two parts
        // meet shows here first.
        QCOMPARE(rows.size(), count + 1);
        // The sum row has to be taken off before the loop, which would otherwise read its cell 1
        // as the mass of one more record.
        const QStringList sums = rows.takeLast().split(QLatin1Char('|'));
        QStringList made;
        for (const QString &row : rows) {
            const QStringList cells = row.split(QLatin1Char('|'));
            // A produced record prints its mass in the first mass column, a
            // management of the holder's own in the fifth.
            if (!cells.at(1).isEmpty())
                made.append(QStringLiteral("R|") + cells.at(1));
            else
                made.append(QStringLiteral("M|") + cells.at(5));
        }
        QCOMPARE(made, expected);
        QCOMPARE(sums.at(0), QStringLiteral("SUMA"));
        QCOMPARE(sums.at(1), card.printed(card.recordSum));
        QCOMPARE(sums.at(5), card.printed(card.managementSum));
    }

    void filters()
    {
        fillRegister();
        // Record 1, record 6 with its transfer, and record 12 get place 2 and region 1. Record 4
        // gets place 1, which is chosen below, but region 2, which is not, so it drops out: a
        // record has to pass both filters.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("INSERT INTO places (id, address, commune, district) VALUES "
                               "(1, 'Polna <1>', 'Radom', 'radomski'), (2, 'Leśna 2', 'Iłża', 'radomski')"),
                QStringLiteral("INSERT INTO regions (id, name) VALUES (1, 'Region A'), (2, 'Region B')"),
                QStringLiteral("UPDATE industrial_wastes SET place_id=2, region_id=1 WHERE id IN (1, 6, 12)"),
                QStringLiteral("UPDATE industrial_wastes SET place_id=1, region_id=2 WHERE id=4"),
        }));
        Document::Values values = year2014();
        values.insert(QStringLiteral("places"), idList({2, 1}));
        values.insert(QStringLiteral("regions"), idList({1}));
        values.insert(QStringLiteral("filters"), true);
        const Document::PageList pages = WasteCard(false).prepare(values);
        QCOMPARE(pages.size(), 2);
        // Place 2 is printed before place 1, so the paragraph is not in the order of the ids. The
        // address "Polna <1>" must be escaped like the holder's name.
        const QStringList after{text("*\n\nMiejsce przeznaczenia: "), text("Leśna 2 Iłża radomski; "),
                                text("Polna <1> Radom radomski; "), text("*\n\nObszar działalności: "),
                                QStringLiteral("Region A; ")};
        for (const auto &page : pages)
            QCOMPARE(textsAfterTables(page.second), after);
        // The record's place and region select it and its managements.
        QCOMPARE(tableRows(pages.at(0).second), lines({R1, M1}));

        // Filters asked for but none chosen: no paragraph.
        values.insert(QStringLiteral("places"), idList({}));
        values.insert(QStringLiteral("regions"), idList({}));
        for (const auto &page : WasteCard(false).prepare(values))
            QVERIFY(textsAfterTables(page.second).isEmpty());

        // Chosen but not asked for: filtered, no paragraph.
        values.insert(QStringLiteral("places"), idList({1}));
        // The regions are still the empty list from above, and an empty list restricts nothing.
        // Only the place counts now, so record 4 of region 2 returns with its managements of 2014,
        // and record 12 has no card.
        values.insert(QStringLiteral("filters"), false);
        const Document::PageList filtered = WasteCard(false).prepare(values);
        QCOMPARE(CardFixtures::captions(filtered), QStringList(QStringLiteral("Dokument 1: 150101")));
        QCOMPARE(tableRows(filtered.first().second), lines({R4, M5, M4, M6}));
    }

    // The numbers in the captions count the cards listed: the solutions are number 2 in the full
    // list and number 1 when chosen alone.
    void wasteFilter()
    {
        fillRegister();
        Document::Values values = year2014();
        values.insert(QStringLiteral("wastes"), idList({9000}));
        QCOMPARE(CardFixtures::captions(WasteCard(false).prepare(values)),
                 QStringList(QStringLiteral("Dokument 1: 010100")));
    }

    // The fixture's earliest line is of 2013-12-20, so 2012 holds none. The list must then be
    // empty; a card without lines is not made.
    void nothingInThePeriod()
    {
        fillRegister();
        Document::Values values = year2014();
        values.insert(QStringLiteral("dateFrom"), QDate(2012, 1, 1));
        values.insert(QStringLiteral("dateTo"), QDate(2012, 12, 31));
        QVERIFY(WasteCard(false).prepare(values).isEmpty());
    }

    // Without dates the period runs from 1 January of the current year to today, which init fixed
    // at 2015-03-15. The record of 2014-12-31 falls one day before it and must not be printed.
    void missingDatesFromTheStartOfTheYear()
    {
        QVERIFY(ModuleDatabase::run({QStringLiteral(
                "INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
                "originWeight) VALUES (1, 632, 5, '2015-02-01', 1), (2, 632, 5, '2014-12-31', 1)")}));
        const Document::PageList pages = WasteCard(false).prepare({});
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().second.contains(QStringLiteral("od 01-01-2015 do 15-03-2015")));
        QCOMPARE(tableRows(pages.first().second).size(), 1);
        // After 2014 the waste's current name.
        QVERIFY(pages.first().second.contains(QStringLiteral("Rodzaj odpadu: Opakowania z papieru i tektury")));
    }

    // Every PCB content is a card of exactly its own lines, NULL first; the
    // waste's name follows the year of the earliest line.
    void cardPerPcbContent()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("UPDATE wastes SET oldName='Papier dawny' WHERE id=632"),
                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                               "originDate, originWeight, pcb) VALUES "
                               "(1, 632, 5, '2015-01-10', 4, 1), (2, 632, 5, '2015-01-11', 3, 0.5), "
                               "(3, 632, 5, '2015-01-12', 2, 0), (4, 632, 5, '2015-01-13', 1, NULL), "
                               "(5, 632, 5, '2014-12-20', 5, 0.5)"),
                QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                               "industrialWasteManagementType_id, date, weight) VALUES "
                               "(1, 2, 13, '2015-01-20', 0.5)"),
        }));
        Document::Values values = {{QStringLiteral("dateFrom"), QDate(2014, 12, 1)},
                                   {QStringLiteral("dateTo"), QDate(2015, 1, 31)}};
        const QStringList expectedCaptions = {
                QStringLiteral("Dokument 1: 150101"), QStringLiteral("Dokument 2: 150101"),
                QStringLiteral("Dokument 3: 150101"), QStringLiteral("Dokument 4: 150101")};
        // The management has no content of its own and goes on the card of its record: management
        // 1 belongs to record 2, so its 0,500 stands with 0.5 after the records of 5,000 and
        // 3,000.
        const QList<QStringList> masses = {{"1,000"}, {"2,000"}, {"5,000", "3,000", "0,500"}, {"4,000"}};
        // NULL and 0 are different contents with a card each; the first prints nothing and the
        // second 0,00%.
        const QStringList contents = {QString(), "0,00%", "0,50%", "1,00%"};
        // The third card alone has a line of 2014, record 5 of 20 December, so it takes the old
        // name for all its lines, those of 2015 included.
        const QStringList names = {"Opakowania z papieru i tektury", "Opakowania z papieru i tektury",
                                   "Papier dawny", "Opakowania z papieru i tektury"};

        // The same with an eight-column table that another card made first.
        for (const bool foreignTable : {false, true}) {
            if (foreignTable) {
                // The card must replace or avoid a table of its working name that has other
                // columns, instead of writing into it.
                QVERIFY(ModuleDatabase::run({QStringLiteral(
                        "CREATE TEMP TABLE IF NOT EXISTS 't__waste_card' ('user_id' INTEGER,"
                        "'waste_id' INTEGER,'pcb' REAL,'iw_id' INTEGER,'iwm_id' INTEGER,"
                        "'index_a' INTEGER,'index_b' DATE,'date' DATE)")}));
            }
            const Document::PageList pages = WasteCard(false).prepare(values);
            QCOMPARE(CardFixtures::captions(pages), expectedCaptions);
            // The comparison of the captions above has already settled that there are four pages,
            // so the index stays within the lists of expected values.
            for (int i = 0; i < pages.size(); ++i) {
                QStringList printed;
                for (const QString &row : tableRows(pages.at(i).second)) {
                    const QStringList cells = row.split(QLatin1Char('|'));
                    printed.append(cells.at(1).isEmpty() ? cells.at(5) : cells.at(1));
                }
                QCOMPARE(printed, masses.at(i));
                const QStringList pageLines = CellTexts::lines(pages.at(i).second);
                QVERIFY(pageLines.contains(text("Procentowa zawartość PCB w odpadzie: ") + contents.at(i)));
                QVERIFY(pageLines.contains(text("Rodzaj odpadu: ") + names.at(i)));
            }
            // IF NOT EXISTS would keep the table of the first pass, so it has to go before the
            // second can make its own. The first pass creates no table here, so the drop also
            // relies on the card leaving its own behind.
            QVERIFY(ModuleDatabase::run({QStringLiteral("DROP TABLE t__waste_card")}));
        }
    }

    // The setting is written before the page is asked for its groups.
    void firstInBothArchiveGroups()
    {
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
        Documents page;
        const QHash<QString, QList<Document *>> groups = page.templates();
        // A group that does not exist gives an empty list, and value(0) of an empty list a null
        // pointer. The cast passes null on, and it also gives null for a document of another
        // class, so the one check below covers all three cases.
        const auto *documents = dynamic_cast<WasteCard *>(
                groups.value(QStringLiteral("A. Archiwalne dokumenty ewidencyjne (do 31.12.2014)")).value(0));
        const auto *templates = dynamic_cast<WasteCard *>(
                groups.value(QStringLiteral("A. Archiwalne szablony (do 31.12.2014)")).value(0));
        QVERIFY(documents && templates);
        QCOMPARE(documents->formGroups(), WasteForm::Wastes | WasteForm::Period | WasteForm::Options
                 | WasteForm::SumOption | WasteForm::Regions | WasteForm::Places | WasteForm::FiltersOption);
        // The template is a blank card, so its form offers no choices at all.
        QVERIFY(!templates->formGroups());
        // The documents belong to the caller here and are deleted group by group, so no document
        // may stand in two groups.
        for (const QList<Document *> &group : groups)
            qDeleteAll(group);
    }

    // With no row in users the person's cell holds the single blank.
    void withoutHolder()
    {
        // The register is not filled, so this record is the only line. Its remark has to come out
        // with its "<", ">" and "&" as typed.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM users"),
                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                               "originDate, originWeight, extraA) VALUES "
                               "(1, 632, 2, '2014-05-10', 1, '<pilne> & ważne')"),
        }));
        const Document::PageList pages = WasteCard(false).prepare(year2014());
        QCOMPARE(tableRows(pages.first().second),
                 QStringList(text("Maj|||1,000|<pilne> & ważne|||||| ")));
    }

    // The cards of the period's lowest waste are listed first from that
    // waste's own lines, then the others from the whole period's: the list
    // is the one made of each waste on its own, in the order of the wastes'
    // ids, and the start the first card offers while the list is read is its
    // first sheet. A waste of an id below the others' comes first, or,
    // outside the period, not at all; a line of no waste comes before every
    // waste, and the period is then read in one part.
    void firstCardsListedFirst_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QVariantHash>("values");

        QVariantHash all = year2014();
        // With the sums on, the comparisons also cover the sum row, which must add the lines of
        // its own card only.
        all.insert(QStringLiteral("sum"), true);
        const auto record = [](int id, int waste, const char *date) {
            return QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                                  "originDate, originWeight, user_id) VALUES (%1, %2, 5, '%3', 4, 1)")
                    .arg(id).arg(waste).arg(QLatin1String(date));
        };
        const auto management = [](int id, int record, const char *date) {
            return QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                                  "industrialWasteManagementType_id, date, weight, neutralizationMethod_id) "
                                  "VALUES (%1, %2, 3, '%3', 1, 902)")
                    .arg(id).arg(record).arg(QLatin1String(date));
        };
        QTest::newRow("register") << QStringList() << all;
        QVariantHash second = all;
        second.insert(QStringLiteral("wastes"), idList({Solutions}));
        QTest::newRow("the second waste") << QStringList() << second;
        QVariantHash places = all;
        places.insert(QStringLiteral("places"), idList({2, 1}));
        places.insert(QStringLiteral("regions"), idList({1}));
        places.insert(QStringLiteral("filters"), true);
        QTest::newRow("places and regions") << QStringList{
                QStringLiteral("INSERT INTO places (id, address, commune, district) VALUES "
                               "(1, 'Polna 1', 'Radom', 'radomski'), (2, 'Leśna 2', 'Iłża', 'radomski')"),
                QStringLiteral("INSERT INTO regions (id, name) VALUES (1, 'Region A')"),
                QStringLiteral("UPDATE industrial_wastes SET place_id=2, region_id=1 WHERE id IN (1, 3, 5, 12)")}
                                            << places;
        // This splits the paper into three cards, in the order NULL, 0 and 0.5, so the first waste
        // alone gives several cards.
        QTest::newRow("PCB contents") << QStringList{
                QStringLiteral("UPDATE industrial_wastes SET pcb=0.5 WHERE id IN (2, 3)"),
                QStringLiteral("UPDATE industrial_wastes SET pcb=0 WHERE id=4")} << all;
        // No paper record is left without a content, so the list cannot begin with a NULL card and
        // starts with that of 0.5.
        QTest::newRow("a PCB content on every line of the first waste") << QStringList{
                QStringLiteral("UPDATE industrial_wastes SET pcb=0.5 WHERE waste_id=632 AND id<>5"),
                QStringLiteral("UPDATE industrial_wastes SET pcb=1 WHERE id=5")} << all;
        QTest::newRow("a waste of a lower id")
                << QStringList{record(20, LowerWaste, "2014-03-10"), management(20, 20, "2014-03-12")} << all;
        // The record is of 2013 and only its management falls in the period. A search for the
        // lowest waste among the dates of records alone would miss 631 and start with the paper.
        QTest::newRow("a waste of a lower id, by its management alone")
                << QStringList{record(20, LowerWaste, "2013-06-01"), management(20, 20, "2014-02-11")} << all;
        QTest::newRow("a waste of a lower id outside the period")
                << QStringList{record(20, LowerWaste, "2013-06-01")} << all;
        // The paper lies between the two chosen ids and has lines in the period, but must not be
        // listed.
        QVariantHash lowerChosen = all;
        lowerChosen.insert(QStringLiteral("wastes"), idList({LowerWaste, Solutions}));
        QTest::newRow("a waste of a lower id and the second chosen")
                << QStringList{record(20, LowerWaste, "2014-03-10")} << lowerChosen;
        QTest::newRow("a line of no waste")
                << QStringList{QStringLiteral("UPDATE industrial_wastes SET waste_id=NULL WHERE id=2")} << all;
        // Waste 0 (none, as the archive layout stores it) is the lowest waste.
        QTest::newRow("a line of waste 0")
                << QStringList{QStringLiteral("UPDATE industrial_wastes SET waste_id=0 WHERE id=2")} << all;
        // As with 631 above, only the management's date brings waste 0 into the period.
        QTest::newRow("a waste 0 record of a management alone in the period")
                << QStringList{record(20, 0, "2013-06-01"), management(20, 20, "2014-02-11")} << all;
        QTest::newRow("nothing in the period")
                << QStringList() << QVariantHash{{QStringLiteral("dateFrom"), QDate(2012, 1, 1)},
                                                 {QStringLiteral("dateTo"), QDate(2012, 12, 31)}};
    }

    void firstCardsListedFirst()
    {
        QFETCH(QStringList, statements);
        QFETCH(QVariantHash, values);
        fillRegister();
        // The statements come after the register because several of them update its rows.
        QVERIFY(ModuleDatabase::run(statements));
        // Without a "wastes" value this is an empty list, which stands for all wastes.
        const QList<int> chosen = values.value(QStringLiteral("wastes")).value<QList<int>>();
        // A line of no waste makes a card of its own, which comes first.
        QSqlQuery none;
        QVERIFY(none.exec(QStringLiteral("SELECT COUNT(*) FROM industrial_wastes WHERE waste_id IS NULL")));
        QVERIFY(none.next());
        const bool ofNoWaste = none.value(0).toInt() > 0;
        // Ends the SELECT, of which only one row was fetched, so that no open statement stands in
        // the way of the DROP INDEX below.
        none.finish();
        QVERIFY(none.exec(QStringLiteral("SELECT COUNT(*) FROM industrial_wastes WHERE waste_id=0")));
        QVERIFY(none.next());
        const bool ofWasteZero = none.value(0).toInt() > 0;
        none.finish();
        QHash<bool, QStringList> listed;
        for (const bool byMonth : {false, true}) {
            setByMonth(byMonth);
            const QString where = QStringLiteral("by month %1").arg(byMonth);
            WasteCard card(false);
            const PageEntries pages = card.entries(values);
            QStringList made;
            for (int row = 0; row < pages.size(); ++row) {
                QVERIFY2(pages.isTyped(row), qPrintable(where));
                made.append(pages.caption(row));
                made.append(pages.markup(row));
            }
            // Stored before the jump for lines of no waste, so that their list too is compared
            // with the reading in one part.
            listed.insert(byMonth, made);
            // An empty list has no first sheet to compare; the row of 2012 ends up here.
            if (!pages.isEmpty()) {
                QString why;
                QVERIFY2(ListStart::givesFirstSheet(card, values, Sheet, &why),
                         qPrintable(where + QLatin1String(": ") + why));
            }
            // The filter takes ids, and no id selects the NULL waste, so its card cannot be made
            // on its own.
            if (ofNoWaste)
                continue;
            // Each waste's cards made on its own, in the order of the ids.
            QStringList expected;
            int number = 0;
            // The wastes are in ascending order of id, as the list must be. One without lines in
            // the period gives no pages and so uses up no number.
            for (const int waste : {0, LowerWaste, Paper, Solutions}) {
                if ((waste == 0 && !ofWasteZero) || (!chosen.isEmpty() && !chosen.contains(waste)))
                    continue;
                Document::Values one = values;
                one.insert(QStringLiteral("wastes"), idList({waste}));
                const PageEntries own = card.entries(one);
                for (int row = 0; row < own.size(); ++row) {
                    // Each list of one waste numbers its cards from 1, so the number is replaced
                    // by the running one and only the text after the first ": " is kept. "Dokument
                    // 1: 010100" of the solutions alone becomes "Dokument 2: 010100" after one
                    // paper card.
                    expected.append(QStringLiteral("Dokument %1: ").arg(++number)
                                    + own.caption(row).section(QStringLiteral(": "), 1));
                    expected.append(own.markup(row));
                }
            }
            QVERIFY2(made == expected, qPrintable(where));
        }
        // Without the index of the wastes the period is read in one part,
        // with no failure met: the same cards.
        QVERIFY(ModuleDatabase::run({QStringLiteral("DROP INDEX i__industrial_wastes__waste_id")}));
        // Counted after the index is dropped, so that only failures met while the lists are made
        // can change it.
        const quint64 failures = DatabaseErrors::count();
        for (const bool byMonth : {false, true}) {
            setByMonth(byMonth);
            WasteCard card(false);
            const PageEntries whole = card.entries(values);
            QStringList made;
            for (int row = 0; row < whole.size(); ++row) {
                made.append(whole.caption(row));
                made.append(whole.markup(row));
            }
            QVERIFY2(made == listed.value(byMonth), qPrintable(QStringLiteral("by month %1").arg(byMonth)));
        }
        // The card has to find out that the index is gone without running a query that fails,
        // since such a failure would raise the count even if the cards came out the same.
        QCOMPARE(DatabaseErrors::count(), failures);
    }

private:
    // Both are set by init and released by cleanup, so they are null between two tests.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_ArchiveWasteCard)
#include "tst_archivewastecard.moc"
