/*
 * Runs the 2015, 2019 and 2020 waste cards over a small register written in SQL and compares the
 * captions and markup they give with expected rows, sums, headings and texts. init() renews the
 * database, resets the user's flags and fixes the day at 15 March 2025, which is also where a
 * period without an end date stops. A test then adds its rows, sets flags, and calls prepare() or
 * entries() with values built on period(). The helpers at the top take the returned markup apart
 * into cells, so rows and flags must be in place before a card is asked for its pages.
 */
#include "wastecards/WasteCard2015.h"
#include "wastecards/WasteCard2019.h"
#include "wastecards/WasteCard2020.h"
#include "frame/SourceText.h"

#include "CardLayout.h"
#include "RecordRows.h"
#include "testing/CardFixtures.h"
#include "testing/TextsAfterTables.h"

#include "FixedToday.h"
#include "Session.h"
#include "Settings.h"
#include "UserSettings.h"

#include "CellForms.h"
#include "DatabaseErrors.h"
#include "ListStart.h"
#include "MarkupCells.h"
#include "ModuleDatabase.h"
#include "PageEntries.h"
#include "TestMain.h"

#include <QHash>
#include <QRegularExpression>

#include <memory>

namespace {

using Rows = QList<QStringList>;

// The cells of the data rows of a card's table of masses, in order.
Rows dataRows(const QString &markup)
{
    return recordRows(markup);
}

// The cells after the cell of the label in the first row of the page's
// tables that holds it, as CellForms reads them.
QStringList cellsAfter(const QString &markup, const QString &label)
{
    // The label must be the whole text of a cell, and the search ends at the first row that has
    // it. When no row does, the list is empty; callers that read it with value(0) then get an
    // empty string and a failed comparison instead of an index out of range.
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        for (const MarkupCells::Row &row : table) {
            for (int cell = 0; cell < row.cells.size(); ++cell) {
                if (row.cells.at(cell).text == label)
                    return CellForms::forms(row).mid(cell + 1);
            }
        }
    }
    return QStringList();
}

// The value beside the label in the address table of the title.
QString addressValue(const QString &markup, const QString &title, const char *label)
{
    // Two tables on a page can share a label such as "Nr domu", so the table is picked first, by
    // the text of its very first cell. value(0) lets a table without rows or cells pass as one
    // with another title. The loop stops one short of the last cell because a label there has no
    // neighbour. The text returned at the end names the label, so a failed comparison shows which
    // one was not found.
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        if (table.value(0).cells.value(0).text != title)
            continue;
        for (const MarkupCells::Row &row : table) {
            for (int cell = 0; cell + 1 < row.cells.size(); ++cell) {
                if (row.cells.at(cell).text == text(label))
                    return row.cells.at(cell + 1).text;
            }
        }
    }
    return QStringLiteral("no %1").arg(text(label));
}

// The ticked check boxes of the page's tables.
int ticked(const QString &markup)
{
    // A cell can hold several boxes, so the ticks are counted per box and not per cell.
    int count = 0;
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        for (const MarkupCells::Row &row : table) {
            for (const MarkupCells::Cell &cell : row.cells)
                count += int(cell.checks.count(true));
        }
    }
    return count;
}

// A row of thirteen cells from the non-empty ones given by column (1 to 13).
QStringList cells(const QList<QPair<int, QString>> &filled)
{
    // Columns count from 1 as on the printed card while the list counts from 0: {6, "0,750"} lands
    // at index 5. A column outside 1 to 13 would index past the list. Cells not named stay empty
    // and must be empty on the card too, since whole rows are compared.
    QStringList row(13);
    for (const auto &cell : filled)
        row[cell.first - 1] = cell.second;
    return row;
}

// A page is a pair: the caption first, the markup second.
QStringList captions(const Document::PageList &pages)
{
    QStringList result;
    for (const auto &page : pages)
        result.append(page.first);
    return result;
}

// The parameter values of a form with the default period choice.
Document::Values period(const QDate &from = QDate(), const QDate &to = QDate())
{
    // A null date stands for an empty date field, and an empty list for a filter that is not used.
    // Tests insert over these keys to change one value, so "sum", "filters" and "showDates", which
    // are absent here, count as off until a test adds them.
    return {{QStringLiteral("dateFrom"), from},
            {QStringLiteral("dateTo"), to},
            {QStringLiteral("dsel2"), true},
            {QStringLiteral("wastes"), QVariant::fromValue(QList<int>())},
            {QStringLiteral("places"), QVariant::fromValue(QList<int>())},
            {QStringLiteral("regions"), QVariant::fromValue(QList<int>())},
            {QStringLiteral("quarterValueA"), QString()}};
}

// An INSERT of the given columns and values, followed by further ones
// written as ", column, column|, value, value".
QString insert(const char *table, const char *columns, const QString &values, const char *more)
{
    // The bar splits the extra text into columns and values. For example ", pcb|, 0.5" adds ",
    // pcb" behind the column list and ", 0.5" behind the values; an empty text adds nothing to
    // either. Both halves start with their own comma, and a value must not contain a bar, as the
    // text behind it would be cut off.
    const QString further = QString::fromUtf8(more);
    return QStringLiteral("INSERT INTO %1 (%2%3) VALUES (%4%5)")
            .arg(QLatin1String(table), QLatin1String(columns), further.section(QLatin1Char('|'), 0, 0),
                 values, further.section(QLatin1Char('|'), 1, 1));
}

// A register record of the first holder: id, waste, operation type, date and mass.
QString record(int id, int waste, const char *type, const char *date, const char *weight,
               const char *more = "")
{
    // Type and mass are passed as text and go into the statement without quotes, so "NULL" makes a
    // real null and "0.0004" is stored as it is spelled. Only the date is quoted. The holder is
    // fixed at user 1; a test that needs another holder updates user_id afterwards.
    return insert("industrial_wastes",
                  "id, waste_id, industrialWasteOperationType_id, originDate, originWeight, user_id",
                  QStringLiteral("%1, %2, %3, '%4', %5, 1")
                          .arg(QString::number(id), QString::number(waste), QLatin1String(type),
                               QLatin1String(date), QLatin1String(weight)),
                  more);
}

// A management of a record: id, record, kind, date and mass.
QString management(int id, int record, const char *kind, const char *date, const char *weight,
                   const char *more = "")
{
    // The second number is the id of the register record, which supplies the waste and the holder;
    // a management row has neither. Kind and mass may be "NULL" here as well.
    return insert("industrial_waste_managements",
                  "id, industrialWaste_id, industrialWasteManagementType_id, date, weight",
                  QStringLiteral("%1, %2, %3, '%4', %5")
                          .arg(QString::number(id), QString::number(record), QLatin1String(kind),
                               QLatin1String(date), QLatin1String(weight)),
                  more);
}

