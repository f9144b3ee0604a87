/*
 * Checks the table that Neutralization builds of the wastes treated in each installation: which
 * managements count, how they are grouped into rows, how masses are added and rounded, and how the
 * period appears in the heading. The fixture supplies wastes, installations and source records,
 * and each test inserts the managements it needs before it calls prepare(). The page is then read
 * back through its sixteen-cell data rows. The number of decimals comes from the settings of the
 * session's user, shared state outside the fixture's database that is set again around each test.
 * The static functions that write a single row and the head are also tested alone, without the
 * database.
 */
#include "SectionFixture.h"
#include "annualsummary/Neutralization.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"

#include "MarkupCells.h"
#include "PageEntries.h"
#include "Session.h"
#include "TestMain.h"
#include "UserSettings.h"
#include "WrittenMarkup.h"


namespace {

// The data rows of a page's tables: the rows outside the head with a cell
// for every column.
QList<MarkupCells::Row> dataRows(const QString &page)
{
    QList<MarkupCells::Row> rows;
    for (const MarkupCells::Table &table : MarkupCells::tables(page)) {
        for (const MarkupCells::Row &row : table) {
            // A row with a missing or merged cell drops out here, and the comparison of the rows
            // then fails for want of it.
            if (!row.head && row.cells.size() == Neutralization::ColumnCount)
                rows.append(row);
        }
    }
    return rows;
}

// The data rows of a page, each as its cells' texts joined by "|"; the lines
// of a cell stay joined by line feeds.
QStringList installationRows(const QString &page)
{
    QStringList rows;
    for (const MarkupCells::Row &row : dataRows(page))
        rows.append(MarkupCells::texts(row).join(QLatin1Char('|')));
    return rows;
}

// Changes the decimals used for masses. The setting is saved for the user before the session is
// given that user and initialised, so that the session starts with the new value.
void usePrecision(int precision)
{
    UserSettings(QStringLiteral("user_1")).setPrecision(precision);
    Session::instance().setUser(QStringLiteral("user_1"));
    Session::instance().init();
}

// Ends in a space because the period text is appended to it directly.
const char *const Heading = "Dział 7. Zbiorcze zestawienie danych o instalacjach i urządzeniach "
                            "służących do odzysku lub unieszkodliwiania odpadów, z wyłączeniem "
                            "składowisk odpadów, obiektów unieszkodliwiania odpadów wydobywczych "
                            "oraz spalarni i współspalarni odpadów ";

// The installation cells of the two installations of the fixture.
const char *const FirstInstallation
        = "Linia <1>|50.1, 18.6|Sortownia <A>|Mechaniczne|120,000|1234,50";
// Only the name is known here. Coordinates, both types and the capacity print as empty cells, but
// the yearly amount as 0,000. The processing type 9999 has no row in its table and is treated like
// a missing one. In the first installation the amount 120 takes the user's three decimals, while
// 1234.5 takes two.
const char *const SecondInstallation = "Piec 2||||0,000|";

} // namespace

