/*
 * Checks the landfill section at three levels: single builders, whole prepared pages and an
 * exported PDF. Builders get hand-picked values, and their markup is read back as tables of cells,
 * so spans, widths and texts can be compared exactly. The page tests fill the database through
 * fillLandfills first, then prepare the document and look items up by their printed number. Before
 * each test the database is renewed and today's date is fixed at 31 March 2025, which makes 2024
 * the year a page covers when no full period is given. Slots ending in _data supply the rows for
 * the slot of the same name.
 */
#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "landfillreports/DumpingGround.h"
#include "testing/PlainRows.h"

#include "FixedToday.h"
#include "MarkupCells.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"
#include "WrittenMarkup.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <algorithm>
#include <QTemporaryDir>

namespace {

// Either date may be a null QDate. The period test passes one to show that a period with one end
// missing is read as the last year, just as with no values at all.
Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

using Cell = MarkupCells::Cell;
using Row = MarkupCells::Row;
using Table = MarkupCells::Table;

// The rows a builder writes, read as the rows of one table.
Table rowsOf(const WrittenMarkup::Writer &write)
{
    // For builders that write bare rows into a table already begun; those that begin their own
    // table go through tablesOf. If nothing was written, value(0) gives an empty table, so a size
    // check fails instead of an index.
    return MarkupCells::tables(WrittenMarkup::of(write, true)).value(0);
}

// The tables a builder writes.
QList<Table> tablesOf(const WrittenMarkup::Writer &write)
{
    return MarkupCells::tables(WrittenMarkup::of(write));
}

// The rows of a page's item: the row whose first cell holds the item's
// number and those its first cell spans.
Table itemRows(const QString &page, int number)
{
    // The first match in page order wins. Item 36, whose number cell spans 4 rows, comes back as 4
    // rows. In the rows after the first, the spanned cells are absent, so index 0 there is the
    // first cell the row itself holds, not the number.
    for (const Table &table : MarkupCells::tables(page)) {
        for (int row = 0; row < table.size(); ++row) {
            // value(0) gives a default cell for a row without cells; its empty text can't equal a
            // number, so such a row is passed over.
            const Cell first = table.at(row).cells.value(0);
            if (first.text == QString::number(number))
                return table.mid(row, first.rowSpan);
        }
    }
    // An empty table lets the caller's comparison fail with a readable message instead of stopping
    // the run on a bad index.
    return Table();
}

// The table of a page that holds the item's number cell.
Table itemTable(const QString &page, int number)
{
    // Gives the whole table, not just the item's rows, so that plainRows can pick the waste rows
    // out of it by their number of cells.
    for (const Table &table : MarkupCells::tables(page)) {
        for (const Row &row : table) {
            for (const Cell &cell : row.cells) {
                // Width 4 is the number column. Without this test a value with the same digits
                // could match: landfill 1 answers item 29 with "4", but in a cell of width 26.
                if (cell.width == 4 && cell.text == QString::number(number))
                    return table;
            }
        }
    }
    return Table();
}

// The row that carries the number cell, so cell 0 is the number, cell 1 the label and the answer
// follows. A missing item gives an empty row, whose cells must be read with value() rather than
// at().
Row itemRow(const QString &page, int number)
{
    return itemRows(page, number).value(0);
}

// The two address rows with no values: the first holds the item's number,
// the second the next.
void checkEmptyAddress(const Table &rows, int first)
{
    // Comes first because at(0) and at(1) below need both rows. A failing QCOMPARE leaves only
    // this helper; the calling test is marked failed but runs on.
    QCOMPARE(rows.size(), 2);
    // Each caption ends in a line break because the value goes on the line below it; with no value
    // the break stays. A filled cell reads "Gmina\nGliwice".
    QCOMPARE(MarkupCells::texts(rows.at(0)),
             QStringList({QString::number(first), text("Województwo\n"), QStringLiteral("Gmina\n"),
                          text("Miejscowość\n"), text("Telefon służbowy\n"), text("Faks służbowy\n")}));
    // The widths are shares of the full row: 4 + 20 + 4 × 19 = 100.
    const QList<int> widths{4, 20, 19, 19, 19, 19};
    for (int at = 0; at < widths.size(); ++at)
        QCOMPARE(rows.at(0).cells.at(at).width, widths.at(at));
    QCOMPARE(MarkupCells::texts(rows.at(1)),
             QStringList({QString::number(first + 1), QStringLiteral("Ulica\n"), QStringLiteral("Nr domu\n"),
                          QStringLiteral("Nr lokalu\n"), QStringLiteral("Kod pocztowy\n")}));
    // The second row has five cells in a table of six columns, so the street takes two: 1 + 2 + 1
    // + 1 + 1 = 6.
    QCOMPARE(rows.at(1).cells.at(1).colSpan, 2);
}

// The boxes of the landfill's type (SON, SOO, SOINiO, W-ON) in item 12.
QList<bool> typeBoxes(const QString &page)
{
    // Cell 2 is the answer beside the number and the label. If item 12 is absent the list is
    // empty, which differs from four unticked boxes.
    return itemRow(page, 12).cells.value(2).checks;
}

} // namespace