// Ordered by id the wastes run 631, 632, 9000, but 010100, the code of 9000, sorts before 150101,
// the code of 632. A list ordered by code would therefore differ from the one the tests expect.
const int Paper = 632;      // 150101, the lower id
const int Solutions = 9000; // 010100, the higher id
const int LowerWaste = 631;  // below both, in the register only where a row puts it
// A landscape sheet, in device units.
const QSize Sheet(1123, 794);

} // namespace

class tst_WasteCards : public QObject
{
    Q_OBJECT

private:
    void setFlag(const char *key, bool on)
    {
        // The name must be the one init() gives the session, or the flag would be set for a user
        // other than the one the cards are made for.
        UserSettings(QStringLiteral("user_1")).setFlag(key, on);
    }

    // Two wastes whose ids run against their codes, a holder, and the
    // register of the first quarter of 2025 with its managements.
    void fillRegister()
    {
        // The dates are chosen around the period of 1 January to 15 March 2025, which empty date
        // fields give. Record 10 is dated before it but its management falls inside; management
        // 10, of 20 March, is after its end and so has no line. Statements run in this order, so
        // the waste 9000 and the neutralization methods exist before the rows that refer to them.
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO wastes (id, code, name, oldName) VALUES (9000, '010100', "
                     "'Roztwory', 'Roztwory dawne')"),
                text("UPDATE users SET baseName='Firma <Eko> & syn', baseNumber1='000012345', "
                     "baseNip='5250001009', baseRegon='012345678', baseProvince='mazowieckie', "
                     "baseCommune='Radom', baseCity='Radom', basePhone='481234567', "
                     "personEmail='biuro@eko.pl', baseStreet='Lipowa', baseLocaleNumberA='5', "
                     "baseLocaleNumberB='2', baseCode='26-600', placeProvince='łódzkie', "
                     "placeCommune='Łódź', placeCity='Łódź', placePhone='421111111', "
                     "placeStreet='Polna', placeLocaleNumberB='12', placeLocaleNumberA='3', "
                     "placeCode='90-001', personFirstName='Anna', personSecondName='Nowak', "
                     "baseProduction=1, basePicking=0, baseRecycling=1, baseDisposal=0, "
                     "baseCommunal=0 WHERE id=1"),
                // Accepted, with a card number and every note.
                record(1, Paper, "2", "2025-01-10", "0.75",
                       ", numberA, numberB, extraA, extraB, extraC|, 12, '2019', 'Zakład B', 1, 1"),
                // Produced: from a landfill, in an installation, outside one (1 and none).
                record(2, Paper, "5", "2025-01-20", "2.5",
                       ", originDumping, installationWhichProducesWastes_id|, 1, 2"),
                record(3, Paper, "5", "2025-02-05", "2", ", installationWhichProducesWastes_id|, 2"),
                record(4, Paper, "5", "2025-02-06", "1.5", ", installationWhichProducesWastes_id|, 1"),
                record(5, Paper, "5", "2025-02-07", "0.0004"),
                // Taken from storage: no row of its own, its managements have theirs.
                record(6, Paper, "6", "2025-01-05", "9"),
                management(1, 6, "1", "2025-01-25", "0.5",
                           ", otherNumberA, otherNumberB, extraA|, 7, '', 'Oddział Radom'"),
                record(7, Paper, "11", "2025-03-01", "5"),
                // A template and a record of no type give nothing, managements neither.
                record(8, Paper, "5", "2025-02-01", "8", ", template|, 1"),
                management(2, 8, "1", "2025-02-02", "8"),
                record(9, Paper, "NULL", "2025-02-01", "8"),
                management(3, 9, "1", "2025-02-02", "8"),
                // Produced before the period, disposed of inside it.
                record(10, Paper, "5", "2024-12-20", "1"),
                text("INSERT INTO neutralization_methods (id, name) VALUES (900, 'R3'), (901, 'R13'), "
                     "(902, 'D10')"),
                management(4, 10, "3", "2025-01-15", "0.25",
                           ", neutralizationMethod_id, extraD|, 902, 1"),
                management(5, 3, "4", "2025-02-10", "1",
                           ", neutralizationMethod_id, otherNumberA, otherNumberB, extraD, extraE, extraF"
                           "|, 900, 3, '2025', 1, 1, 1"),
                management(6, 4, "7", "2025-02-20", "2", ", neutralizationMethod_id|, 901"),
                management(7, 5, "13", "2025-02-21", "1", ", neutralizationMethod_id|, 900"),
                management(8, 5, "NULL", "2025-02-22", "0.1"),
                management(9, 7, "1", "2025-03-02", "NULL"),
                management(10, 7, "1", "2025-03-20", "4"),
                // Metal accepted: the mass only, never a card number.
                record(11, Solutions, "8", "2025-01-02", "1",
                       ", numberA, extraC|, 5, 1"),
        }));
    }

    // The rows of the first card of the register above, 2015 layout.
    static Rows paperRows()
    {
        // Thirteen lines in the order of their dates. Column 6 takes the accepted mass, 5 the
        // landfill one, 2 and 3 production in and outside an installation, 4 the record of type
        // 11, 8 managed masses and 11 masses of kind 1. Record 5's 0.0004 prints as 0,001 in three
        // decimals instead of vanishing. The management of kind 13 has method 900, yet column 9
        // stays empty. The last row is management 9, whose null mass leaves an empty cell but
        // still makes a line.
        const QString anna = QStringLiteral("Anna Nowak");
        return {
            cells({{1, text("Styczeń")}, {6, "0,750"},
                   {7, text("12/2019\nZakład B\nPrzywóz do RP\nPrzyjęcie od os. fiz.")}, {13, anna}}),
            cells({{1, text("Styczeń")}, {8, "0,250"}, {9, "D10"}, {13, anna}}),
            cells({{1, text("Styczeń")}, {5, "2,500"}, {13, anna}}),
            cells({{1, text("Styczeń")}, {11, "0,500"}, {12, text("7\nOddział Radom")}, {13, anna}}),
            cells({{1, "Luty"}, {2, "2,000"}, {13, anna}}),
            cells({{1, "Luty"}, {3, "1,500"}, {13, anna}}),
            cells({{1, "Luty"}, {3, "0,001"}, {13, anna}}),
            cells({{1, "Luty"}, {8, "1,000"}, {9, "R3"}, {10, "Rec\nWtn\nPpu"}, {12, "3/2025"}, {13, anna}}),
            cells({{1, "Luty"}, {8, "2,000"}, {9, "R13"}, {13, anna}}),
            cells({{1, "Luty"}, {8, "1,000"}, {13, anna}}),
            cells({{1, "Luty"}, {8, "0,100"}, {13, anna}}),
            cells({{1, "Marzec"}, {4, "5,000"}, {13, anna}}),
            cells({{1, "Marzec"}, {13, anna}}),
        };
    }

