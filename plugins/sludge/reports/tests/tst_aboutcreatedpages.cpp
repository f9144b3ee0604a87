/*
 * Checks whole pages of AboutCreated against a small database: which records share a page, in what
 * order the pages come, and which record supplies a value that the records of a page disagree on.
 * A test adds records to the fixture with addRecord(), naming the columns that differ from its
 * defaults, runs prepare() for a period and reads the pages back through MarkupCells. Expected
 * fragments are written by the static builders of AboutCreated, so the comparisons are about the
 * data and its place on the page. The helpers at the top cut a page into application rows,
 * decisions, places, address fields and check boxes.
 */
#include "reports/AboutCreated.h"
#include "testing/SludgeTest.h"

#include "CellTexts.h"
#include "FixedToday.h"
#include "MarkupCells.h"
#include "PageEntries.h"
#include "ToolOutput.h"

#include "TestMain.h"
#include "WrittenMarkup.h"

using namespace SludgeTest;

namespace {

// An invalid QDate leaves its key out altogether, so that the test period() can try values without
// a start or without an end.
Document::Values period(const QDate &from, const QDate &to)
{
    Document::Values values;
    if (from.isValid())
        values.insert(QStringLiteral("dateFrom"), from);
    if (to.isValid())
        values.insert(QStringLiteral("dateTo"), to);
    return values;
}

const Document::Values Year2024 = period(QDate(2024, 1, 1), QDate(2024, 12, 31));

// The markup of a builder's table, and of a builder's rows alone, as a page
// that holds them holds it.
QString written(const WrittenMarkup::Writer &write)
{
    return WrittenMarkup::of(write);
}

QString writtenRowsAlone(const WrittenMarkup::Writer &write)
{
    // Gives the rows without a table around them, because they are searched for inside a larger
    // table; a table tag in the fragment would keep contains() from matching.
    return WrittenMarkup::rows(write);
}

// The texts of the rows below the head rows of a table.
QList<QStringList> bodyRows(const MarkupCells::Table &table)
{
    // Head rows are told by their flag and not by a fixed number, so the same loop serves tables
    // with different heads.
    QList<QStringList> rows;
    for (const MarkupCells::Row &row : table) {
        if (!row.head)
            rows.append(MarkupCells::texts(row));
    }
    return rows;
}

// The data rows of the application table of a page, by column.
QList<QStringList> applicationRows(const QString &page)
{
    return bodyRows(MarkupCells::tableWith(page, QStringLiteral("Lp.")));
}

// The texts of one column of the rows.
QStringList column(const QList<QStringList> &rows, AboutCreated::ApplicationColumn column)
{
    QStringList texts;
    // A row that is too short gives an empty text here, so a missing cell shows up as a difference
    // in the comparison and not as a bad index.
    for (const QStringList &row : rows)
        texts.append(row.value(column));
    return texts;
}

// The data rows of each decisions table of a page, in order.
QList<QList<QStringList>> decisionRows(const QString &page)
{
    // A table without data rows still adds an empty entry, so index 0 stays the producer's
    // decisions and index 1 the holder's.
    QList<QList<QStringList>> found;
    for (const MarkupCells::Table &table : MarkupCells::tables(page)) {
        if (table.value(0).cells.value(0).text == QLatin1String("Decyzje"))
            found.append(bodyRows(table));
    }
    return found;
}

// The texts of the paragraphs of a cell that carry no attribute but the
// report's own type size (which the page's markup states on every
// paragraph), in order.
QStringList plainParagraphs(const MarkupCells::Cell &cell)
{
    // Texts and attributes belong together by position, and the loop stops at the end of the
    // shorter list. A paragraph with nothing but font-size 8 ends up without attributes and is
    // kept; one that also has an alignment, or has another size, still carries an attribute and is
    // left out.
    const QStringList texts = cell.text.split(QLatin1Char('\n'));
    QStringList plain;
    for (int at = 0; at < cell.paragraphAttributes.size() && at < texts.size(); ++at) {
        QMap<QString, QString> attributes = cell.paragraphAttributes.at(at);
        if (attributes.value(QStringLiteral("font-size")) == QLatin1String("8"))
            attributes.remove(QStringLiteral("font-size"));
        if (attributes.isEmpty())
            plain.append(texts.at(at));
    }
    return plain;
}

// The place tables of a page, those whose first cell runs down five rows,
// each as the texts of its plain paragraphs joined by "|".
QStringList placeTables(const QString &page)
{
    QStringList tables;
    for (const MarkupCells::Table &table : MarkupCells::tables(page)) {
        // The five rows are the five properties of a place, from the province to the survey
        // district. The number's cell runs down beside them, and this span tells the place tables
        // from the rest.
        if (table.value(0).cells.value(0).rowSpan != 5)
            continue;
        QStringList texts;
        for (const MarkupCells::Row &row : table) {
            for (const MarkupCells::Cell &cell : row.cells)
                texts += plainParagraphs(cell);
        }
        tables.append(texts.join(QLatin1Char('|')));
    }
    return tables;
}

QString place(const QString &number, const QStringList &values)
{
    // Twelve texts: the number, the caption and five pairs of label and value. Values that are not
    // given become empty texts, so place("", {}) is the table of the blank template and place("2",
    // {}) that of a second record without a place.
    return QStringList{ number, "Miejsce stosowania komunalnych osadów ściekowych", "województwo",
                        values.value(0), "powiat", values.value(1), "gmina", values.value(2),
                        "numer działki", values.value(3), "numer obrębu geodezyjnego", values.value(4) }
            .join(QLatin1Char('|'));
}

// The place that a record of addRecord() has unless the test names another one.
const QString Place1 = place("1", { "mazowieckie", "warszawski", "Wola", "12/3", "0007" });

// The fields of the address table of the title, each as "label=value":
// the cells of two plain paragraphs, a label over its value.
QStringList addressFields(const QString &page, const QString &title)
{
    QStringList fields;
    for (const MarkupCells::Row &row : MarkupCells::tableWith(page, title)) {
        for (const MarkupCells::Cell &cell : row.cells) {
            // A field is a cell of exactly two plain paragraphs; cells of another make are passed
            // over. An empty value still counts as a paragraph, so a field without one is listed
            // as "Ulica=".
            const QStringList paragraphs = plainParagraphs(cell);
            if (cell.paragraphs == 2 && paragraphs.size() == 2)
                fields.append(paragraphs.first() + QLatin1Char('=') + paragraphs.last());
        }
    }
    return fields;
}

// The check boxes of the page's tables, in order: true for one ticked.
QList<bool> checkBoxes(const QString &page)
{
    QList<bool> boxes;
    for (const MarkupCells::Table &table : MarkupCells::tables(page)) {
        for (const MarkupCells::Row &row : table) {
            for (const MarkupCells::Cell &cell : row.cells)
                boxes += cell.checks;
        }
    }
    return boxes;
}

} // namespace