class tst_Neutralization : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        usePrecision(3);
        // Record ids and waste ids use the same numbers but are not the same thing: record 9003
        // names waste 9001. It shares that waste with record 9001 and differs from it by template
        // 1, so only that mark can keep its managements off the page.
        QVERIFY(m_fixture.open({
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Nowa <1>'), "
                     "(9002, '02 02 02', 'Nowa 2'), (9003, '03 03 03', 'Nowa 3'), "
                     "(9004, '04 04 04', 'Nowa <4>')"),
                text("INSERT INTO installation_types (id, name) VALUES (9001, 'Sortownia <A>')"),
                text("INSERT INTO waste_processing_types (id, name) VALUES (9001, 'Mechaniczne')"),
                QStringLiteral("DELETE FROM neutralization_installations"),
                text("INSERT INTO neutralization_installations (id, name, coordinates, yearWasteAmount, "
                     "poverPlan, installationType_id, wasteProcessingType_id) VALUES "
                     "(1, 'Linia <1>', '50.1, 18.6', 120, 1234.5, 9001, 9001), "
                     "(2, 'Piec 2', NULL, NULL, NULL, NULL, 9999)"),
                text("INSERT INTO industrial_wastes (id, waste_id, template) VALUES "
                     "(9001, 9001, 0), (9002, 9002, NULL), (9003, 9001, 1)"),
        }));
    }

    void cleanup()
    {
        m_fixture.close();
        // Puts the three decimals back after precisionZero(), whose 0 would otherwise stay in the
        // user's settings.
        usePrecision(3);
    }

    // The first two columns hold SQL value lists that rows() appends to its INSERT statements. In
    // the first case each of the six managements is ruled out by one thing: process 15, 24 or 99,
    // the template record 9003, or a date one day before or after 2024. What was produced from
    // them does not bring a row back.
    void rows_data()
    {
        QTest::addColumn<QString>("managements");
        QTest::addColumn<QString>("produced");
        QTest::addColumn<QStringList>("rows");

        // Managements: id, record, installation, process, date, weight, dry weight.
        // Produced: waste, management, weight, dry weight.
        QTest::newRow("landfill, thermal, no process, templates and dates outside left out")
                << "(1, 9001, 1, 15, '2024-03-01', 1, NULL), (2, 9001, 1, 24, '2024-03-01', 1, NULL),"
                   "(3, 9001, 1, 99, '2024-03-01', 1, NULL), (4, 9003, 1, 3, '2024-03-01', 1, NULL),"
                   "(5, 9001, 1, 3, '2023-12-31', 1, NULL), (6, 9001, 1, 3, '2025-01-01', 1, NULL)"
                << "(9001, 1, 1, 1), (9001, 3, 1, 1), (9001, 4, 1, 1)" << QStringList();
        // Rows are grouped by treated waste and process: 1.5 on the first day and 1 on the last
        // make 2,500 for waste 9001 under R3. Produced wastes are added for the treated waste
        // whatever the process: 0.25 from management 1 and 0.5 from management 3 give 0,750 in
        // both of its rows. Managements 5 and 6 fall out for process 24 and a date in 2025, and
        // their produced waste 9004 goes with them.
        QTest::newRow("first and last day, one waste under two processes, another waste")
                << "(1, 9001, 1, 3, '2024-01-01', 1.5, 0.5), (2, 9001, 1, 3, '2024-12-31', 1, NULL),"
                   "(3, 9001, 1, 23, '2024-06-01', 2, 1), (4, 9002, 1, 3, '2024-06-01', 4, NULL),"
                   "(5, 9001, 1, 24, '2024-06-01', 8, 8), (6, 9001, 2, 3, '2025-01-01', 8, 8)"
                << "(9003, 1, 0.25, 0.1), (9003, 3, 0.5, NULL), (9004, 5, 9, 9), (9004, 6, 9, 9)"
                << QStringList({
                           text("1|") + FirstInstallation
                                   + "|R3|01 01 01|Nowa <1>|2,500|0,500|03 03 03|Nowa 3|0,750|0,100",
                           text("2|") + FirstInstallation
                                   + "|D9|01 01 01|Nowa <1>|2,000|1,000|03 03 03|Nowa 3|0,750|0,100",
                           text("3|") + FirstInstallation + "|R3|02 02 02|Nowa 2|4,000||||0,000|0,000",
                   });
        // The masses add up to 10.5225 exactly, in whatever order: 10,523,
        // where reals added in the order of their dates give 10.5224999…
        QTest::newRow("masses of a half added exactly")
                << "(1, 9002, 1, 3, '2024-09-01', 1.6154, NULL), (2, 9002, 1, 3, '2024-06-01', 1.1138, NULL),"
                   "(3, 9002, 1, 3, '2024-03-01', 7.7933, NULL)"
                << QString()
                << QStringList({text("1|") + FirstInstallation + "|R3|02 02 02|Nowa 2|10,523||||0,000|0,000"});
        // The missing dry mass of the treated waste leaves its cell empty, while the produced
        // masses, with nothing to add, print 0,000 beside empty codes and kinds.
        QTest::newRow("nothing produced, an installation without its data")
                << "(1, 9002, 2, 3, '2024-05-05', 0.25, NULL)" << QString()
                << QStringList({text("1|") + SecondInstallation
                                + "|R3|02 02 02|Nowa 2|0,250||||0,000|0,000"});
        // The produced wastes are listed by code although 9004 is inserted first, and each keeps
        // the same line in all four cells. Waste 9004 has no dry mass, which prints as 0,000 here
        // and not as an empty line. Management 2 has a weight of 0: it adds nothing to the 3,000
        // but brings in its produced waste 9003.
        QTest::newRow("three produced wastes, one without dry mass")
                << "(1, 9002, 1, 3, '2024-05-05', 3, 2), (2, 9002, 1, 3, '2024-05-06', 0, 0)"
                << "(9004, 1, 0.4, NULL), (9001, 1, 0.1, 0.05), (9003, 2, 0.2, 0.1)"
                << QStringList({text("1|") + FirstInstallation
                                + "|R3|02 02 02|Nowa 2|3,000|2,000|01 01 01\n03 03 03\n04 04 04|"
                                  "Nowa <1>\nNowa 3\nNowa <4>|0,100\n0,200\n0,400|"
                                  "0,050\n0,100\n0,000"});
    }

    void rows()
    {
        QFETCH(QString, managements);
        QFETCH(QString, produced);
        QFETCH(QStringList, rows);
        QStringList statements{QStringLiteral(
                "INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                "neutralizationInstallation, neutralizationMethod_id, date, weight, dryWeight) "
                "VALUES ") + managements};
        // An INSERT with nothing after VALUES is not valid SQL, so a case without produced wastes
        // gets no second statement. The managements go in first, because the produced wastes name
        // them by id.
        if (!produced.isEmpty()) {
            statements.append(QStringLiteral("INSERT INTO industrial_wastes (waste_id, "
                                             "industrialWasteManagement_id, originWeight, "
                                             "dryWeightA) VALUES ")
                              + produced);
        }
        QVERIFY(ModuleDatabase::run(statements));
        const Document::PageList pages = Neutralization().prepare({});
        // Without a row there is no page, not a page with an empty table. No dates are given, so
        // the cases rest on the default period, the year 2024.
        if (rows.isEmpty()) {
            QVERIFY(pages.isEmpty());
            return;
        }
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        QCOMPARE(installationRows(pages.first().second), rows);
        // The page is typed, its texts as they print.
        const PageEntries entries = Neutralization().entries({});
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries.isTyped(0));
    }

    void precisionZero()
    {
        // Replaces the precision of 3 set by init(), and has to do so before the page is prepared.
        usePrecision(0);
        QVERIFY(ModuleDatabase::run({QStringLiteral(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "neutralizationInstallation, neutralizationMethod_id, date, weight, dryWeight) "
                "VALUES (9002, 1, 3, '2024-05-05', 2.4, NULL)")}));
        const Document::PageList pages = Neutralization().prepare({});
        QCOMPARE(pages.size(), 1);
        // Masses and the yearly amount follow the setting: 2.4 prints as 2, 120 without decimals
        // and the empty produced sums as 0. The capacity keeps its two decimals.
        QCOMPARE(installationRows(pages.first().second),
                 QStringList({text("1|Linia <1>|50.1, 18.6|Sortownia <A>|Mechaniczne|120|"
                                   "1234,50|R3|02 02 02|Nowa 2|2||||0|0")}));
    }

    void periods_data()
    {
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("code");

        const QString from = QStringLiteral("dateFrom");
        const QString to = QStringLiteral("dateTo");
        // A full calendar year is named as a year, other spans by their two dates. The code tells
        // which of the two managements in periods() was taken: 01 01 01 is dated 1 March 2023 and
        // 02 02 02 is dated 1 March 2024.
        QTest::newRow("whole 2023") << Document::Values{{from, QDate(2023, 1, 1)}, {to, QDate(2023, 12, 31)}}
                                    << text("za rok: 2023") << text("01 01 01");
        QTest::newRow("February to June 2023")
                << Document::Values{{from, QDate(2023, 2, 1)}, {to, QDate(2023, 6, 30)}}
                << text("za okres: od 01-02-2023 do 30-06-2023") << text("01 01 01");
        QTest::newRow("no dates: the year before") << Document::Values() << text("za rok: 2024")
                                                   << text("02 02 02");
        // A start without an end is ignored, so the management of 2023 is not taken although it
        // lies after that start.
        QTest::newRow("no end: the year before")
                << Document::Values{{from, QDate(2023, 2, 1)}} << text("za rok: 2024") << text("02 02 02");
    }

    void periods()
    {
        QFETCH(Document::Values, values);
        QFETCH(QString, period);
        QFETCH(QString, code);
        QVERIFY(ModuleDatabase::run({QStringLiteral(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "neutralizationInstallation, neutralizationMethod_id, date, weight) "
                "VALUES (9001, 1, 3, '2023-03-01', 1), (9002, 1, 3, '2024-03-01', 1)")}));
        const Document::PageList pages = Neutralization().prepare(values);
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first().second;
        // The heading with the period, before the table.
        const qsizetype heading = page.indexOf(text(Heading) + period);
        // The heading is sought in the markup itself, so its text and the period must stand there
        // as one unbroken run. On failure the start of the page is printed.
        QVERIFY2(heading >= 0, qPrintable(page.left(300)));
        QVERIFY(heading < page.indexOf(QLatin1String("<table")));
        const QStringList rows = installationRows(page);
        // A second row would mean that the management of the other year was let in.
        QCOMPARE(rows.size(), 1);
        // The separators on both sides make the code match as a whole cell and not as part of a
        // longer text.
        QVERIFY2(rows.first().contains(QLatin1Char('|') + code + QLatin1Char('|')), qPrintable(rows.first()));
    }

    void startAfterEnd()
    {
        QVERIFY(ModuleDatabase::run({QStringLiteral(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "neutralizationInstallation, neutralizationMethod_id, date, weight) "
                "VALUES (9001, 1, 3, '2024-03-01', 1)")}));
        // The management lies between the two dates, so a page would appear if they were put in
        // order; a reversed period must stay empty instead.
        QVERIFY(Neutralization()
                        .prepare({{QStringLiteral("dateFrom"), QDate(2024, 12, 31)},
                                  {QStringLiteral("dateTo"), QDate(2024, 1, 1)}})
                        .isEmpty());
    }

    void rowAndHead()
    {
        // Missing values keep their cells; a marker or markup in a value stays as written.
        const QList<MarkupCells::Row> rows = dataRows(WrittenMarkup::of(
                [](PageContent &page) {
                    Neutralization::installationRow(page, {7, text("a %2 <b>"), QVariant(), 2.5});
                },
                true));
        // Only four values are given for the sixteen columns. The other twelve cells must still be
        // written, or dataRows() would not find the row at all. The null value leaves its cell
        // empty, and 2.5 prints with two decimals.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(MarkupCells::texts(rows.first()), text("7|a %2 <b>||2,50||||||||||||").split(QLatin1Char('|')));
        // Numbers and codes centred, masses to the right, texts to the left.
        using N = Neutralization;
        QStringList aligned;
        for (const MarkupCells::Cell &cell : rows.first().cells)
            aligned.append(cell.align);
        // Starts with a null text for each column, which stands for a cell without a written
        // alignment; only the columns named below get one.
        QStringList expected(N::ColumnCount);
        for (N::Column column : {N::Number, N::Process, N::WasteCode, N::ProducedCodes})
            expected[column] = QStringLiteral("center");
        for (N::Column column :
             {N::AdmittedAmount, N::Capacity, N::Mass, N::DryMass, N::ProducedMasses, N::ProducedDryMasses})
            expected[column] = QStringLiteral("right");
        // The produced kinds to the left, the paragraphs' own alignment,
        // which the page's markup leaves unwritten.
        expected[N::ProducedKinds] = QString();
        QCOMPARE(aligned, expected);

        const QList<MarkupCells::Table> tables = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
            // Leaves the table open for the rows that normally follow, so the test has to end it
            // itself.
            Neutralization::installationTableHead(page);
            page.endTable();
        }));
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.first().size(), 3);
        // Every row of the head marked as such, every cell of it a shaded
        // label; a column of the rows under each cell that reaches the last.
        int columns = 0;
        for (int at = 0; at < tables.first().size(); ++at) {
            const MarkupCells::Row &headRow = tables.first().at(at);
            QVERIFY(headRow.head);
            for (const MarkupCells::Cell &cell : headRow.cells) {
                QVERIFY(cell.shaded);
                // Counts only the cells that touch the bottom of the head, so a group label is not
                // counted again above its own columns. With three head rows, a cell in the first
                // row with a row span of 3 counts (0 + 3 = 3), and one with a row span of 1 does
                // not. The widths then add up to the columns of a data row.
                if (at + cell.rowSpan == tables.first().size())
                    columns += cell.colSpan;
            }
        }
        // The cast gives both arguments of QCOMPARE the same type.
        QCOMPARE(columns, int(Neutralization::ColumnCount));
    }

    void identity()
    {
        Neutralization section;
        // The name has two spaces after the first word, unlike the heading printed on the page.
        QCOMPARE(section.name(),
                 text("Dział  7. Instalacje i urządzenia do odzysku lub unieszkodliwiania odpadów"));
        QCOMPARE(section.orientation(), 1);
        QCOMPARE(section.formGroups(), WasteForm::Period | WasteForm::PreviousYearNote);
    }

private:
    SectionFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_Neutralization)
#include "tst_neutralization.moc"