// Holds the database, the fixed date and the shown page for one test at a time: init makes the
// first two, show makes the page, and cleanup drops all three. Tests that need landfills call
// fillLandfills themselves; the builder tests work without them.
class tst_DumpingGround : public QObject
{
    Q_OBJECT

private:
    // Must run before a page is prepared. Landfill 1 gets values in nearly every group and
    // landfill 2 little more than a name, so the page tests can compare a filled answer with an
    // unset one.
    void fillLandfills()
    {
        // The dates and weights are picked so each sum shows which rows were counted. Taken waste
        // 9001 has 12.5 in 2024 and 7 on 2023-12-31: 12.5 for 2024, 19.5 when the earlier day is
        // included. Landfill 1's managements weigh 12.5 in 2024, 2 in 2020 and 5 on 2025-01-01:
        // 19.5 over all dates, 12.5 for 2024. The template rows weigh 100, so one counted by
        // mistake would stand out in any sum.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM dumping_grounds"),
                QStringLiteral("DELETE FROM dumping_ground_decisions"),
                QStringLiteral("DELETE FROM dumping_ground_wastes"),
                QStringLiteral("DELETE FROM dumping_ground_other_wastes"),
                text("INSERT INTO wastes (id, code, name, oldName) VALUES (9001, '01 01 01', 'Nowa 1', 'Stara 1'), "
                     "(9002, '02 02 02', 'Nowa <2>', 'Stara 2')"),
                text("INSERT INTO dumping_grounds (id, name, city, dumpingGroundType_id, capacityEntire, "
                     "naturalValue, availableFence, storageNonselective, materialType, acommodationCount, "
                     "personName) VALUES (1, 'Składowisko <Północ> & Syn', 'Gliwice', 3, 1250.5, 0.5, 1, 1, "
                     "'glina', 4, 'Zarząd Sp. z o.o.')"),
                QStringLiteral("INSERT INTO dumping_grounds (id, name) VALUES (2, 'Drugie')"),
                text("INSERT INTO dumping_ground_decisions (dumpingGround_id, dumpingGroundDecisionType_id, aboutA, "
                     "dateC, publisherA) VALUES (1, 14, 'B/1', '2001-01-01', 'Starosta'), "
                     "(2, 25, 'W/2', '2020-02-02', 'WIOŚ')"),
                text("INSERT INTO dumping_ground_wastes (dumpingGround_id, waste_id, weight, aboutTarget) VALUES "
                     "(1, 9001, 12.5, 'rekultywacja <skarp>')"),
                QStringLiteral("INSERT INTO dumping_ground_other_wastes (dumpingGround_id, waste_id) VALUES "
                               "(1, 9002)"),
                // A waste taken from a landfill, a register row whose
                // managements went to landfill 1, and a template beside
                // both with a management of its own.
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDumping, "
                     "originDate, originWeight, dryWeightA, template) VALUES "
                     "(1, 9001, 5, 1, '2024-05-05', 12.5, NULL, NULL), "
                     "(2, 9002, 1, 0, '2024-01-01', 20, NULL, 0), "
                     "(3, 9001, 5, 1, '2024-05-05', 100, 100, 1), "
                     "(4, 9001, 5, 1, '2023-12-31', 7, NULL, 0)"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, dumpingGround_id, "
                     "neutralizationMethod_id, recoveryDate, weight, dryWeight) VALUES "
                     "(1, 2, 1, 15, '2024-06-01', 12.5, 1), "
                     "(2, 2, 1, 3, '2020-01-01', 2, NULL), "
                     "(3, 2, 1, 19, '2025-01-01', 5, NULL), "
                     "(4, 3, 1, 15, '2024-06-01', 100, 100)"),
        }));
    }

    // Shows the document's pages on the module's page; the number listed.
    int show(const Document::Values &values)
    {
        // A new page widget each time, so nothing listed by an earlier call is counted. The
        // database must already be filled, since the count is taken right after the document is
        // shown.
        m_page.reset(new Documents);
        m_page->showDocument(new DumpingGround, values);
        return ListedPages(&*m_page).count();
    }