private slots:
    void init()
    {
        // The flags are set back here because cleanup() leaves them alone and several tests end
        // with one turned on. Without this a row order or a hidden line would carry over into the
        // next test.
        QVERIFY(ModuleDatabase::renew(m_database));
        Session::instance().setUser(QStringLiteral("user_1"));
        setFlag(UserSettings::WasteCardAlternative, false);
        setFlag(UserSettings::WasteCardAlternativeStorage, false);
        setFlag(UserSettings::RangeAlternative, false);
        // The day decides what the expected rows contain: a period left open ends on it, so a day
        // of 20 March or later would bring management 10 of the register into the paper card.
        m_today.reset(new FixedToday(QDate(2025, 3, 15)));
    }

    void cleanup()
    {
        m_today.reset();
        m_database.reset();
    }

    void periods_data()
    {
        // The expected texts are worked out from the fixed day of 15 March 2025. A choice is the
        // key of the radio value that is turned on; "dsel2" is the one period() turns on by
        // default.
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("printed");

        // With both fields empty the period runs from 1 January of the current year up to the
        // fixed day.
        QTest::newRow("empty fields, from the start of the year")
                << QDate() << QDate() << "dsel2" << "od 01-01-2025 do 15-03-2025";
        // This choice ignores the entered dates of 2020 and takes the whole of February 2025, the
        // month before the fixed day.
        QTest::newRow("previous month replaces entered dates")
                << QDate(2020, 1, 1) << QDate(2020, 12, 31) << "dsel4" << "od 01-02-2025 do 28-02-2025";
        // Here entered dates win over the choice, in contrast to the previous month above; the
        // next row shows that the same choice fills in 2024 only when both fields are empty.
        QTest::newRow("previous year keeps entered dates")
                << QDate(2025, 2, 1) << QDate(2025, 3, 10) << "dsel1" << "od 01-02-2025 do 10-03-2025";
        QTest::newRow("previous year fills empty fields")
                << QDate() << QDate() << "dsel1" << "od 01-01-2024 do 31-12-2024";
        // A start after the end is put right by exchanging the two, so 10 March to 1 February
        // prints as 1 February to 10 March.
        QTest::newRow("swapped dates")
                << QDate(2025, 3, 10) << QDate(2025, 2, 1) << "dsel2" << "od 01-02-2025 do 10-03-2025";
        // The start of the month, 1 March, would lie after the entered end of 20 February. The
        // missing start is expected at 1 January instead, as it is for the default choice.
        QTest::newRow("month to date with only an end date")
                << QDate() << QDate(2025, 2, 20) << "dsel3" << "od 01-01-2025 do 20-02-2025";
        QTest::newRow("month to date with empty fields")
                << QDate() << QDate() << "dsel3" << "od 01-03-2025 do 15-03-2025";
        // A missing end is filled with the fixed day, whatever start was entered.
        QTest::newRow("only a start date")
                << QDate(2025, 2, 1) << QDate() << "dsel2" << "od 01-02-2025 do 15-03-2025";
    }

    void periods()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, choice);
        QFETCH(QString, printed);
        // One record or more falls inside the period of every row of data, since a period without
        // lines gives no page whose text could be read. For the year 2024 it is the record of 1
        // January, so the first day of a period has to count as inside it.
        QVERIFY(ModuleDatabase::run({record(1, Paper, "5", "2024-01-01", "1"),
                                     record(2, Paper, "5", "2025-02-10", "1"),
                                     record(3, Paper, "5", "2025-03-05", "1")}));
        Document::Values values = period(from, to);
        // The default choice is turned off before the wanted one is turned on. In the other order
        // a row that tests "dsel2" itself would end with no choice at all.
        values.insert(QStringLiteral("dsel2"), false);
        values.insert(choice, true);
        values.insert(QStringLiteral("showDates"), true);
        const Document::PageList pages = WasteCard2015(false).prepare(values);
        QCOMPARE(pages.size(), 1);
        // The dates stand behind the tables as two separate texts, heading and period, and only
        // because "showDates" was added above.
        QCOMPARE(textsAfterTables(pages.first().second),
                 QStringList({text("*\n\nWybrany przedział dat: "), printed}));
    }

    void register2015()
    {
        fillRegister();
        Document::Values values = period();
        values.insert(QStringLiteral("sum"), true);
        values.insert(QStringLiteral("quarterValueA"), QStringLiteral("12"));
        const Document::PageList pages = WasteCard2015(false).prepare(values);
        // Waste 632 comes before 9000, so 150101 is the first card although 010100 is the lower
        // code.
        QCOMPARE(captions(pages), QStringList({QStringLiteral("Dokument 1: 150101"),
                                               QStringLiteral("Dokument 2: 010100")}));

        const QString paper = pages.at(0).second;
        Rows expected = paperRows();
        // Column 8 adds the five managed masses: 0.25 + 1 + 2 + 1 + 0.1 = 4.35. Column 3 has 1.5
        // and 0.0004, printed as 1,501. The 0.5 in column 11 is kept apart from column 8, and the
        // line without a mass adds nothing.
        expected.append(cells({{1, "SUMA"}, {2, "2,000"}, {3, "1,501"}, {4, "5,000"}, {5, "2,500"},
                               {6, "0,750"}, {8, "4,350"}, {11, "0,500"}}));
        QCOMPARE(dataRows(paper), expected);
        // The card number joins the entered 12, the waste code and the year. The part behind the
        // bar comes from CellForms and describes the cell's form, here its width, so a changed
        // width fails as well as a changed text.
        QCOMPARE(cellsAfter(paper, QStringLiteral("Nr karty")).value(0), QStringLiteral("12/150101/2025|10%"));
        QVERIFY(CellTexts::all(paper).contains(text("Opakowania z papieru i tektury")));
        QVERIFY(CellTexts::all(paper).contains(QStringLiteral("Firma <Eko> & syn")));
        QCOMPARE(cellsAfter(paper, QStringLiteral("REGON")).value(0), QStringLiteral("012345678|16%"));
        // The place of business keeps house and flat the other way round.
        QCOMPARE(addressValue(paper, text("Adres posiadacza odpadów"), "Nr domu"), QStringLiteral("5"));
        // For the base address the house number is in baseLocaleNumberA (5), for the place in
        // placeLocaleNumberB (12). Reading both from the A column would print 3 here.
        QCOMPARE(addressValue(paper, text("Miejsce prowadzenia działalności"), "Nr domu"), QStringLiteral("12"));
        QCOMPARE(paper.count(QStringLiteral("biuro@eko.pl")), 2);
        // The two ticks are the holder's baseProduction and baseRecycling; the other three
        // activities are 0 in the register.
        QCOMPARE(ticked(paper), 2);
        // Neither filters nor dates were asked for, so nothing may follow the last table.
        QVERIFY(paper.endsWith(QStringLiteral("</tr></table>")));

        Rows solutions = dataRows(pages.at(1).second);
        // One line and the sum. Record 11 has a number and a note in the database, but the
        // expected row carries only its mass, in column 6.
        QCOMPARE(solutions.size(), 2);
        QCOMPARE(solutions.first(), cells({{1, text("Styczeń")}, {6, "1,000"}, {13, "Anna Nowak"}}));
    }

    void register2020()
    {
        fillRegister();
        Document::Values values = period();
        values.insert(QStringLiteral("sum"), true);
        // Choosing the paper alone leaves out the solutions, so the one card is Dokument 1.
        values.insert(QStringLiteral("wastes"), QVariant::fromValue(QList<int>{Paper}));
        const Document::PageList pages = WasteCard2020(false).prepare(values);
        QCOMPARE(captions(pages), QStringList(QStringLiteral("Dokument 1: 150101")));
        const Rows rows = dataRows(pages.first().second);
        // Thirteen lines and the sum row, the same lines as on the 2015 layout.
        QCOMPARE(rows.size(), 14);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("10-01-2025"));
        QCOMPARE(rows.at(0).at(5), QStringLiteral("0,7500"));
        // This layout prints full dates and four decimals, so 0.0004 shows as itself and the sum
        // of column 3 is 1,5004 where the 2015 layout gives 1,501.
        QCOMPARE(rows.at(6), cells({{1, "07-02-2025"}, {3, "0,0004"}, {13, "Anna Nowak"}}));
        QCOMPARE(rows.last(), cells({{1, "SUMA"}, {2, "2,0000"}, {3, "1,5004"}, {4, "5,0000"},
                                     {5, "2,5000"}, {6, "0,7500"}, {8, "4,3500"}, {11, "0,5000"}}));
        // No card number unless the user gives one; REGON only on the oldest layout.
        QCOMPARE(cellsAfter(pages.first().second, QStringLiteral("Nr karty")).value(0), QStringLiteral("|10%"));
        QCOMPARE(MarkupCells::tables(pages.first().second).value(0).value(0).cells.value(2).paragraphs, 0);
        QVERIFY(!pages.first().second.contains(QStringLiteral("012345678")));
    }

    void withoutSum()
    {
        fillRegister();
        const Document::PageList pages = WasteCard2019(false).prepare(period());
        // The 2019 layout shares month names and three decimals with the 2015 one, so the same
        // expected rows serve for both. "sum" is absent from the values, and the word SUMA must
        // then be absent from the whole page.
        QCOMPARE(dataRows(pages.first().second), paperRows());
        QVERIFY(!pages.first().second.contains(QStringLiteral("SUMA")));
    }

    // A card of many lines, read in parts, prints each line once, in the
    // order of their dates: each line's date and own mass, the records'
    // produced, the managements' managed, and their sums. Every line falls
    // on a day of its own; records and managements of the last record
    // before them take turns, a record first (0) or second (1).
    void linesAcrossParts_data()
    {
        CardFixtures::LongCard::rows();
    }

    void linesAcrossParts()
    {
        QFETCH(int, count);
        QFETCH(int, shift);
        const QDate first(2024, 1, 1);
        // The fixture gives three things that belong together: the statements to run, the lines
        // they must lead to and the sums. The 4 matches the four decimals of the 2020 layout used
        // below.
        const CardFixtures::LongCard card(count, shift, Paper, first, 4);
        QVERIFY(ModuleDatabase::run(card.statements));
        Rows expected;
        // Each expected line is cut down to date, kind and mass. The letters R and M keep a record
        // from passing as a management with the same day and mass.
        for (const CardFixtures::LongCard::Line &line : card.lines)
            expected.append({line.day.toString(QStringLiteral("dd-MM-yyyy")),
                             line.record ? QStringLiteral("R") : QStringLiteral("M"), card.printed(line.units)});

        // The period covers both 2024 and 2025, 731 days, because every line takes a day of its
        // own and a long card needs many of them.
        Document::Values values = period(first, QDate(2025, 12, 31));
        values.insert(QStringLiteral("sum"), true);
        const Document::PageList pages = WasteCard2020(false).prepare(values);
        QCOMPARE(pages.size(), 1);
        Rows rows = dataRows(pages.first().second);
        // The size is checked before takeLast(), which needs a row to take. The one row beyond the
        // lines is the sum; once it is off, the rest can be compared line by line.
        QCOMPARE(rows.size(), count + 1);
        const QStringList sums = rows.takeLast();
        Rows lines;
        for (const QStringList &row : rows) {
            // A record produced outside an installation, or a management in
            // the holder's own scope.
            if (!row.at(ProducedOutside).isEmpty())
                lines.append({row.at(DateColumn), QStringLiteral("R"), row.at(ProducedOutside)});
            else
                lines.append({row.at(DateColumn), QStringLiteral("M"), row.at(ManagedMass)});
        }
        QCOMPARE(lines, expected);
        // The two sums are checked apart, so a line added twice or left out where two parts meet
        // shows up in its own column even if the other is right.
        QCOMPARE(sums.at(DateColumn), QStringLiteral("SUMA"));
        QCOMPARE(sums.at(ProducedOutside), card.printed(card.recordSum));
        QCOMPARE(sums.at(ManagedMass), card.printed(card.managementSum));
    }

    void withoutStorage()
    {
        fillRegister();
        // Written in the settings dialog's spelling of the key.
        Settings settings;
        settings.beginGroup(QStringLiteral("users/user_1"));
        settings.setValue(QStringLiteral("waste_card_alternative_Storage"), true);
        settings.endGroup();

        // The higher index goes first. Removing row 8 before row 10 would move the later rows up,
        // and the second call would then take out the wrong one.
        Rows expected = paperRows();
        expected.removeAt(10);  // no management kind
        expected.removeAt(8);   // storage
        QCOMPARE(dataRows(WasteCard2015(false).prepare(period()).first().second), expected);
    }

    void rowOrders_data()
    {
        QTest::addColumn<bool>("byRecord");
        QTest::addColumn<QStringList>("masses");
        // By date; or by month, each record beside its managements of the month.
        QTest::newRow("by date") << false
                                 << QStringList({"1,000", "2,000", "3,000", "0,100", "0,200", "0,300"});
        // The management of 0.1 belongs to record 2 and is dated 25 January. By date it follows
        // record 3 of 22 January; by record it moves up to stand right behind record 2. The
        // February managements, 0.2 and 0.3, stay in February in both orders, though their records
        // are from January.
        QTest::newRow("by record") << true
                                   << QStringList({"1,000", "2,000", "0,100", "3,000", "0,200", "0,300"});
    }

    void rowOrders()
    {
        QFETCH(bool, byRecord);
        QFETCH(QStringList, masses);
        QVERIFY(ModuleDatabase::run({
                record(1, Paper, "5", "2025-01-10", "1"),
                management(1, 1, "13", "2025-02-01", "0.2"),
                record(2, Paper, "5", "2025-01-20", "2"),
                management(2, 2, "13", "2025-01-25", "0.1"),
                management(3, 2, "13", "2025-02-03", "0.3"),
                record(3, Paper, "5", "2025-01-22", "3"),
        }));
        setFlag(UserSettings::WasteCardAlternative, byRecord);
        QStringList printed;
        // A line has its mass either at index 2, produced outside an installation, or at index 7,
        // managed. Taking whichever is filled turns the table into one list of masses in printed
        // order.
        for (const QStringList &row : dataRows(WasteCard2015(false).prepare(period()).first().second))
            printed.append(row.at(2).isEmpty() ? row.at(7) : row.at(2));
        QCOMPARE(printed, masses);
    }

    void activitiesOfTheWaste()
    {
        fillRegister();
        // The fixture gives activities to the solutions only. The paper keeps none, while the
        // holder has two.
        QVERIFY(ModuleDatabase::run({QStringLiteral(
                "UPDATE wastes SET baseProduction=1, basePicking=1, baseRecycling=1, baseDisposal=1, "
                "baseCommunal=0 WHERE id=9000")}));
        setFlag(UserSettings::RangeAlternative, true);
        const Document::PageList pages = WasteCard2019(false).prepare(period());
        // With the flag on the ticks come from the waste and no longer from the holder: none for
        // the paper, where the holder's would give 2, and four for the solutions.
        QCOMPARE(ticked(pages.at(0).second), 0);
        QCOMPARE(ticked(pages.at(1).second), 4);
    }

    void filtersAfterEveryCard()
    {
        fillRegister();
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("INSERT INTO places (id, address, commune, district) VALUES "
                               "(1, 'Polna <1>', 'Radom', 'radomski'), (2, 'Leśna 2', 'Iłża', 'radomski')"),
                QStringLiteral("INSERT INTO regions (id, name) VALUES (1, 'Region A')"),
                QStringLiteral("UPDATE industrial_wastes SET place_id=2, region_id=1 WHERE id IN (1, 11)"),
                QStringLiteral("UPDATE industrial_wastes SET place_id=1, region_id=1 WHERE id=6"),
        }));
        // Place and region are both restricted, so a line needs a record that fits both lists.
        // Records 1, 6 and 11 do after the updates above; the others have no place set.
        Document::Values values = period();
        values.insert(QStringLiteral("places"), QVariant::fromValue(QList<int>{2, 1}));
        values.insert(QStringLiteral("regions"), QVariant::fromValue(QList<int>{1}));
        values.insert(QStringLiteral("filters"), true);
        const Document::PageList pages = WasteCard2015(false).prepare(values);
        QCOMPARE(pages.size(), 2);
        const QStringList after{text("*\n\nMiejsce przeznaczenia: "), text("Leśna 2 Iłża radomski; "),
                                text("Polna <1> Radom radomski; "), text("*\n\nObszar działalności: "),
                                QStringLiteral("Region A; ")};
        // The texts name the chosen filters and not what a card happens to contain, so both cards
        // end with the same ones, although the solutions have no record at place 1. The address
        // with <1> must come back as plain text.
        for (const auto &page : pages)
            QCOMPARE(textsAfterTables(page.second), after);
        // The filters test the record's place, for its managements too.
        QCOMPARE(dataRows(pages.at(0).second).size(), 2);

        // Only the printing of the filters is turned off here; the chosen places and regions stay
        // in the values.
        values.insert(QStringLiteral("filters"), false);
        QVERIFY(WasteCard2015(false).prepare(values).first().second.endsWith(QStringLiteral("</tr></table>")));
    }

    void nothingInThePeriod()
    {
        fillRegister();
        // The oldest date in the register is 20 December 2024. A period without lines gives an
        // empty list of pages, not an empty card.
        QVERIFY(WasteCard2020(false).prepare(period(QDate(2023, 1, 1), QDate(2023, 12, 31))).isEmpty());
    }

    void captionsCountFromOneEveryCall()
    {
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO wastes (id, code, name) VALUES (9000, '010100', 'Roztwory')"),
                record(1, Solutions, "5", "2025-01-10", "1"),
                record(2, Paper, "5", "2025-01-10", "1"),
                record(3, 1, "5", "2025-01-10", "1"),
        }));
        // Waste 1 is 010101.
        const QStringList expected = {QStringLiteral("Dokument 1: 010101"),
                                      QStringLiteral("Dokument 2: 150101"),
                                      QStringLiteral("Dokument 3: 010100")};
        // The same card object is asked twice. A counter kept in it between calls would number the
        // second list from 4.
        WasteCard2020 card(false);
        QCOMPARE(captions(card.prepare(period())), expected);
        QCOMPARE(captions(card.prepare(period())), expected);
    }

    // Another document may have left a card table of seven columns.
    void foreignCardTable()
    {
        fillRegister();
        QVERIFY(ModuleDatabase::run({QStringLiteral(
                "CREATE TEMP TABLE IF NOT EXISTS 't__waste_card' ('waste_id' INTEGER,'pcb' REAL,"
                "'iw_id' INTEGER,'iwm_id' INTEGER,'index_a' INTEGER,'index_b' DATE,'date' DATE)")}));
        // The table left behind has the name the card uses but other columns. The card must not
        // take it over as it is: its pages have to match those made without it.
        const Document::PageList pages = WasteCard2015(false).prepare(period());
        QCOMPARE(pages.size(), 2);
        QCOMPARE(dataRows(pages.first().second), paperRows());
    }

    // Each PCB content is a card of exactly its own rows; null is not 0,
    // and 0.5 is not 1.
    void cardPerPcbContent()
    {
        QVERIFY(ModuleDatabase::run({
                record(1, Paper, "5", "2025-01-10", "1", ", pcb|, NULL"),
                record(2, Paper, "5", "2025-01-11", "2", ", pcb|, 0"),
                record(3, Paper, "5", "2025-01-12", "3", ", pcb|, 0.5"),
                record(4, Paper, "5", "2025-01-13", "4", ", pcb|, 1"),
                management(1, 3, "13", "2025-01-20", "0.5"),
        }));
        const Document::PageList pages = WasteCard2015(false).prepare(period());
        // The number of cards is settled first, since the loop below uses it to index two lists of
        // four entries.
        QCOMPARE(pages.size(), 4);
        // The third card has two masses because the management of 0.5 belongs to record 3 and
        // follows it to the card of its PCB content. No management row states a content itself.
        const QList<QStringList> masses = {{"1,000"}, {"2,000"}, {"3,000", "0,500"}, {"4,000"}};
        // A null content prints as nothing and 0 as 0,00%, so the two stay apart on paper as well
        // as in the grouping.
        const QStringList contents = {QString(), "0,00%", "0,50%", "1,00%"};
        for (int i = 0; i < pages.size(); ++i) {
            QStringList printed;
            for (const QStringList &row : dataRows(pages.at(i).second))
                printed.append(row.at(2).isEmpty() ? row.at(7) : row.at(2));
            QCOMPARE(printed, masses.at(i));
            QCOMPARE(cellsAfter(pages.at(i).second, text("Procentowa zawartość PCB w odpadzie")),
                     QStringList(contents.at(i) + QStringLiteral("|span 5")));
        }
    }

    // A card of lines of two holders is headed by the holder of its first
    // line put in: the earliest record (by date, then number), records before
    // managements, whatever the order of the rows in the register.
    void twoHoldersOneCard_data()
    {
        // The test gives record 2, and with it any management of that record, to the second
        // holder; record 1 stays with the first. The holder named in a row is the one whose name
        // must head the card.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("lines");
        // The first three rows of data have records alone. The earlier date wins, and on one day
        // the lower number, even where record 2 is written to the register before record 1.
        QTest::newRow("earlier record first") << QStringList{
                record(1, Paper, "5", "2025-01-10", "1"), record(2, Paper, "5", "2025-01-11", "2")}
                                              << QStringLiteral("Pierwsza firma") << 2;
        QTest::newRow("earlier record second") << QStringList{
                record(1, Paper, "5", "2025-01-11", "1"), record(2, Paper, "5", "2025-01-10", "2")}
                                               << QStringLiteral("Druga firma") << 2;
        QTest::newRow("one day, lower number") << QStringList{
                record(2, Paper, "5", "2025-01-10", "2"), record(1, Paper, "5", "2025-01-10", "1")}
                                               << QStringLiteral("Pierwsza firma") << 2;
        QTest::newRow("an earlier management") << QStringList{
                record(1, Paper, "5", "2025-03-01", "1"), record(2, Paper, "5", "2025-02-01", "2"),
                management(1, 1, "1", "2025-01-05", "1")}
                                               << QStringLiteral("Druga firma") << 3;
        // Records of the year before: the card has managements alone.
        QTest::newRow("managements alone, earlier second") << QStringList{
                record(1, Paper, "5", "2024-06-01", "1"), record(2, Paper, "5", "2024-06-02", "2"),
                management(1, 1, "1", "2025-01-06", "1"), management(2, 2, "1", "2025-01-05", "1")}
                                                           << QStringLiteral("Druga firma") << 2;
        // Both managements are of 5 January, so their numbers decide: 1 before 2, although 2 is
        // written first. It leads to record 1 and so to the first holder.
        QTest::newRow("managements alone, one day") << QStringList{
                record(1, Paper, "5", "2024-06-01", "1"), record(2, Paper, "5", "2024-06-02", "2"),
                management(2, 2, "1", "2025-01-05", "1"), management(1, 1, "1", "2025-01-05", "1")}
                                                    << QStringLiteral("Pierwsza firma") << 2;
    }

    void twoHoldersOneCard()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, holder);
        QFETCH(int, lines);
        // Prepending twice puts the insert of user 2 in front of the update of user 1. The change
        // of holder has to come last, because record() writes user 1 into every row and there is
        // nothing to update until the records are in.
        rows.prepend(QStringLiteral("UPDATE users SET baseName='Pierwsza firma' WHERE id=1"));
        rows.prepend(QStringLiteral("INSERT INTO users (id, baseName) VALUES (2, 'Druga firma')"));
        rows.append(QStringLiteral("UPDATE industrial_wastes SET user_id=2 WHERE id=2"));
        QVERIFY(ModuleDatabase::run(rows));
        // The flag changes the order of the printed lines but must not change the holder in the
        // head, so both orders are held to the same expectation.
        for (const bool byMonth : {false, true}) {
            setFlag(UserSettings::WasteCardAlternative, byMonth);
            const Document::PageList pages = WasteCard2019(false).prepare(period());
            QCOMPARE(pages.size(), 1);
            QCOMPARE(dataRows(pages.first().second).size(), lines);
            // A check for the right name alone would also pass on a card that prints both, so the
            // other holder's name must be missing from the page.
            const QString other = holder == QLatin1String("Druga firma") ? QStringLiteral("Pierwsza firma")
                                                                       : QStringLiteral("Druga firma");
            QVERIFY2(pages.first().second.contains(holder), qPrintable(holder));
            QVERIFY2(!pages.first().second.contains(other), qPrintable(other));
        }
    }

    void oldWasteNameBefore2015()
    {
        // The period and the record both lie in 2014, and the waste has two different names, so
        // finding the old one shows which column was read. The layout is still the one of 2015.
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO wastes (id, code, name, oldName) VALUES (9000, '010100', "
                     "'Roztwory', 'Roztwory dawne')"),
                record(1, Solutions, "5", "2014-06-10", "1"),
        }));
        const QString page = WasteCard2015(false).prepare(period(QDate(2014, 1, 1), QDate(2014, 12, 31)))
                                     .first().second;
        QVERIFY(CellTexts::all(page).contains(QStringLiteral("Roztwory dawne")));
    }

    // The cards of the period's lowest waste are listed first from its own
    // lines, then the others from the whole period's: the list is the one
    // made of each waste on its own, in the order of the wastes' ids, and
    // the start the first card offers while the list is read is its first
    // sheet. A waste of an id below the others' comes first, or, outside the
    // period, not at all: each waste's cards are made once by each reading.
    void firstCardsListedFirst_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QVariantHash>("values");
        // The settings turned on.
        QTest::addColumn<QStringList>("flags");

        // These values turn on the sum row, the card number and the printed dates, so the
        // comparisons also cover what is put before and after the lines.
        QVariantHash all = period();
        all.insert(QStringLiteral("sum"), true);
        all.insert(QStringLiteral("quarterValueA"), QStringLiteral("12"));
        all.insert(QStringLiteral("showDates"), true);
        QTest::newRow("register") << QStringList() << all << QStringList();
        QTest::newRow("register without storage")
                << QStringList() << all
                << QStringList{QLatin1String(UserSettings::WasteCardAlternativeStorage)};
        QTest::newRow("activities of the waste")
                << QStringList{QStringLiteral(
                           "UPDATE wastes SET baseProduction=1, basePicking=1 WHERE id=632")}
                << all << QStringList{QLatin1String(UserSettings::RangeAlternative)};
        // With the paper left out by choice, the first waste to be listed is 9000 and not the
        // lowest one that has lines in the period.
        QVariantHash second = all;
        second.insert(QStringLiteral("wastes"), QVariant::fromValue(QList<int>{Solutions}));
        QTest::newRow("the second waste") << QStringList() << second << QStringList();
        QVariantHash places = all;
        places.insert(QStringLiteral("places"), QVariant::fromValue(QList<int>{2, 1}));
        places.insert(QStringLiteral("regions"), QVariant::fromValue(QList<int>{1}));
        places.insert(QStringLiteral("filters"), true);
        QTest::newRow("places and regions") << QStringList{
                QStringLiteral("INSERT INTO places (id, address, commune, district) VALUES "
                               "(1, 'Polna 1', 'Radom', 'radomski'), (2, 'Leśna 2', 'Iłża', 'radomski')"),
                QStringLiteral("INSERT INTO regions (id, name) VALUES (1, 'Region A')"),
                QStringLiteral("UPDATE industrial_wastes SET place_id=2, region_id=1 WHERE id IN (1, 3, 5, 11)"),
                QStringLiteral("UPDATE industrial_wastes SET place_id=1, region_id=1 WHERE id=6")}
                                            << places << QStringList();
        // From 6 February on, record 3 of 5 February is outside but its management of 10 February
        // is inside. The solutions have only a record of 2 January, so their card drops out. These
        // values also leave off the sum, the number and the dates.
        QTest::newRow("a later part of the period")
                << QStringList() << QVariantHash(period(QDate(2025, 2, 6), QDate(2025, 3, 15))) << QStringList();
        // The register starts in December 2024, so the list must be empty both as a whole and
        // waste by waste.
        QTest::newRow("nothing in the period")
                << QStringList() << QVariantHash(period(QDate(2023, 1, 1), QDate(2023, 12, 31))) << QStringList();
        // The paper splits into three cards here: null, 0 and 0.5. Several cards then belong to
        // the first waste, and the captions of the solutions have to count on from them.
        QTest::newRow("PCB contents") << QStringList{
                QStringLiteral("UPDATE industrial_wastes SET pcb=0.5 WHERE id IN (2, 3)"),
                QStringLiteral("UPDATE industrial_wastes SET pcb=0 WHERE id=4")} << all << QStringList();
        // No paper line is left with a null content: record 5 and its managements make the card of
        // 1, all others the card of 0.5. The first card is then one with a content and not the one
        // for null.
        QTest::newRow("a PCB content on every line") << QStringList{
                QStringLiteral("UPDATE industrial_wastes SET pcb=0.5 WHERE waste_id=632 AND id<>5"),
                QStringLiteral("UPDATE industrial_wastes SET pcb=1 WHERE id=5")} << all << QStringList();
        // The head line, the earliest record, comes after managements of
        // records of the year before: a head of one row reads as far as it.
        QTest::newRow("managements before the first record") << QStringList{
                QStringLiteral("DELETE FROM industrial_waste_managements WHERE id IN (1, 4)"),
                QStringLiteral("UPDATE industrial_wastes SET originDate='2024-12-01' WHERE id IN (1, 2)"),
                management(11, 1, "1", "2025-01-03", "0.5"), management(12, 2, "1", "2025-01-04", "0.5"),
                QStringLiteral("INSERT INTO users (id, baseName) VALUES (2, 'Druga firma')"),
                QStringLiteral("UPDATE industrial_wastes SET user_id=2 WHERE id=3")} << all << QStringList();
        // The day the head reads up to has lines later in the day.
        QTest::newRow("dates with a time of day") << QStringList{
                QStringLiteral("UPDATE industrial_wastes SET originDate=originDate || ' 10:30'"),
                QStringLiteral("UPDATE industrial_waste_managements SET date=date || ' 08:00' WHERE id % 2=0")}
                                                  << all << QStringList();
        // Without managements the card consists of records alone, all of them later in their day
        // than the bare date.
        QTest::newRow("records with a time of day") << QStringList{
                QStringLiteral("UPDATE industrial_wastes SET originDate=originDate || ' 10:30'"),
                QStringLiteral("DELETE FROM industrial_waste_managements")} << all << QStringList();
        // One day holds every line: the head cuts the day, its first lines
        // those of the latest records and managements.
        QTest::newRow("every line on one day") << QStringList{
                QStringLiteral("UPDATE industrial_wastes SET originDate='2025-02-05' WHERE originDate>='2025-01-01'"),
                QStringLiteral("UPDATE industrial_waste_managements SET date='2025-02-05'")} << all << QStringList();
        // Bare dates and dates with a time meet on one day. Compared as text, 2025-02-05 sorts
        // before 2025-02-05 10:30, and records and managements carry different times.
        QTest::newRow("one day, some lines with a time of day") << QStringList{
                QStringLiteral("UPDATE industrial_wastes SET originDate='2025-02-05' WHERE originDate>='2025-01-01'"),
                QStringLiteral("UPDATE industrial_wastes SET originDate=originDate || ' 10:30' WHERE id % 3=0"),
                QStringLiteral("UPDATE industrial_waste_managements SET date='2025-02-05'"),
                QStringLiteral("UPDATE industrial_waste_managements SET date=date || ' 08:00' WHERE id % 2=0")}
                                                               << all << QStringList();
        // By month, the management of the oldest record comes first, from the end of the month.
        QTest::newRow("a management late in the month")
                << QStringList{record(12, Paper, "5", "2024-12-01", "3"),
                               management(13, 12, "1", "2025-01-30", "3")}
                << all << QStringList();
        // Moving all records to 1 December 2024 leaves the paper with managements only. Record 11
        // has no management, so the solutions lose their card.
        QTest::newRow("managements alone") << QStringList{
                QStringLiteral("UPDATE industrial_wastes SET originDate='2024-12-01'")} << all << QStringList();
        // The record of 10 March is later than most of the register, yet the card of waste 631
        // must come first, because the id decides and not the date.
        QTest::newRow("a waste of a lower id")
                << QStringList{record(20, LowerWaste, "5", "2025-03-10", "4"),
                               management(20, 20, "3", "2025-03-12", "1", ", neutralizationMethod_id|, 902")}
                << all << QStringList();
        // The record lies in 2024, so only its management of 11 February brings the waste into the
        // period. A search of the records alone would miss it as the lowest waste.
        QTest::newRow("a waste of a lower id, by its management alone")
                << QStringList{record(20, LowerWaste, "5", "2024-06-01", "4"),
                               management(20, 20, "3", "2025-02-11", "1")}
                << all << QStringList();
        // Waste 631 is in the register with the lowest id but has no line in the period. It must
        // give no card, and the paper has to be the first.
        QTest::newRow("a waste of a lower id outside the period")
                << QStringList{record(20, LowerWaste, "5", "2024-06-01", "4")} << all << QStringList();
        QVariantHash lowerChosen = all;
        lowerChosen.insert(QStringLiteral("wastes"), QVariant::fromValue(QList<int>{LowerWaste, Solutions}));
        // The paper lies between the two chosen ids and has the most lines, but it must neither be
        // listed nor take a number: the captions run from 631 straight on to 9000.
        QTest::newRow("a waste of a lower id and the second chosen")
                << QStringList{record(20, LowerWaste, "5", "2025-03-10", "4")} << lowerChosen << QStringList();
    }

    void firstCardsListedFirst()
    {
        QFETCH(QStringList, statements);
        QFETCH(QVariantHash, values);
        QFETCH(QStringList, flags);
        fillRegister();
        // These statements change rows of the register, so they can only run after fillRegister()
        // has put them in.
        QVERIFY(ModuleDatabase::run(statements));
        for (const QString &flag : std::as_const(flags))
            setFlag(qPrintable(flag), true);
        // An empty list means that no waste was chosen and all of them count, which is why the
        // loop below skips a waste only when the list has something in it.
        const QList<int> chosen = values.value(QStringLiteral("wastes")).value<QList<int>>();
        // Each layout's pages as listed, against one reading of the whole
        // period (below).
        QHash<QString, QStringList> listed;
        for (const bool byMonth : {false, true}) {
            setFlag(UserSettings::WasteCardAlternative, byMonth);
            for (const int layout : {2015, 2020}) {
                const QString where = QStringLiteral("by month %1, layout %2").arg(byMonth).arg(layout);
                const std::unique_ptr<WasteRecordCard> card = cardOfLayout(layout, false);
                const PageEntries pages = card->entries(values);
                QStringList expectedCaptions;
                QStringList expectedPages;
                // The ids are given in ascending order, the order the list must have. Each waste
                // is read alone with the other values unchanged, and its pages are put behind
                // those already collected. A waste without lines gives no entries and leaves no
                // gap.
                for (const int waste : {LowerWaste, Paper, Solutions}) {
                    if (!chosen.isEmpty() && !chosen.contains(waste))
                        continue;
                    Document::Values one = values;
                    one.insert(QStringLiteral("wastes"), QVariant::fromValue(QList<int>{waste}));
                    const PageEntries own = card->entries(one);
                    for (int row = 0; row < own.size(); ++row) {
                        // Read alone, a waste numbers its cards from 1, so the number is replaced
                        // by the place in the joined list and only the part behind the colon is
                        // kept. If the paper gave one card, "Dokument 1: 010100" becomes "Dokument
                        // 2: 010100".
                        expectedCaptions.append(
                                QStringLiteral("Dokument %1: ").arg(expectedCaptions.size() + 1)
                                + own.caption(row).section(QStringLiteral(": "), 1));
                        // The markup is taken over unchanged, so a page must read the same
                        // wherever its card stands in the list.
                        expectedPages.append(own.markup(row));
                    }
                }
                QStringList madeCaptions;
                QStringList madePages;
                for (int row = 0; row < pages.size(); ++row) {
                    QVERIFY2(pages.isTyped(row), qPrintable(where));
                    madeCaptions.append(pages.caption(row));
                    madePages.append(pages.markup(row));
                }
                QVERIFY2(madeCaptions == expectedCaptions,
                         qPrintable(where + QLatin1String(": ") + madeCaptions.join(QLatin1String(", "))));
                QVERIFY2(madePages == expectedPages, qPrintable(where));
                // An empty list has no first sheet to compare, as in the row with nothing in the
                // period.
                if (!pages.isEmpty()) {
                    QString why;
                    // The start is checked for the same values, flag and layout as the list just
                    // compared; the reason written to why goes into the failure message.
                    QVERIFY2(ListStart::givesFirstSheet(*card, values, Sheet, &why),
                             qPrintable(where + QLatin1String(": ") + why));
                }
                // Captions come first and pages behind them in one list. The second loop has to
                // join its own in that order and build the same key, as they are compared in one
                // go.
                listed.insert(where, madeCaptions + madePages);
            }
        }
        // Without the index of the wastes the period is read in one part,
        // with no failure met: the same cards.
        QVERIFY(ModuleDatabase::run({QStringLiteral("DROP INDEX i__industrial_wastes__waste_id")}));
        // The count is taken after the index has been dropped and before any card is read, so a
        // reading that first tried a statement needing the index and failed would raise it, even
        // if the cards came out right in the end.
        const quint64 failures = DatabaseErrors::count();
        for (const bool byMonth : {false, true}) {
            setFlag(UserSettings::WasteCardAlternative, byMonth);
            for (const int layout : {2015, 2020}) {
                const QString where = QStringLiteral("by month %1, layout %2").arg(byMonth).arg(layout);
                // The entries make their pages through the card: it outlives them.
                const std::unique_ptr<WasteRecordCard> card = cardOfLayout(layout, false);
                // These entries come from the reading in one part and are set against the list
                // made with the index in place, which the first loop has already compared with the
                // wastes read singly.
                const PageEntries whole = card->entries(values);
                QStringList captions;
                QStringList markup;
                for (int row = 0; row < whole.size(); ++row) {
                    captions.append(whole.caption(row));
                    markup.append(whole.markup(row));
                }
                QVERIFY2(captions + markup == listed.value(where), qPrintable(where));
            }
        }
        // The number is compared once for both orders and both layouts, so a failure met in any of
        // the four readings shows here.
        QCOMPARE(DatabaseErrors::count(), failures);
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_WasteCards)
#include "tst_wastecards.moc"