// A change of producer, holder or treatment starts another page; a different plant, decision,
// place, purpose or date does not. The tests vary these columns to see how records are grouped,
// how their masses add up and which record wins where they differ.
class tst_AboutCreatedPages : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh database with the fixture for each test row, so each test may number its own
        // records from 1 again.
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run(documentFixture()));
    }

    void cleanup() { m_database.reset(); }

    void blankReadsNothing()
    {
        // Gives up the database that init() has set up, so the blank template has to be made
        // without a query. The period is passed all the same and must not show: the title is
        // compared with one whose year is null.
        m_database.reset();
        const Document::PageList pages = AboutCreated(true).prepare(Year2024);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        const QString blank = pages.first().second;
        QVERIFY(blank.startsWith(written([&](PageContent &page) {
            AboutCreated::summaryTitleTable(page, QVariant(), QVariant());
        })));
        // Two boxes of Salmonella and three of the sludge form, none of them ticked.
        QCOMPARE(checkBoxes(blank), QList<bool>(5, false));
        // Three empty rows in each decisions table and in the application table.
        const QList<QStringList> emptyDecisions(3, QStringList(AboutCreated::DecisionColumnCount, QString()));
        QCOMPARE(decisionRows(blank), QList<QList<QStringList>>(2, emptyDecisions));
        QCOMPARE(applicationRows(blank),
                 QList<QStringList>(3, QStringList(AboutCreated::ApplicationColumnCount, QString())));
        // A single place table, with neither a number nor values.
        QCOMPARE(placeTables(blank), QStringList{ place("", {}) });
        QVERIFY(blank.endsWith(written([&](PageContent &page) { AboutCreated::preparerTable(page, QVariant(), QVariant(), QVariant(), QVariant(),
                                                           QVariant()); })));
    }

    void recordsWithoutATypeGiveNoPage()
    {
        // Record 1 has no type at all, and record 2 has the id 77, for which the test counts on
        // finding no type. Neither may start a page.
        QVERIFY(addRecord(1, "2024-03-01", { { "sewageType_id", QVariant() } }));
        QVERIFY(addRecord(2, "2024-03-01", { { "sewageType_id", 77 } }));
        QVERIFY(AboutCreated(false).prepare(Year2024).isEmpty());
    }

    void onePage()
    {
        QVERIFY(addRecord(1, "2024-03-01"));
        // Differs from record 1 in its date and masses alone, so both go on one page. weightA adds
        // up to 12.5, the default 10 and the 2.5 given here; weightB is null here and adds
        // nothing, which leaves the 2.5 of record 1.
        QVERIFY(addRecord(2, "2024-04-01", { { "weightA", 2.5 }, { "weightB", QVariant() } }));
        const Document::PageList pages = AboutCreated(false).prepare(Year2024);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument 1"));
        const QString page = pages.first().second;
        QVERIFY(page.startsWith(written([&](PageContent &page) {
            AboutCreated::summaryTitleTable(page, QStringLiteral("Czajka"), 2024);
        })));
        // The plant's address block (plantAddress), then the holder's from the owners.
        QVERIFY(ToolOutput::inOrder(page, { "Adres oczyszczalni ścieków", "Warszawa", "Decyzje", "OŚ.1.2024",
                                            "Adres posiadacza odpadów", "Nowa Wieś", "Polna 2", "05-100",
                                            "RŚ.2.2024" }));
        const QList<QList<QStringList>> decisions = decisionRows(page);
        QCOMPARE(decisions.size(), 2);
        QCOMPARE(decisions.at(0), QList<QStringList>({ { "Zezwolenie", "OŚ.1.2024", "02-01-2024", "01-01-2029",
                                                         "Starosta" } }));
        QCOMPARE(decisions.at(1).value(0).mid(AboutCreated::DecisionName, 3),
                 QStringList({ "Decyzja", "RŚ.2.2024", "03-02-2024" }));
        // Both records have the same pH, so the lowest, highest and average values are all 7.
        QVERIFY(page.contains(writtenRowsAlone([&](PageContent &page) {
            AboutCreated::compositionRow(page, QStringLiteral("Odczyn pH"), 7.0, 7.0, 7.0);
        })));
        QVERIFY(page.contains(writtenRowsAlone([&](PageContent &page) { AboutCreated::compositionPairRow(page, QStringLiteral("Zawartość azotu ogólnego [% s.m.]"),
                QStringLiteral("w tym: azotu amonowego [% s.m.]"), 4.5, 1.25, 4.5, 1.25, 4.5, 1.25); })));
        QVERIFY(page.contains(writtenRowsAlone([&](PageContent &page) { AboutCreated::salmonellaRow(page, 1, 0); })));
        // formA alone: "ziemista".
        QVERIFY(page.contains(writtenRowsAlone([&](PageContent &page) {
            AboutCreated::sludgeFormRow(page, 0, 1, 0);
        })));
        QVERIFY(page.contains(writtenRowsAlone([&](PageContent &page) {
            AboutCreated::massTotalRow(page, QStringLiteral("Masa wytworzonych komunalnych osadów ściekowych [Mg]"), 12.5);
        })));
        QVERIFY(page.contains(writtenRowsAlone([&](PageContent &page) {
            AboutCreated::massTotalRow(page, QStringLiteral("Sucha masa wytworzonych komunalnych osadów ściekowych [Mg]"), 2.5);
        })));
        // One row for both records, as they share holder, place and purpose. The masses are
        // summed, 8 + 8 and 2 + 2, while the surface stays at the 1,50 of a single record.
        QCOMPARE(applicationRows(page),
                 QList<QStringList>({ { "1", "16,00", "4,00", "Rolnik Nowak", "Polna 2 05-100 Nowa Wieś", "1,50",
                                        "Gliniasta", "1. W rolnictwie" } }));
        QCOMPARE(placeTables(page), QStringList{ Place1 });
        QVERIFY(page.endsWith(written([&](PageContent &page) {
            AboutCreated::preparerTable(page, "Anna", "Kowalska", "600", "601", "a@b.pl");
        })));
    }

    // "Adres oczyszczalni ścieków" is the plant's own address: the fields its
    // record has, empty where it has none; never the producer's.
    void plantAddress_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QVariant>("plant");
        QTest::addColumn<QStringList>("fields");
        // Fills in everything but the city, which the fixture's plant already has.
        QTest::newRow("whole address")
                << "UPDATE sewage_treatment_plants SET province='mazowieckie', commune='Białołęka', "
                   "phone='22 5', fax='22 6', street='Płochocińska', streetHouse='2', "
                   "streetLocale='1', postalCode='03-044' WHERE id=1"
                << QVariant(1)
                << QStringList{ "Województwo=mazowieckie", "Gmina=Białołęka", "Miejscowość=Warszawa",
                                "Telefon służbowy=22 5", "Faks służbowy=22 6", "Ulica=Płochocińska",
                                "Nr domu=2", "Nr lokalu=1", "Kod pocztowy=03-044" };
        QTest::newRow("the city alone") << "" << QVariant(1)
                                        << QStringList{ "Województwo=", "Gmina=", "Miejscowość=Warszawa",
                                                        "Telefon służbowy=", "Faks służbowy=", "Ulica=",
                                                        "Nr domu=", "Nr lokalu=", "Kod pocztowy=" };
        // Without a plant the page is still made, and its address block keeps all nine captions
        // with no values.
        QTest::newRow("no plant") << "" << QVariant()
                                  << QStringList{ "Województwo=", "Gmina=", "Miejscowość=",
                                                  "Telefon służbowy=", "Faks służbowy=", "Ulica=",
                                                  "Nr domu=", "Nr lokalu=", "Kod pocztowy=" };
    }

    void plantAddress()
    {
        QFETCH(QString, update);
        QFETCH(QVariant, plant);
        QFETCH(QStringList, fields);
        // An empty statement leaves the fixture's plant as it is.
        if (!update.isEmpty())
            QVERIFY(ModuleDatabase::run({ update }));
        QVERIFY(addRecord(1, "2024-03-01", { { "sewageTreatmentPlant_id", plant } }));
        const Document::PageList pages = AboutCreated(false).prepare(Year2024);
        QCOMPARE(pages.size(), 1);
        // The whole list is compared, so the order of the fields counts as well as their values.
        QCOMPARE(addressFields(pages.first().second, QStringLiteral("Adres oczyszczalni ścieków")),
                 fields);
        QVERIFY(!addressFields(pages.first().second, QStringLiteral("Adres oczyszczalni ścieków"))
                         .contains(QStringLiteral("Ulica=Wodna 1")));
    }

    // A group's page is kept as its key and made when shown, as prepare
    // makes it; the decision its records differ in is that of the record of
    // its first day, not of its last record.
    void pagesKeptAndMadeWhenShown()
    {
        // Records 1 and 3 carry decision 1, while record 2, the earliest of the group by date,
        // keeps the default, whose reference is RŚ.2.2024. Taking the record with the lowest id,
        // or the last by date, would print OŚ.1.2024 instead.
        QVERIFY(addRecord(1, "2024-05-01", { { "sewageDecisionB_id", 1 } }));
        QVERIFY(addRecord(2, "2024-03-01"));
        QVERIFY(addRecord(3, "2024-06-01", { { "sewageDecisionB_id", 1 } }));
        // Another holder, hence a second page. Its first day is in April, after the March start of
        // the other group, so it comes second.
        QVERIFY(addRecord(4, "2024-04-01", { { "ownerB_id", 1 } }));
        AboutCreated document(false);
        const PageEntries entries = document.entries(Year2024);
        const Document::PageList pages = document.prepare(Year2024);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(pages.size(), 2);
        for (int page = 0; page < entries.size(); ++page) {
            // The kind of the entry is checked before markup() asks for its text. That text must
            // equal the page which prepare() gives at the same index.
            QVERIFY(entries.isKept(page));
            QVERIFY(entries.isTyped(page));
            QCOMPARE(entries.caption(page), pages.at(page).first);
            QCOMPARE(entries.markup(page), pages.at(page).second);
        }
        QCOMPARE(decisionRows(pages.at(0).second).at(1).value(0).value(AboutCreated::DecisionReference),
                 QStringLiteral("RŚ.2.2024"));
        // Three records of 10 each; record 4 belongs to the other page and must not be counted
        // here.
        QVERIFY(pages.at(0).second.contains(writtenRowsAlone([&](PageContent &page) {
            AboutCreated::massTotalRow(page, QStringLiteral("Masa wytworzonych komunalnych osadów ściekowych [Mg]"), 30.0);
        })));
    }

    // The plant and the decisions a group's records differ in are those of
    // its first record: the first of its first day, of the lowest plant (no
    // plant first), then the one entered first. Each group its own; the
    // second group (the other holder) starts earlier and so comes first.
    void idsOfTheGroupsFirstRecord_data()
    {
        QTest::addColumn<QList<QVariantList>>("records");
        QTest::addColumn<QString>("plant");
        QTest::addColumn<QString>("decisionA");
        QTest::addColumn<QString>("decisionB");
        // id, date, plant, producer's decision, holder's decision.
        QTest::newRow("of the first day")
                << QList<QVariantList>{{1, "2024-05-01", 1, 1, 2}, {2, "2024-03-01", 2, 2, 1}, {3, "2024-03-02", 1, 1, 2}}
                << "Hajdów" << "RŚ.2.2024" << "OŚ.1.2024";
        // Both records are of one day. Plant 1 goes before plant 2 although its record has the
        // higher id, and its missing decision B is printed as missing, not borrowed from record 1.
        QTest::newRow("of the lowest plant that day")
                << QList<QVariantList>{{1, "2024-03-01", 2, 2, 1}, {2, "2024-03-01", 1, 1, QVariant()}}
                << "Czajka" << "OŚ.1.2024" << "";
        // The null plant sorts before plant 1, so the page has an empty plant name and takes the
        // decisions of record 2.
        QTest::newRow("of no plant before a plant")
                << QList<QVariantList>{{1, "2024-03-01", 1, 1, 2}, {2, "2024-03-01", QVariant(), 2, 1}}
                << "" << "RŚ.2.2024" << "OŚ.1.2024";
        // Day and plant are equal, so the id decides. Record 2 is inserted first, yet record 1
        // wins: entered first means the lower id and not the order of the inserts.
        QTest::newRow("entered first")
                << QList<QVariantList>{{2, "2024-03-01", 2, 1, 2}, {1, "2024-03-01", 2, QVariant(), 1}}
                << "Hajdów" << "" << "OŚ.1.2024";
    }

    void idsOfTheGroupsFirstRecord()
    {
        QFETCH(QList<QVariantList>, records);
        QFETCH(QString, plant);
        QFETCH(QString, decisionA);
        QFETCH(QString, decisionB);
        // A second plant beside the fixture's Czajka, so that the name in the title tells which
        // record was taken.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO sewage_treatment_plants(id, name, city) VALUES(2, 'Hajdów', 'Lublin')" }));
        for (const QVariantList &record : records) {
            QVERIFY(addRecord(record.at(0).toInt(), record.at(1).toString(),
                              { { "sewageTreatmentPlant_id", record.at(2) },
                                { "sewageDecisionA_id", record.at(3) },
                                { "sewageDecisionB_id", record.at(4) } }));
        }
        // The other holder's group, the opposite way round.
        QVERIFY(addRecord(10, "2024-01-15", { { "ownerB_id", 1 }, { "sewageTreatmentPlant_id", 2 },
                                              { "sewageDecisionA_id", 2 }, { "sewageDecisionB_id", 1 } }));
        // Of the other holder's two records this is the earlier one, so its page must show Czajka
        // and the references OŚ.1.2024 and RŚ.2.2024. If the first record were chosen once for all
        // pages, one of the two groups would show the other's values.
        QVERIFY(addRecord(11, "2024-01-10", { { "ownerB_id", 1 }, { "sewageTreatmentPlant_id", 1 },
                                              { "sewageDecisionA_id", 1 }, { "sewageDecisionB_id", 2 } }));
        const Document::PageList pages = AboutCreated(false).prepare(Year2024);
        QCOMPARE(pages.size(), 2);
        // One text for each decisions table, the reference of its first row. A table without rows
        // gives an empty text, so the producer's reference stays first and the holder's second.
        const auto references = [](const QString &page) {
            QStringList found;
            for (const QList<QStringList> &rows : decisionRows(page))
                found.append(rows.value(0).value(AboutCreated::DecisionReference));
            return found;
        };
        QVERIFY(pages.at(0).second.startsWith(written([&](PageContent &page) {
            AboutCreated::summaryTitleTable(page, QStringLiteral("Czajka"), 2024);
        })));
        QCOMPARE(references(pages.at(0).second), QStringList({ "OŚ.1.2024", "RŚ.2.2024" }));
        QVERIFY(pages.at(1).second.startsWith(written([&](PageContent &page) {
            AboutCreated::summaryTitleTable(page, plant, 2024);
        })));
        QCOMPARE(references(pages.at(1).second), QStringList({ decisionA, decisionB }));
    }

    // A land holder's row prints the surface of its first record: the first
    // of its first day, then the one entered first, whichever index finds
    // the records, and without one. Each row (here each place) its own.
    void surfaceOfTheFirstRecord_data()
    {
        QTest::addColumn<QList<QVariantList>>("records");
        QTest::addColumn<QStringList>("surfaces");
        // id, date, place, surface.
        QTest::newRow("of the first day, entered later")
                << QList<QVariantList>{{1, "2024-05-01", 1, 2.0}, {2, "2024-03-01", 1, 3.0}, {3, "2024-04-01", 1, 4.0}}
                << QStringList{"3,00"};
        // Ids have to be compared as numbers: as texts, 10 would sort before 9 and the row would
        // print 2,00.
        QTest::newRow("of one day, 9 entered before 10")
                << QList<QVariantList>{{10, "2024-03-01", 1, 2.0}, {9, "2024-03-01", 1, 3.0}}
                << QStringList{"3,00"};
        // The day counts before the id: record 9 has the lowest id but is of 1 February. Records
        // 99 and 100 share 20 January, and there 99 wins, although as a text 100 would come first.
        QTest::newRow("of the first day, 99 entered before 100")
                << QList<QVariantList>{{9, "2024-02-01", 1, 5.0}, {100, "2024-01-20", 1, 2.0},
                                       {99, "2024-01-20", 1, 3.0}, {101, "2024-01-21", 1, 4.0}}
                << QStringList{"3,00"};
        // Place 1 takes record 5, of February, before record 4, of July. Place 2 has two records
        // of 1 April, and the lower id, 6, gives 0,50; record 3 has a lower id still but is of
        // August.
        QTest::newRow("each place its own")
                << QList<QVariantList>{{5, "2024-02-01", 1, 1.25}, {4, "2024-07-01", 1, 6.0},
                                       {3, "2024-08-01", 2, 7.5}, {6, "2024-04-01", 2, 0.5},
                                       {7, "2024-04-01", 2, 9.0}}
                << QStringList{"1,25", "0,50"};
    }

    void surfaceOfTheFirstRecord()
    {
        QFETCH(QList<QVariantList>, records);
        QFETCH(QStringList, surfaces);
        for (const QVariantList &record : records) {
            QVERIFY(addRecord(record.at(0).toInt(), record.at(1).toString(),
                              { { "sewagePlace_id", record.at(2) }, { "surface", record.at(3) } }));
        }
        // Any number of pages but one gives an empty list, so the comparison fails instead of
        // reading a page that is not there.
        const auto printed = [] {
            const Document::PageList pages = AboutCreated(false).prepare(Year2024);
            return pages.size() == 1 ? column(applicationRows(pages.first().second), AboutCreated::ApplicationSurface)
                                     : QStringList();
        };
        QCOMPARE(printed(), surfaces);
        QSqlQuery indexes;
        // The condition on sql leaves out the indexes that SQLite makes by itself for constraints:
        // they have no statement in sqlite_master and cannot be dropped.
        QVERIFY(indexes.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' "
                                            "AND tbl_name='sewages' AND sql IS NOT NULL")));
        QStringList names;
        // The names are read to the end before the first DROP, since SQLite refuses to drop an
        // index while a SELECT is still pending.
        while (indexes.next())
            names.append(indexes.value(0).toString());
        // With no index to drop, the second comparison would merely repeat the first.
        QVERIFY(!names.isEmpty());
        for (const QString &name : std::as_const(names))
            QVERIFY(QSqlQuery().exec(QStringLiteral("DROP INDEX [%1]").arg(name)));
        // The same surfaces must come out once the indexes are gone: the choice of the first
        // record may not hang on the order in which SQLite happens to walk the table.
        QCOMPARE(printed(), surfaces);
    }

    void decisionRowsOnlyForDecisions()
    {
        // The producer's decision is null, and the holder's is an id, 99, for which no decision is
        // expected. Either way the table is kept and has no data row.
        QVERIFY(addRecord(1, "2024-03-01", { { "sewageDecisionA_id", QVariant() },
                                             { "sewageDecisionB_id", 99 } }));
        const QString page = AboutCreated(false).prepare(Year2024).first().second;
        // Two decisions tables of their head alone.
        const QString empty = written([](PageContent &content) {
            // The head leaves its table open, so it is closed at once: this is a table with
            // nothing between its head and its end.
            AboutCreated::decisionTableHead(content);
            content.endTable();
        });
        QCOMPARE(page.count(empty), 2);
    }

    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("year");
        // Today is fixed at 2025-03-31.
        QTest::newRow("only the last day") << QDate() << QDate(2025, 2, 1) << 1 << "2024";
        // With both dates missing the period is worked out from today; in March 2025 that gives a
        // title of the year before.
        QTest::newRow("no dates") << QDate() << QDate() << 1 << "2024";
        // The title takes the year in which the period starts, 2023, although the record it finds
        // is of March 2024.
        QTest::newRow("across two years") << QDate(2023, 7, 1) << QDate(2024, 6, 30) << 1 << "2023";
        // The dates are not swapped: a period that ends before it starts finds no record and gives
        // no page, so no year is compared.
        QTest::newRow("reversed") << QDate(2024, 12, 31) << QDate(2024, 1, 1) << 0 << "";
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, pages);
        QFETCH(QString, year);
        // Set before prepare(), which works out missing dates from today. With the real date the
        // expected year 2024 would not hold for long.
        FixedToday today(QDate(2025, 3, 31));
        QVERIFY(addRecord(1, "2024-03-01"));
        QVERIFY(addRecord(2, "2025-01-15"));
        // The :: reaches the helper at the top of the file; inside the class the plain name means
        // this test method.
        const Document::PageList list = AboutCreated(false).prepare(::period(from, to));
        QCOMPARE(list.size(), pages);
        if (pages)
            QVERIFY(CellTexts::all(list.first().second).contains(QStringLiteral("Rok kalendarzowy\n%1").arg(year)));
    }

    void twoHoldersOfOneProducer()
    {
        QVERIFY(ModuleDatabase::run({ "INSERT INTO owners(id, name, street, postalCode, city) "
                                      "VALUES(3, 'Sad Kowalski', NULL, '06-200', 'Maków')" }));
        QVERIFY(addRecord(1, "2024-03-01"));
        // The second holder has two applications: this one at place 2 with purpose 0, and the next
        // with no place and purpose 3.
        QVERIFY(addRecord(2, "2024-05-01", { { "ownerB_id", 3 }, { "sewagePlace_id", 2 },
                                             { "target", "0" } }));
        QVERIFY(addRecord(3, "2024-06-01", { { "ownerB_id", 3 }, { "sewagePlace_id", QVariant() },
                                             { "target", "3" } }));
        const Document::PageList pages = AboutCreated(false).prepare(Year2024);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(1).first, QStringLiteral("Dokument 2"));
        for (const Document::Page &page : pages) {
            // Each of the two pages lists all three applications of the producer, whichever holder
            // the page is for: one row of Rolnik Nowak and two of the other holder.
            const QList<QStringList> rows = applicationRows(page.second);
            QCOMPARE(column(rows, AboutCreated::ApplicationNumber), QStringList({ "1", "2", "3" }));
            QCOMPARE(column(rows, AboutCreated::ApplicationHolder).count(QStringLiteral("Rolnik Nowak")), 1);
            // A holder without a street: the address begins with the blank.
            QCOMPARE(column(rows, AboutCreated::ApplicationAddress).count(QStringLiteral(" 06-200 Maków")), 2);
            // The purposes 0 (none) and 3, by name.
            const QStringList purposes = column(rows, AboutCreated::ApplicationPurpose);
            QCOMPARE(purposes.count(QString()), 1);
            QCOMPARE(purposes.filter(QRegularExpression(QStringLiteral("^3\\. Do dostosowania gruntów do "
                                                                       "określonych potrzeb"))).size(), 1);
        }
        // Each page its own holder's places; a placeless record an empty table.
        QCOMPARE(placeTables(pages.at(0).second), QStringList{ Place1 });
        // The numbers of the places start from 1 again on each page.
        QCOMPARE(placeTables(pages.at(1).second),
                 (QStringList{ place("1", { "łódzkie", "łódzki", "Zgierz", "44", "0012" }), place("2", {}) }));
    }

    void purposeByName_data()
    {
        // The rows come from SludgeTest, as does addPurposeRecord(), which adds the record to be
        // printed; the column "printed" holds the expected text.
        purposeRows();
    }

    // The purpose, the last cell of a land holder's row, as the record card prints it.
    void purposeByName()
    {
        QVERIFY(!addPurposeRecord().isNull());
        QFETCH(QString, printed);
        const QStringList row = applicationRows(AboutCreated(false).prepare(Year2024).first().second).value(0);
        QCOMPARE(row.value(AboutCreated::ApplicationPurpose), printed);
    }

    void producerlessGroup()
    {
        // In SQL a comparison with = is not true for a null, so a page that looked up its records
        // that way would lose this application. The null producer has to be matched as a value of
        // its own.
        QVERIFY(addRecord(1, "2024-03-01", { { "ownerA_id", QVariant() } }));
        QVERIFY(addRecord(2, "2024-04-01"));
        const Document::PageList pages = AboutCreated(false).prepare(Year2024);
        QCOMPARE(pages.size(), 2);
        // Each group lists its own application alone.
        for (const Document::Page &page : pages) {
            QCOMPARE(applicationRows(page.second).size(), 1);
            // The 8,00 of one record on each page; 16,00 would mean that the records with and
            // without a producer had been added together.
            QCOMPARE(applicationRows(page.second).first().value(AboutCreated::ApplicationMass), QStringLiteral("8,00"));
            QCOMPARE(placeTables(page.second), QStringList{ Place1 });
        }
    }

    void nullTreatmentGroups()
    {
        QVERIFY(addRecord(1, "2024-03-01", { { "treatment_id", QVariant() } }));
        // Two missing treatments count as the same one, so this record joins record 1 and their
        // applied masses, 8 and 1, make 9,00. Record 3 has a treatment and stands on a page of its
        // own with 8,00.
        QVERIFY(addRecord(2, "2024-04-01", { { "treatment_id", QVariant() }, { "weightC", 1.0 } }));
        QVERIFY(addRecord(3, "2024-05-01"));
        const Document::PageList pages = AboutCreated(false).prepare(Year2024);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(applicationRows(pages.at(0).second).size(), 1);
        QCOMPARE(applicationRows(pages.at(0).second).first().value(AboutCreated::ApplicationMass),
                 QStringLiteral("9,00"));
        QCOMPARE(applicationRows(pages.at(1).second).first().value(AboutCreated::ApplicationMass),
                 QStringLiteral("8,00"));
    }

private:
    // Holds the database of the running test. blankReadsNothing resets it early, and the reset in
    // cleanup() then finds nothing left to destroy.
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_AboutCreatedPages)
#include "tst_aboutcreatedpages.moc"