private slots:
    // Qt Test runs this before each test slot, and before each data row of a slot, so a row never
    // sees what another one inserted or deleted.
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        // Tests that give no full period depend on this date: the year before it, 2024, is the one
        // whose placements they expect.
        m_today.reset(new FixedToday(QDate(2025, 3, 31)));
    }

    // Runs after a failed test too. The page goes first, while the date and the database it was
    // shown with still exist.
    void cleanup()
    {
        m_page.reset();
        m_today.reset();
        m_database.reset();
    }

    void document()
    {
        const DumpingGround section;
        // The name is compared exactly, including its two spaces; the heading further down is a
        // separate text with one.
        QCOMPARE(section.name(), text("Dział  8. Składowiska odpadów"));
        QCOMPARE(section.orientation(), 0);
        QCOMPARE(section.formGroups(), WasteForm::Period | WasteForm::PreviousYearNote);
        // The heading stands outside any table.
        const QString heading = WrittenMarkup::of(&DumpingGround::dumpingGroundHeading);
        QVERIFY(heading.contains(text("Dział 8. Zbiorcze zestawienie danych o składowiskach odpadów")));
        QVERIFY(MarkupCells::tables(heading).isEmpty());
        const QList<Table> heads = tablesOf([](PageContent &page) {
            DumpingGround::decisionTableHead(page);
            // The head builder leaves its table open for the decision rows, so it has to be ended
            // here before the markup can be read as a complete table.
            page.endTable();
        });
        QCOMPARE(heads.size(), 1);
        const Table head = heads.first();
        QCOMPARE(head.size(), 1);
        QVERIFY(head.first().head);
        QCOMPARE(MarkupCells::texts(head.first()),
                 QStringList({QString(), text("Rodzaj decyzji"), text("Znak decyzji"), text("Data wydania decyzji"),
                              text("Termin obowiązywania decyzji"), text("Organ wydający decyzję"),
                              text("Wskazać, czy decyzja była zmieniona, przedłużona bądź uchylona")}));
        // Seven columns adding up to 100: 4 + 26 + 5 × 14. The decision rows and the technical
        // data heading are laid out on these same seven.
        const QList<int> widths{4, 26, 14, 14, 14, 14, 14};
        for (int at = 0; at < widths.size(); ++at)
            QCOMPARE(head.first().cells.at(at).width, widths.at(at));
        // The cell above the item numbers holds no paragraph at all, which is stricter than
        // holding an empty one.
        QCOMPARE(head.first().cells.at(0).paragraphs, 0);

        // The heading ends the decisions' table: a table begun before it
        // is whole after it.
        const QList<Table> technical = tablesOf([](PageContent &page) {
            // The heading writes its row into the open table and then ends it, so the caller must
            // have begun one and must not end it again.
            page.beginTable();
            DumpingGround::technicalDataHeading(page);
        });
        QCOMPARE(technical.size(), 1);
        const Row title = technical.first().value(0);
        QCOMPARE(MarkupCells::texts(title), QStringList({text("Dane techniczne")}));
        // The title is an ordinary bold row, not a head row, although it spans all seven columns.
        QVERIFY(!title.head);
        QCOMPARE(title.cells.at(0).colSpan, 7);
        QVERIFY(title.cells.at(0).bold);
        QCOMPARE(title.cells.at(0).align, QStringLiteral("center"));
    }

    void identificationTables()
    {
        const QVariant none;
        // Unset variants stand for a landfill with nothing filled in; the table must keep its full
        // layout with empty answers.
        const QList<Table> general = tablesOf([&none](PageContent &page) {
            DumpingGround::dumpingGroundGeneralTable(page, none, none, none, none, none, none, none, none, none, none);
        });
        QCOMPARE(general.size(), 1);
        // The title, items 1 and 2, and the two address rows of items 3 and 4.
        QCOMPARE(general.first().size(), 5);
        QCOMPARE(MarkupCells::texts(general.first().at(0)), QStringList({text("Ogólne informacje")}));
        QCOMPARE(general.first().at(0).cells.at(0).colSpan, 6);
        QVERIFY(general.first().at(0).cells.at(0).bold);
        QCOMPARE(general.first().at(0).cells.at(0).align, QStringLiteral("center"));
        QCOMPARE(MarkupCells::texts(general.first().at(1)),
                 QStringList({QStringLiteral("1"), text("Nazwa i adres składowiska odpadów")}));
        QVERIFY(general.first().at(1).cells.at(1).bold);
        // The label ends in a space because the name follows it in the same cell, as in the filled
        // example further down.
        QCOMPARE(MarkupCells::texts(general.first().at(2)),
                 QStringList({QStringLiteral("2"), text("Nazwa składowiska odpadów ")}));
        QCOMPARE(general.first().at(2).cells.at(1).colSpan, 5);
        checkEmptyAddress(general.first().mid(3), 3);

        // The last four numbers tick the boxes of the landfill's type, in the order SON, SOO,
        // SOINiO, W-ON.
        const QList<Table> emptyManager = tablesOf([&none](PageContent &page) {
            DumpingGround::dumpingGroundManagerTable(page, none, none, none, none, none, none, none, none, none, none,
                                                     none, none, none, 0, 0, 0, 0);
        });
        QCOMPARE(emptyManager.size(), 1);
        const Table &manager = emptyManager.first();
        // Items 5 to 12, one row each: two for the name, two for the address (7 and 8), then Nip,
        // Regon, the coordinates and the type.
        QCOMPARE(manager.size(), 8);
        QCOMPARE(MarkupCells::texts(manager.at(0)),
                 QStringList({QStringLiteral("5"), text("Nazwa i adres zarządzającego składowiskiem odpadów")}));
        QCOMPARE(manager.at(0).cells.at(0).width, 4);
        QCOMPARE(MarkupCells::texts(manager.at(1)),
                 QStringList({QStringLiteral("6"), text("Nazwa składowiska odpadów ")}));
        checkEmptyAddress(manager.mid(2, 2), 7);
        QCOMPARE(MarkupCells::texts(manager.at(4)), QStringList({QStringLiteral("9"), QStringLiteral("Nip"), QString()}));
        QCOMPARE(MarkupCells::texts(manager.at(5)),
                 QStringList({QStringLiteral("10"), QStringLiteral("Regon"), QString()}));
        QCOMPARE(MarkupCells::texts(manager.at(6)),
                 QStringList({QStringLiteral("11"), text("Współrzędne geograficzne składowiska"), QString()}));
        // Items 9 to 12 fill the six columns as 1 + 2 + 3: the number, the label and the answer.
        for (int row = 4; row < 8; ++row) {
            QCOMPARE(manager.at(row).cells.at(1).colSpan, 2);
            QCOMPARE(manager.at(row).cells.at(2).colSpan, 3);
        }
        // The type: four captioned boxes, none ticked.
        QCOMPARE(manager.at(7).cells.at(1).text, text("Typ składowiska"));
        QCOMPARE(manager.at(7).cells.at(2).text, QStringLiteral("SON\nSOO\nSOINiO\nW-ON"));
        QCOMPARE(manager.at(7).cells.at(2).checks, QList<bool>({false, false, false, false}));

        // Values in their cells, escaped; the manager's name under the
        // landfill's label.
        const QString filled = WrittenMarkup::of([](PageContent &page) {
            // The "%1" inside the coordinates must come out as typed. If the builder filled its
            // text with chained arg() calls, a value holding a placeholder would be altered by the
            // next one. The third flag is 1, so the third box alone is ticked.
            DumpingGround::dumpingGroundManagerTable(
                    page, text("Zarząd <A> & B"), text("śląskie"), QStringLiteral("Gliwice"),
                    QStringLiteral("Gliwice"), QStringLiteral("32 100"), QStringLiteral("32 101"), text("Długa"),
                    QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("44-100"), QStringLiteral("631"),
                    QStringLiteral("27"), QStringLiteral("50%1N"), 0, 0, 1, 0);
        });
        QCOMPARE(itemRow(filled, 6).cells.value(1).text, text("Nazwa składowiska odpadów Zarząd <A> & B"));
        QCOMPARE(MarkupCells::texts(itemRow(filled, 7)),
                 QStringList({QStringLiteral("7"), text("Województwo\nśląskie"), QStringLiteral("Gmina\nGliwice"),
                              text("Miejscowość\nGliwice"), text("Telefon służbowy\n32 100"),
                              text("Faks służbowy\n32 101")}));
        QCOMPARE(MarkupCells::texts(itemRow(filled, 8)),
                 QStringList({QStringLiteral("8"), text("Ulica\nDługa"), QStringLiteral("Nr domu\n5"),
                              QStringLiteral("Nr lokalu\n7"), QStringLiteral("Kod pocztowy\n44-100")}));
        QCOMPARE(itemRow(filled, 9).cells.value(2).text, QStringLiteral("631"));
        QCOMPARE(itemRow(filled, 11).cells.value(2).text, QStringLiteral("50%1N"));
        QCOMPARE(typeBoxes(filled), QList<bool>({false, false, true, false}));
    }

    void decisionCells_data()
    {
        // Each decision lists its twelve values in the column order of the INSERT in
        // decisionCells, beginning with the kind. The five expected cells are the sign, the date
        // of issue, the period, the issuing body and the note on changes.
        QTest::addColumn<QString>("decisions");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("cells");

        QTest::newRow("none") << QStringLiteral("(99, 'X', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)") << 12 << QStringList({"", "", "", "", ""});
        QTest::newRow("two plain, the second without a date of issue")
                << text("(12, 'L/1', '2001-02-03', 'Wójt', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                        "(12, 'L/2', NULL, 'Burmistrz <B>', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)")
                << 12 << QStringList({"L/1\nL/2", "03-02-2001\n", " \n ", text("Wójt\nBurmistrz <B>"), " \n "});
        // Kind 23 has a period. Its words stay when both dates are missing, so two spaces are left
        // where the first date would stand.
        QTest::newRow("period without dates")
                << text("(23, 'Z/1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)") << 23
                << QStringList({"Z/1", "", "od  do ", "", " "});
        QTest::newRow("period")
                << text("(24, 'PZ', '2010-01-01', 'Marszałek', '2010-02-01', '2020-02-01', NULL, NULL, NULL, NULL, "
                        "NULL, NULL)")
                << 24 << QStringList({"PZ", "01-01-2010", "od 01-02-2010 do 01-02-2020", text("Marszałek"), " "});
        // The note takes only the parts that are set, each followed by "; ". With the two parts
        // given here it reads "rozszerzenie; 2015; ", trailing separator included.
        QTest::newRow("extension with more and year only")
                << text("(17, 'D/1', NULL, NULL, NULL, NULL, 'rozszerzenie', NULL, NULL, NULL, NULL, 2015)") << 17
                << QStringList({"D/1", "", " ", "", "rozszerzenie; 2015; "});
        // '2014/05/01' can't be read as an ISO date, so it is dropped together with its separator.
        // The text 'uchylona' is stored, but this kind prints the extension parts instead.
        QTest::newRow("extension, the date not ISO, the revocation note unused")
                << text("(18, 'D/2', NULL, NULL, NULL, NULL, 'm', 'uchylona', 'Wojewoda', '2014/05/01', 'D/2a', 2016)")
                << 18 << QStringList({"D/2", "", " ", "", "m; Wojewoda; D/2a; 2016; "});
        // The date alone makes the note: 2014-05-01 is turned to day first and followed by the
        // separator.
        QTest::newRow("extension with an ISO date")
                << text("(19, 'D/3', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2014-05-01', NULL, NULL)") << 19
                << QStringList({"D/3", "", " ", "", "01-05-2014; "});
        // The empty note of B/1 keeps its line, so "uchylona" lands on the second line, level with
        // B/2. Skipping it would attach the revocation to the wrong decision.
        QTest::newRow("revocation with an empty note, a second decision after it")
                << text("(14, 'B/1', '2001-01-01', 'Starosta', NULL, NULL, NULL, '', NULL, NULL, NULL, NULL), "
                        "(14, 'B/2', '2002-01-01', 'Starosta', NULL, NULL, NULL, 'uchylona', NULL, NULL, NULL, NULL)")
                << 14
                << QStringList({"B/1\nB/2", "01-01-2001\n01-01-2002", " \n ", "Starosta\nStarosta", "\nuchylona"});
        // A matching decision exists, yet all five cells stay empty, without even the single space
        // other kinds give for a missing period.
        QTest::newRow("a kind without layout")
                << text("(99, 'X/1', '2001-01-01', 'Ktoś', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)") << 99
                << QStringList({"", "", "", "", ""});
        // The decision is of kind 12 and kind 13 is asked for, so nothing may be picked up from a
        // neighbouring kind.
        QTest::newRow("a decision of another kind")
                << text("(12, 'L/1', '2001-02-03', 'Wójt', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)") << 13
                << QStringList({"", "", "", "", ""});
    }

    void decisionCells()
    {
        QFETCH(QString, decisions);
        QFETCH(int, kind);
        QFETCH(QStringList, cells);
        if (!decisions.isEmpty()) {
            // The table is emptied first so that only this row's decisions count. The closing
            // UPDATE assigns them all to landfill 1, which spares the data rows a landfill id.
            QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM dumping_ground_decisions"),
                                         text("INSERT INTO dumping_ground_decisions (dumpingGroundDecisionType_id, "
                                              "aboutA, dateC, publisherA, dateA, dateB, more, low, publisherB, "
                                              "dateD, aboutB, yearB) VALUES ")
                                         + decisions,
                                         QStringLiteral("UPDATE dumping_ground_decisions SET dumpingGround_id=1")}));
        }
        // Leftover text in the five texts is discarded.
        QStringList texts(5, QStringLiteral("stare"));
        // The five texts are output parameters: texts[i] on a non-const list is a reference into
        // it, so the call writes straight into the list compared below.
        DumpingGround().decisionCells(1, kind, texts[0], texts[1], texts[2], texts[3], texts[4]);
        QCOMPARE(texts, cells);
    }

    void numberedRows_data()
    {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("values");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("four") << 4 << 4;
        // The labels decide how many rows are written; values 8 and 9 have no label and must not
        // appear.
        QTest::newRow("seven, values beyond them left out") << 7 << 9;
    }

    void numberedRows()
    {
        QFETCH(int, labels);
        QFETCH(int, values);
        QList<QString> captions;
        QList<QVariant> answers;
        for (int i = 0; i < values; ++i) {
            if (i < labels)
                captions.append(QStringLiteral("pytanie %1 <x>").arg(i + 1));
            // The second answer is a number and the others are text, which covers both ways of
            // printing: 0.5 becomes "0,50", while text stays as it is.
            answers.append(i == 1 ? QVariant(0.5) : QVariant(QStringLiteral("odp%1").arg(i + 1)));
        }
        const Table rows = rowsOf([&](PageContent &page) {
            // The title holds "%1" and the captions hold "<x>"; both must be printed literally,
            // neither filled in nor taken as markup.
            DumpingGround::numberedGroupRows(page, 49, text("Monitoring %1"), captions, answers);
        });
        QCOMPARE(rows.size(), labels);
        QCOMPARE(MarkupCells::texts(rows.at(0)),
                 QStringList({QStringLiteral("49"), text("Monitoring %1"), QStringLiteral("pytanie 1 <x>"),
                              QStringLiteral("odp1")}));
        // The number and the title are written once and span the group, so the rows after the
        // first hold just the caption and the answer.
        QCOMPARE(rows.at(0).cells.at(0).rowSpan, labels);
        QCOMPARE(rows.at(0).cells.at(1).rowSpan, labels);
        const QList<int> widths{4, 20, 50, 26};
        for (int at = 0; at < widths.size(); ++at)
            QCOMPARE(rows.at(0).cells.at(at).width, widths.at(at));
        for (int i = 1; i < labels; ++i) {
            QCOMPARE(MarkupCells::texts(rows.at(i)),
                     QStringList({QStringLiteral("pytanie %1 <x>").arg(i + 1),
                                  i == 1 ? QStringLiteral("0,50") : QStringLiteral("odp%1").arg(i + 1)}));
        }

        const Row capacity = rowsOf([](PageContent &page) {
                                 DumpingGround::numberedValueRow(page, 32, text("Pojemność całkowita [m3]"), 1250.5);
                             }).value(0);
        QCOMPARE(MarkupCells::texts(capacity),
                 QStringList({QStringLiteral("32"), text("Pojemność całkowita [m3]"), QStringLiteral("1250,50")}));
        QCOMPARE(capacity.cells.at(0).width, 4);
        // The label covers what are two columns in the grouped rows, 20 + 50 = 70, which keeps the
        // answers of both row types aligned at width 26.
        QCOMPARE(capacity.cells.at(1).width, 70);
        QCOMPARE(capacity.cells.at(2).width, 26);
        // An unset value prints an empty cell, not "0,00", so an unanswered item can be told from
        // a zero.
        QCOMPARE(MarkupCells::texts(rowsOf([](PageContent &page) {
                                        DumpingGround::numberedValueRow(page, 54, QStringLiteral("Masa"), QVariant());
                                    }).value(0)),
                 QStringList({QStringLiteral("54"), QStringLiteral("Masa"), QString()}));
    }

    void isolationLayerRows_data()
    {
        QTest::addColumn<QList<QString>>("codes");
        QTest::addColumn<QList<QStringList>>("wasteRows");

        QTest::newRow("no wastes") << QList<QString>() << QList<QStringList>();
        QTest::newRow("two wastes") << QList<QString>({QStringLiteral("01 01 01"), QStringLiteral("02 02 02")})
                                    << QList<QStringList>({{QStringLiteral("01 01 01"), text("Gruz <1>")},
                                                           {QStringLiteral("02 02 02"), QStringLiteral("Ziemia")}});
    }

    void isolationLayerRows()
    {
        QFETCH(QList<QString>, codes);
        QFETCH(QList<QStringList>, wasteRows);
        // Two names are passed in both data rows, also when there are no codes. The codes alone
        // decide how many waste rows appear.
        const Table rows = rowsOf([&codes](PageContent &page) {
            DumpingGround::isolationLayerRows(page, 47, text("Wykonywanie warstw izolacyjnych odpadów"),
                                              QStringLiteral("nie"), QVariant(), codes,
                                              {text("Gruz <1>"), QStringLiteral("Ziemia")});
        });
        // Three rows are fixed: the yes/no answer, the material and the head of the wastes. With
        // two wastes the item has 3 + 2 = 5 rows.
        QCOMPARE(rows.size(), 3 + wasteRows.size());
        QCOMPARE(MarkupCells::texts(rows.at(0)),
                 QStringList({QStringLiteral("47"), text("Wykonywanie warstw izolacyjnych odpadów"),
                              QStringLiteral("[tak/nie]"), QStringLiteral("nie")}));
        // The number and the title span the item's rows.
        QCOMPARE(rows.at(0).cells.at(0).rowSpan, rows.size());
        QCOMPARE(rows.at(0).cells.at(1).rowSpan, rows.size());
        // The last row of the fixed part has three cells after the number and title, this one two,
        // so "[tak/nie]" takes two columns and the answer the last.
        QCOMPARE(rows.at(0).cells.at(2).colSpan, 2);
        QCOMPARE(MarkupCells::texts(rows.at(1)), QStringList({text("rodzaj materiału"), QString()}));
        QCOMPARE(MarkupCells::texts(rows.at(2)),
                 QStringList({text("w przypadku wykorzystywania odpadów podać kod i rodzaj odpadów"),
                              text("Kod odpadów"), text("Rodzaj odpadów")}));
        // The question spans the head of the wastes and their rows.
        QCOMPARE(rows.at(2).cells.at(0).rowSpan, wasteRows.size() + 1);
        for (int row = 0; row < wasteRows.size(); ++row)
            QCOMPARE(MarkupCells::texts(rows.at(3 + row)), wasteRows.at(row));
    }

    void landfillWasteTable_data()
    {
        // dryMass chooses the caption of the last column: the dry mass when true, the purpose of
        // use when false. The cells below it are printed the same way in both cases.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("dryMass");
        QTest::newRow("no waste") << 0 << true;
        QTest::newRow("one waste, purpose") << 1 << false;
        QTest::newRow("two wastes, dry mass") << 2 << true;
    }

    void landfillWasteTable()
    {
        QFETCH(int, count);
        QFETCH(bool, dryMass);
        const QList<QVariant> codes{QStringLiteral("01 01 01"), QStringLiteral("02 02 02")};
        const QList<QVariant> kinds{text("Gruz <1>"), QStringLiteral("Ziemia")};
        // A number is printed with two decimals, 12.5 as "12,50", while text is printed as given,
        // so "1,250" keeps its three.
        const QList<QVariant> masses{12.5, QStringLiteral("1,250")};
        const QList<QVariant> last{QVariant(), QStringLiteral("cel %1")};
        const QList<Table> tables = tablesOf([&](PageContent &page) {
            // Only the codes are cut to the count; the other lists keep two entries. The table
            // must follow the codes and ignore what is left over.
            DumpingGround::landfillWasteTable(page, 53, QStringLiteral("Masa %1 odpadów"), codes.mid(0, count), kinds,
                                              masses, last, dryMass);
        });
        QCOMPARE(tables.size(), 1);
        const Table &rows = tables.first();
        QCOMPARE(rows.size(), count + 1);
        QCOMPARE(MarkupCells::texts(rows.at(0)),
                 QStringList({QStringLiteral("53"), QStringLiteral("Masa %1 odpadów"), text("kod odpadów"),
                              text("rodzaj odpadów"), text("masa odpadów [Mg]"),
                              dryMass ? text("sucha masa odpadów [Mg]") : text("cel wykorzystania odpadów")}));
        // The number and the title span the head and the waste rows. With no waste the span is 1
        // and the head row stands alone.
        QCOMPARE(rows.at(0).cells.at(0).rowSpan, count + 1);
        QCOMPARE(rows.at(0).cells.at(1).rowSpan, count + 1);
        const QList<int> widths{4, 20, 10, 50, 8, 8};
        for (int at = 0; at < widths.size(); ++at)
            QCOMPARE(rows.at(0).cells.at(at).width, widths.at(at));
        const QList<QStringList> wastes{
                {QStringLiteral("01 01 01"), text("Gruz <1>"), QStringLiteral("12,50"), QString()},
                {QStringLiteral("02 02 02"), QStringLiteral("Ziemia"), QStringLiteral("1,250"), QStringLiteral("cel %1")}};
        for (int row = 0; row < count; ++row)
            QCOMPARE(MarkupCells::texts(rows.at(1 + row)), wastes.at(row));
    }

    void pagePerLandfill()
    {
        fillLandfills();
        // No period is given, so the dated items are those of 2024, the year before the fixed
        // date.
        const Document::PageList pages = DumpingGround().prepare({});
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).first, QStringLiteral("Dokument 1"));
        QCOMPARE(pages.at(1).first, QStringLiteral("Dokument 2"));
        const QString first = pages.at(0).second;
        const QString second = pages.at(1).second;
        for (const QString &page : {first, second}) {
            // The heading, then the tables, the first under its title.
            QVERIFY(page.indexOf(text("Dział 8. Zbiorcze zestawienie danych o składowiskach odpadów"))
                    < page.indexOf(text("Ogólne informacje")));
            const QList<Table> tables = MarkupCells::tables(page);
            QCOMPARE(MarkupCells::texts(tables.value(0).value(0)), QStringList({text("Ogólne informacje")}));
            // The technical data close the decisions' table; item 29 opens the next.
            const qsizetype decisions = std::find_if(tables.cbegin(), tables.cend(), [](const Table &table) {
                                            return MarkupCells::texts(table.value(0)).contains(text("Rodzaj decyzji"));
                                        })
                    - tables.cbegin();
            QVERIFY(decisions + 1 < tables.size());
            QCOMPARE(MarkupCells::texts(tables.at(decisions).last()), QStringList({text("Dane techniczne")}));
            QCOMPARE(tables.at(decisions + 1).value(0).cells.value(0).text, QStringLiteral("29"));
        }

        // Identification, escaped, and the type box of type 3 only.
        QCOMPARE(itemRow(first, 2).cells.value(1).text, text("Nazwa składowiska odpadów Składowisko <Północ> & Syn"));
        QCOMPARE(itemRow(first, 6).cells.value(1).text, text("Nazwa składowiska odpadów Zarząd Sp. z o.o."));
        QCOMPARE(typeBoxes(first), QList<bool>({false, false, true, false}));
        QCOMPARE(typeBoxes(second), QList<bool>({false, false, false, false}));

        // Sixteen decision rows in form order, each landfill its own.
        const QStringList decisions = plainRows(first, 7);
        // The head row and the spanning technical title are not among these rows. All sixteen
        // kinds are printed, also those the landfill has no decision for.
        QCOMPARE(decisions.size(), 16);
        QCOMPARE(decisions.first(), text("13|Decyzja lokalizacyjna (jeśli dotyczy)|||||"));
        // The stored kind is not the printed number: kind 14 stands in item 15, kind 25 in item
        // 28. The single space is the period of a decision that has none; a row without a decision
        // is empty throughout.
        QCOMPARE(decisions.at(2), text("15|Pozwolenie na budowę|B/1|01-01-2001| |Starosta|"));
        QCOMPARE(decisions.at(8), text("21|Decyzja zatwierdzająca instrukcję eksploatacji składowiska|||||"));
        QCOMPARE(decisions.last(), text("28|Decyzja w sprawie wstrzymania działalności (jeśli dotyczy)|||||"));
        QCOMPARE(plainRows(second, 7).last(),
                 text("28|Decyzja w sprawie wstrzymania działalności (jeśli dotyczy)|W/2|02-02-2020| |WIOŚ| "));

        // Technical data: values, joined answers and yes/no.
        QCOMPARE(MarkupCells::texts(itemRow(first, 29)),
                 QStringList({QStringLiteral("29"), QStringLiteral("Liczba kwater"), QStringLiteral("4")}));
        QCOMPARE(itemRow(first, 29).cells.at(2).width, 26);
        QCOMPARE(itemRow(first, 32).cells.value(2).text, QStringLiteral("1250,50"));
        // Sealing: the natural barrier's two values joined, the artificial
        // barrier's three, all but one unset.
        const Table sealing = itemRows(first, 36);
        QCOMPARE(sealing.size(), 4);
        // Unset values keep their place here, unlike in the notes on decisions: one set and one
        // unset value give "0,50; ", three unset ones "; ; ". Cell 1 is the answer because the
        // number and title belong to the row above.
        QCOMPARE(sealing.at(1).cells.value(1).text, QStringLiteral("0,50; "));
        QCOMPARE(sealing.at(2).cells.value(1).text, QStringLiteral("; ; "));
        const QStringList fence{QStringLiteral("42"), QStringLiteral("Ogrodzenie"), QStringLiteral("[tak/nie]")};
        // A fence stored as 1 prints "tak"; landfill 2 leaves the column unset and prints "nie"
        // rather than an empty cell.
        QCOMPARE(MarkupCells::texts(itemRow(first, 42)), fence + QStringList(QStringLiteral("tak")));
        QCOMPARE(MarkupCells::texts(itemRow(second, 42)), fence + QStringList(QStringLiteral("nie")));
        QCOMPARE(itemRow(first, 42).cells.at(2).width, 50);
        QCOMPARE(itemRow(first, 42).cells.at(3).width, 26);
        QCOMPARE(itemRow(first, 44).cells.value(1).text, text("Ewidencja odpadów"));
        QCOMPARE(itemRow(first, 44).cells.value(1).rowSpan, 1);
        QVERIFY(!first.contains(QLatin1String("Vestrano")));
        QCOMPARE(itemRow(first, 50).cells.value(1).text, text("Monitoring w fazie poeksploatacyjnej"));
        QCOMPARE(itemRow(first, 50).cells.value(0).rowSpan, 7);
        QCOMPARE(itemRow(first, 50).cells.value(1).rowSpan, 7);
        const Table isolation = itemRows(first, 47);
        // Three fixed rows and one for waste 9002, the single waste listed for landfill 1 in
        // dumping_ground_other_wastes.
        QCOMPARE(isolation.size(), 4);
        QCOMPARE(isolation.at(0).cells.value(3).text, QStringLiteral("nie"));
        QCOMPARE(MarkupCells::texts(isolation.at(1)), QStringList({text("rodzaj materiału"), QStringLiteral("glina")}));
        QCOMPARE(MarkupCells::texts(isolation.at(3)), QStringList({QStringLiteral("02 02 02"), text("Nowa <2>")}));
        QCOMPARE(itemRow(first, 51).cells.value(2).text, QStringLiteral("tak"));
        QCOMPARE(itemRow(second, 51).cells.value(2).text, QStringLiteral("nie"));

        // Waste data: 52 as stored, 53 the same on both pages, 54 and 55 the
        // landfill's own, templates left out.
        QCOMPARE(plainRows(itemTable(first, 52), 4), QStringList(text("01 01 01|Nowa 1|12,50|rekultywacja <skarp>")));
        QCOMPARE(plainRows(itemTable(second, 52), 4), QStringList());
        // Without wastes the table is still printed with its head row, and the number cell spans
        // that row alone.
        QCOMPARE(itemRow(second, 52).cells.value(0).rowSpan, 1);
        // Of the taken wastes, the 12.5 of 2024 counts. The 7 dates from 2023, the 100 belongs to
        // a template, and the 20 is a register row not marked as taken from a landfill.
        for (const QString &page : {first, second})
            QCOMPARE(plainRows(itemTable(page, 53), 4), QStringList(QStringLiteral("01 01 01|Nowa 1|12,500|")));
        // All of landfill 1's managements whatever their date, without the template's: 12.5 + 2 +
        // 5 = 19.5. Landfill 2 has none and shows an empty cell, not a zero.
        QCOMPARE(itemRow(first, 54).cells.value(2).text, QStringLiteral("19,50"));
        QCOMPARE(itemRow(second, 54).cells.value(2).text, QString());
        // Only the management of June 2024 falls in the year: weight 12.5 and dry weight 1. Those
        // of 2020 and of 1 January 2025 stay out.
        QCOMPARE(plainRows(itemTable(first, 55), 4),
                 QStringList(QStringLiteral("02 02 02|Nowa <2>|12,500|1,000")));
        QCOMPARE(plainRows(itemTable(second, 55), 4), QStringList());

        // The items in form order.
        QStringList numbers;
        // All cell texts of the page are put in one list in reading order, so the order of items
        // can be checked across table borders.
        for (const Table &table : MarkupCells::tables(first)) {
            for (const Row &row : table) {
                for (const Cell &cell : row.cells)
                    numbers.append(cell.text);
            }
        }
        qsizetype at = -1;
        for (int item = 29; item <= 55; ++item) {
            // Each search starts after the last hit. An item that is missing or stands too early
            // gives -1, which is not greater than the last position, and the message names that
            // item.
            const qsizetype next = numbers.indexOf(QString::number(item), at + 1);
            QVERIFY2(next > at, qPrintable(QString::number(item)));
            at = next;
        }
    }

    void templatesLeftOut()
    {
        fillLandfills();
        // The page is built with the template in place, then again after its rows are deleted.
        // Equal markup means the template affected no item, including those not checked elsewhere.
        // The management is deleted before the register row it refers to.
        const QString withTemplate = DumpingGround().prepare({}).first().second;
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM industrial_waste_managements WHERE id=4"),
                                     QStringLiteral("DELETE FROM industrial_wastes WHERE id=3")}));
        QCOMPARE(withTemplate, DumpingGround().prepare({}).first().second);
    }

    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("item52");
        QTest::addColumn<QStringList>("item53");
        QTest::addColumn<QStringList>("item55");

        // The start date of 2014 must be ignored along with the missing end. If it were used, the
        // old waste name or the sums of other years would show.
        QTest::newRow("one date only: the last year")
                << QDate(2014, 1, 1) << QDate() << QStringLiteral("01 01 01|Nowa 1|12,50|rekultywacja <skarp>")
                << QStringList(QStringLiteral("01 01 01|Nowa 1|12,500|"))
                << QStringList(QStringLiteral("02 02 02|Nowa <2>|12,500|1,000"));
        // A period ending in 2014 prints the oldName of a waste. No placement falls in that year,
        // so items 53 and 55 are empty, while item 52 stays because it doesn't depend on dates.
        QTest::newRow("ending in 2014: the old names")
                << QDate(2014, 1, 1) << QDate(2014, 12, 31)
                << QStringLiteral("01 01 01|Stara 1|12,50|rekultywacja <skarp>") << QStringList()
                << QStringList();
        // The two outermost placements lie exactly on the ends of the period. Item 53 gains the 7
        // of the first day, 12.5 + 7 = 19.5, and item 55 the 5 of the last, 12.5 + 5 = 17.5. The
        // added management has no dry weight, so that sum stays at 1.
        QTest::newRow("both ends count")
                << QDate(2023, 12, 31) << QDate(2025, 1, 1)
                << QStringLiteral("01 01 01|Nowa 1|12,50|rekultywacja <skarp>")
                << QStringList(QStringLiteral("01 01 01|Nowa 1|19,500|"))
                << QStringList(QStringLiteral("02 02 02|Nowa <2>|17,500|1,000"));
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, item52);
        QFETCH(QStringList, item53);
        QFETCH(QStringList, item55);
        fillLandfills();
        const QString page = DumpingGround().prepare(periodOf(from, to)).first().second;
        QCOMPARE(plainRows(itemTable(page, 52), 4), QStringList(item52));
        QCOMPARE(plainRows(itemTable(page, 53), 4), item53);
        QCOMPARE(plainRows(itemTable(page, 55), 4), item55);
        // Item 54 is the same for all three periods, since it sums the managements without regard
        // to dates.
        QCOMPARE(itemRow(page, 54).cells.value(2).text, QStringLiteral("19,50"));
    }

    void noLandfillNoPage()
    {
        // The landfills drive the pages. The period is wide so that the empty result comes from
        // the missing landfills, not from the dates.
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM dumping_grounds")}));
        QVERIFY(DumpingGround().prepare(periodOf(QDate(2020, 1, 1), QDate(2030, 1, 1))).isEmpty());
    }

    void printed()
    {
        fillLandfills();
        QCOMPARE(show({}), 2);
        ListedPages(&*m_page).setCurrentRow(0);
        // Has to exist before the export so that a message raised by it is recorded; the check
        // below wants none.
        MessageAnswers answers;
        // The name has a space and a non-ASCII letter, so the export is also tried on a path that
        // isn't plain ASCII.
        const QString file = m_folder.filePath(QStringLiteral("dział 8.pdf"));
        QVERIFY(m_page->exportTo(file, QString()));
        QVERIFY(answers.asked().isEmpty());
        const QString pages = ToolOutput::pdfText(file);
        // The texts must follow one another in the PDF as they do on landfill 1's page, from the
        // heading to the waste data. On failure the whole extracted text is printed.
        QVERIFY2(ToolOutput::inOrder(pages, {text("Dział 8. Zbiorcze zestawienie danych o składowiskach odpadów"),
                                           text("Ogólne informacje"), text("Składowisko <Północ> & Syn"),
                                           text("SOINiO"), text("Pozwolenie na budowę"), text("B/1"),
                                           text("Dane techniczne"), text("1250,50"), text("Dane o odpadach"),
                                           text("<skarp>"), text("12,500")}),
                 qPrintable(pages));
    }

private:
    // One folder serves the whole run and is removed with the test object, so files written by one
    // test are still there for the next.
    QTemporaryDir m_folder;
    // Members are destroyed in reverse order, so with the page declared last it goes before the
    // date and the database, the same order cleanup uses.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
    QScopedPointer<Documents> m_page;
};

// The class with Q_OBJECT is defined in a source file rather than a header, so its moc output has
// to be included after the class, as done below.
VESTRANO_TEST_MAIN(tst_DumpingGround)
#include "tst_dumpingground.moc"
