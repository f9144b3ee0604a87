/*
 * Checks a quarterly report that gives one page per commune, each with sums over that commune's
 * records. The writers of single tables and rows are called with made-up values and their markup
 * is read back as tables; the sums, the choice of records and the order of pages are checked
 * through prepare() on records put in by record(), and the last test exports a page to PDF. The
 * expected masses are small sums that can be redone by hand from the SQL. A new database and a
 * fixed date stand behind each test, and tests that count pages first delete the collection
 * records already there.
 */
#include "externalreports/QuarterWaste.h"
#include "WrittenMarkup.h"
#include "PageEntries.h"
#include "documents/Documents.h"
#include "frame/SourceText.h"
#include "documents/WasteForm.h"

#include "FixedToday.h"
#include "MarkupCells.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QTemporaryDir>

namespace {

// Further form values, such as the regions and places in communes(), can be added to the result
// before it is passed on.
Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

// record() dates its entries 2024-02-10, well inside these bounds; communes() has one of
// 2024-04-01 that falls just outside.
const QDate QuarterStart(2024, 1, 1);
const QDate QuarterEnd(2024, 3, 31);

// A collection record of the first quarter of 2024.
QString record(int id, const char *commune, int waste, const char *mass, const char *agglomeration)
{
    // Commune, mass and agglomeration are put in as SQL, so the caller writes the quotes of a name
    // himself and can pass NULL. They are filled in last and by one arg() call, which is why a
    // name such as 'Gmina %2' arrives with its "%2" intact.
    return text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originCommune, "
                "originDate, originWeight, agglomeration, template) VALUES (%1, %2, 11, %3, '2024-02-10', %4, %5, 0)")
            .arg(id)
            .arg(waste)
            .arg(QString::fromUtf8(commune), QLatin1String(mass), QLatin1String(agglomeration));
}

using Cell = MarkupCells::Cell;
using Table = MarkupCells::Table;

// The one table of the markup.
Table onlyTable(const QString &markup)
{
    // Any other number of tables gives an empty one, so a stray or missing table shows up as a
    // failed comparison of sizes.
    const QList<Table> tables = MarkupCells::tables(markup);
    return tables.size() == 1 ? tables.first() : Table();
}

// The texts of section II's column in its rows below the two head rows.
QStringList installationColumn(const Table &table, QuarterWaste::InstallationColumn column)
{
    // Rows 0 and 1 are the head. A row too short for the column adds an empty text instead of
    // stopping the test.
    QStringList found;
    for (int row = 2; row < table.size(); ++row)
        found.append(table.at(row).cells.value(column).text);
    return found;
}

// The rows of the masses of waste 20 03 01 after its head, urban and rural.
const char *const Urban = "Zebranych z obszarów miejskich";
const char *const Rural = "Zebranych z obszarów wiejskich";

} // namespace

// Qt Test calls init() and cleanup() around each test and data row. fillCommuneA() is not a slot,
// so it is no test itself; sums() and printed() call it for their records.
class tst_QuarterWaste : public QObject
{
    Q_OBJECT

private:
    // The records of "Gmina A" whose sums are known by hand: waste 20 03 01
    // urban, urban and rural, five managements and two fractions.
    void fillCommuneA()
    {
        // Waste 914 is the one reported as 200301. Its urban mass is 1234567.891 + 1.0 =
        // 1234568.891, from the records with agglomeration 1; the null of record 3 makes its 2.5
        // rural. Records 4 and 5 are of other wastes and give 0.4 + 0.6 = 1.0 for section III. The
        // id of R3 is looked up by name, so the data do not depend on it.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM industrial_wastes"),
                QStringLiteral("DELETE FROM industrial_waste_managements"),
                record(1, "'Gmina A'", 914, "1234567.891", "1"),
                record(2, "'Gmina A'", 914, "1.0", "1"),
                record(3, "'Gmina A'", 914, "2.5", "NULL"),
                record(4, "'Gmina A'", 880, "0.4", "0"),
                record(5, "'Gmina A'", 911, "0.6", "1"),
                text("INSERT INTO neutralization_installations (id, name, street, postalCode, city) VALUES "
                     "(1, '<Zakład> & Syn', 'Polna 1', '00-001', 'Kielce')"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, neutralizationMethod_id, "
                     "industrialWasteManagementType_id, weight, neutralizationInstallation) VALUES "
                     "(1, 19, 3, 1.25, 1), (3, 15, 3, 0.5, NULL), "
                     "(1, (SELECT id FROM neutralization_methods WHERE name='R3'), 4, 0.75, NULL), "
                     "(1, 29, 3, 0.3, NULL), (1, 19, 4, 0.2, NULL)"),
        }));
    }

private slots:
    // The date is fixed because the report prints the current day in its last table, where cells()
    // expects 31-03-2025.
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        m_today.reset(new FixedToday(QDate(2025, 3, 31)));
    }

    // The page shown by printed() goes first, so that it is gone before the clock and the database
    // it was built with.
    void cleanup()
    {
        m_page.reset();
        m_today.reset();
        m_database.reset();
    }

    // The form groups match what prepare() is given in communes(): a period, regions and places.
    void fixedParts()
    {
        QuarterWaste document;
        QCOMPARE(document.name(), text("Kwartalne sprawozdanie w zakresie odpadów komunalnych"));
        QCOMPARE(document.orientation(), 0);
        QCOMPARE(document.formGroups(), WasteForm::Period | WasteForm::Regions | WasteForm::Places);
    }

    // A period is named as a quarter if it is three whole months within one year; otherwise its
    // two dates are written out.
    void title_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("title");
        const auto quarter = [](const char *numeral, int year) {
            return QStringLiteral("ZA %1 KWARTAŁ %2 ROKU").arg(QLatin1String(numeral)).arg(year);
        };
        QTest::newRow("I") << QDate(2024, 1, 1) << QDate(2024, 3, 31) << quarter("I", 2024);
        QTest::newRow("II") << QDate(2024, 4, 1) << QDate(2024, 6, 30) << quarter("II", 2024);
        QTest::newRow("III") << QDate(2024, 7, 1) << QDate(2024, 9, 30) << quarter("III", 2024);
        QTest::newRow("IV") << QDate(2024, 10, 1) << QDate(2024, 12, 31) << quarter("IV", 2024);
        // The months need not be those of a calendar quarter. The numeral is that of the quarter
        // in which the first month lies: February to April gives I, although April belongs to II.
        QTest::newRow("February to April") << QDate(2024, 2, 1) << QDate(2024, 4, 30) << quarter("I", 2024);
        QTest::newRow("May to July") << QDate(2024, 5, 1) << QDate(2024, 7, 31) << quarter("II", 2024);
        // One day short of the end of March is enough to lose the name of the quarter.
        QTest::newRow("short end") << QDate(2024, 1, 1) << QDate(2024, 3, 30)
                                   << QStringLiteral("ZA OKRES OD 01-01-2024 DO 30-03-2024");
        QTest::newRow("one month") << QDate(2024, 1, 1) << QDate(2024, 1, 31)
                                   << QStringLiteral("ZA OKRES OD 01-01-2024 DO 31-01-2024");
        // These are three whole months too, but the years differ, so no single year could be named
        // and the dates are written.
        QTest::newRow("across a year") << QDate(2023, 12, 1) << QDate(2024, 2, 29)
                                       << QStringLiteral("ZA OKRES OD 01-12-2023 DO 29-02-2024");
    }

    void title()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, title);
        // Only the head is written, from plain arguments and without the database. The null at the
        // end is the name of the reporting party.
        const Table head = onlyTable(WrittenMarkup::of([&](PageContent &page) {
            QuarterWaste().quarterReportHead(page, from, to, text("Gmina <A>"), 7, QVariant());
        }));
        QCOMPARE(head.size(), 4);
        const Cell &heading = head.at(0).cells.value(0);
        // The kind of period is the end of a fixed heading, so the whole text is compared and not
        // just its last words.
        QCOMPARE(heading.text,
                 text("SPRAWOZDANIE PODMIOTU ODBIERAJĄCEGO ODPADY KOMUNALNE OD WŁAŚCICIELI NIERUCHOMOŚCI ") + title);
        QVERIFY(heading.shaded);
        QVERIFY(heading.bold);
        QCOMPARE(heading.width, 60);
        QCOMPARE(heading.align, QStringLiteral("left"));
        const Cell &addressee = head.at(0).cells.value(1);
        // The line break stands for the step from one paragraph of the cell to the next. The
        // commune comes back with its "<A>", which shows that it was escaped.
        QCOMPARE(addressee.text, text("ADRESAT\nURZĄD GMINY Gmina <A>"));
        QVERIFY(addressee.shaded);
        QCOMPARE(addressee.width, 40);
        QCOMPARE(MarkupCells::texts(head.at(2)), QStringList({QStringLiteral("Numer rejestrowy 7")}));
        // A null name leaves the label with its trailing blank; the row is not dropped.
        QCOMPARE(MarkupCells::texts(head.at(3)), QStringList({text("Imię i nazwisko lub nazwa podmiotu ")}));
        QCOMPARE(head.at(3).cells.value(0).colSpan, 2);
    }

    void cells()
    {
        QuarterWaste document;
        // The arguments come in pairs of urban and rural for each column. With 1 to 6 the rows
        // have to read 1, 3, 5 and 2, 4, 6, so a swap of any two would be seen.
        const Table mixed = onlyTable(WrittenMarkup::of(
                [&document](PageContent &page) { document.mixedWasteTable(page, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0); }));
        QCOMPARE(mixed.size(), 3);
        QCOMPARE(MarkupCells::texts(mixed.at(0)),
                 QStringList({QString(), text("Masa odebranych odpadów o kodzie 20 03 01 [Mg]"),
                              text("Masa odpadów o kodzie 20 03 01 poddanych składowaniu"),
                              text("Masa odpadów o kodzie 20 03 01 poddanych innym niż składowanie procesom "
                                   "przetwarzania [Mg]")}));
        QVERIFY(mixed.at(0).head);
        QVERIFY(!mixed.at(1).head);
        for (const Cell &cell : mixed.at(0).cells) {
            QVERIFY(cell.shaded);
            QCOMPARE(cell.width, 25);
        }
        // Collected, landfilled, treated otherwise: urban, then rural.
        QCOMPARE(MarkupCells::texts(mixed.at(1)),
                 QStringList({text(Urban), QStringLiteral("1,000"), QStringLiteral("3,000"), QStringLiteral("5,000")}));
        QCOMPARE(MarkupCells::texts(mixed.at(2)),
                 QStringList({text(Rural), QStringLiteral("2,000"), QStringLiteral("4,000"), QStringLiteral("6,000")}));
        for (int at = 1; at < 4; ++at)
            QCOMPARE(mixed.at(2).cells.at(at).align, QStringLiteral("right"));

        // numberRow() writes a row without its table, and the number of cells decides the numbers:
        // a row of two has 1 in both cells, a row of six counts from 1 to 6.
        const auto numbers = [&document](int cells) {
            return MarkupCells::texts(
                    onlyTable(WrittenMarkup::of([&](PageContent &page) { document.numberRow(page, cells); }, true))
                            .value(0));
        };
        QCOMPARE(numbers(2), QStringList({QStringLiteral("1"), QStringLiteral("1")}));
        QCOMPARE(numbers(6), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));

        const Table person =
                onlyTable(WrittenMarkup::of([&document](PageContent &page) {
                    // The telephone is null and the fax a number: the first leaves its label
                    // followed by an empty line, the second is written as text.
                    document.fillingPersonTable(page, text("Jan"), text("Kowalski & S-ka"), QVariant(), 5,
                                                text("a@b.pl"));
                }));
        QCOMPARE(person.size(), 4);
        QCOMPARE(MarkupCells::texts(person.at(0)), QStringList({text("IX. DANE OSOBY WYPEŁNIAJĄCEJ SPRAWOZDANIE")}));
        QVERIFY(person.at(0).cells.at(0).shaded);
        QCOMPARE(person.at(0).cells.at(0).colSpan, 3);
        QCOMPARE(MarkupCells::texts(person.at(1)), QStringList({text("Imię\nJan"), text("Nazwisko\nKowalski & S-ka")}));
        QCOMPARE(person.at(1).cells.at(1).colSpan, 2);
        QCOMPARE(MarkupCells::texts(person.at(2)),
                 QStringList({text("Telefon służbowy\n"), text("Faks służbowy\n5"), text("E-mail służbowy\na@b.pl")}));
        // One cell is wider by 1 so that the three add up to 34 + 33 + 33 = 100.
        QCOMPARE(person.at(2).cells.at(0).width, 34);
        QCOMPARE(person.at(2).cells.at(1).width, 33);
        QCOMPARE(person.at(2).cells.at(2).width, 33);
        // Room to sign under the date, as of the clock.
        QCOMPARE(MarkupCells::texts(person.at(3)),
                 QStringList({QStringLiteral("Data\n31-03-2025"),
                              text("Podpis i pieczątka odbierającego odpady komunalne od właścicieli nieruchomości")}));
        QCOMPARE(person.at(3).cells.at(0).attributes.value(QStringLiteral("height")), QStringLiteral("90"));
        QCOMPARE(person.at(3).cells.at(1).colSpan, 2);
    }

    // Covers the difference between a mass of 0, written as "0,000", and a null one, left empty,
    // and values that look like markup or like a place to fill in.
    void installationRow_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("values") << QVariantList{text("A"), text("20 03 01"), text("B"), 0.0, QVariant()}
                                << QStringList({text("A"), text("20 03 01"), text("B"), QStringLiteral("0,000"),
                                                QString()});
        QTest::newRow("nulls") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}
                               << QStringList({QString(), QString(), QString(), QString(), QString()});
        QTest::newRow("markup escaped") << QVariantList{text("<A> & B"), text("20 03 01"), text("%1 <B>"), 1.5,
                                                        text("R<3>")}
                                        << QStringList({text("<A> & B"), text("20 03 01"), text("%1 <B>"),
                                                        QStringLiteral("1,500"), text("R<3>")});
    }

    void installationRow()
    {
        QFETCH(QVariantList, values);
        QFETCH(QStringList, cells);
        const Table table = onlyTable(WrittenMarkup::of(
                [&values](PageContent &page) {
                    QuarterWaste().installationRow(page, values.at(0), values.at(1), values.at(2), values.at(3),
                                                   values.at(4));
                },
                true));
        QCOMPARE(table.size(), 1);
        QCOMPARE(MarkupCells::texts(table.first()), cells);
        const MarkupCells::Row &row = table.first();
        // The cells are counted against the enumeration, so the alignments below are read from
        // columns that exist and a new column must be added in both places.
        QCOMPARE(row.cells.size(), int(QuarterWaste::InstallationColumnCount));
        QCOMPARE(row.cells.at(QuarterWaste::InstallationName).align, QString());
        QCOMPARE(row.cells.at(QuarterWaste::InstallationWasteCode).align, QStringLiteral("center"));
        QCOMPARE(row.cells.at(QuarterWaste::InstallationWasteKind).align, QString());
        QCOMPARE(row.cells.at(QuarterWaste::InstallationMass).align, QStringLiteral("right"));
        QCOMPARE(row.cells.at(QuarterWaste::InstallationMethod).align, QStringLiteral("center"));
    }

    // Checks the sums made from fillCommuneA(); all its records are of one commune, so there is
    // one page.
    void sums()
    {
        fillCommuneA();
        const Document::PageList pages = QuarterWaste().prepare(periodOf(QuarterStart, QuarterEnd));
        QCOMPARE(pages.size(), 1);
        // The page is typed; its markup read back for its tables.
        QVERIFY(QuarterWaste().entries(periodOf(QuarterStart, QuarterEnd)).isTyped(0));
        const QString page = pages.first().second;
        const Table mixed = MarkupCells::tableWith(page, text(Urban));
        QCOMPARE(mixed.size(), 3);
        // The parts come from the managements of record 1: 1.25 by method 19 with type 3 is
        // landfilled and 0.75 by R3 with type 4 is treated otherwise. The 0.3 of method 29 and the
        // 0.2 of method 19 with type 4 enter neither sum.
        QCOMPARE(MarkupCells::texts(mixed.at(1)), QStringList({text(Urban), QStringLiteral("1234568,891"),
                                                               QStringLiteral("1,250"), QStringLiteral("0,750")}));
        // Whether a management is urban or rural follows from its record: the 0.5 belongs to
        // record 3 and so counts as rural.
        QCOMPARE(MarkupCells::texts(mixed.at(2)), QStringList({text(Rural), QStringLiteral("2,500"),
                                                               QStringLiteral("0,500"), QStringLiteral("0,000")}));

        const Table biodegradable = MarkupCells::tableWith(page, text("III. INFORMACJA"));
        const Cell selective = biodegradable.value(1).cells.value(1);
        // 0.4 + 0.6 of the two other wastes. Their agglomeration differs, 0 and 1, and makes no
        // difference to this sum.
        QCOMPARE(selective.text, QStringLiteral("1,000"));
        QVERIFY(selective.shaded);
        QCOMPARE(selective.colSpan, 2);
        QCOMPARE(selective.align, QStringLiteral("center"));
        QCOMPARE(MarkupCells::texts(biodegradable.last()),
                 QStringList({QStringLiteral("XXXXXXXX"), QString(), QString(), QString()}));

        const Table installations = MarkupCells::tableWith(page, text("II. INFORMACJA"));
        QVERIFY(installations.value(0).head);
        QVERIFY(installations.value(1).head);
        // All five managements are listed here, also the two that the sums above leave out.
        QCOMPARE(installationColumn(installations, QuarterWaste::InstallationWasteCode),
                 QStringList(5, QStringLiteral("200301")));
        // The name and the parts of the address are joined by blanks, so a management without an
        // installation shows as three blanks. The order of the rows is left open.
        const QStringList places = installationColumn(installations, QuarterWaste::InstallationName);
        QVERIFY(places.contains(text("<Zakład> & Syn Polna 1 00-001 Kielce")));
        QVERIFY(places.contains(QStringLiteral("   ")));

        const Table person = MarkupCells::tableWith(page, text("IX."));
        QVERIFY(!person.isEmpty());
        QVERIFY(person.first().cells.first().shaded);
        QCOMPARE(person.first().cells.first().colSpan, 3);
    }

    // Shows which records make a page and in what order the pages come: one per commune, however
    // many records it has.
    void communes()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM industrial_wastes"),
                record(1, "'Gmina B'", 914, "1", "1"),
                record(2, "'Łódź'", 914, "1", "1"),
                record(3, "'gmina a'", 914, "1", "1"),
                record(4, "'Gmina A'", 914, "1", "1"),
                record(5, "'Gmina A'", 880, "1", "1"),
                record(6, "NULL", 914, "1", "1"),
                // Left out: a template, another operation, outside the
                // period, outside the chosen region and place.
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originCommune, "
                     "originDate, originWeight, template, region_id, place_id) VALUES "
                     "(7, 914, 11, 'Gmina T', '2024-02-10', 1, 1, 1, 1), "
                     "(8, 914, 5, 'Gmina O', '2024-02-10', 1, 0, 1, 1), "
                     "(9, 914, 11, 'Gmina P', '2024-04-01', 1, 0, 1, 1), "
                     "(10, 914, 11, 'Gmina R', '2024-02-10', 1, 0, 2, 1), "
                     "(11, 914, 11, 'Gmina S', '2024-02-10', 1, 0, 1, 2)"),
                QStringLiteral("UPDATE industrial_wastes SET region_id=1, place_id=1 WHERE id<=6"),
        }));
        Document::Values values = periodOf(QuarterStart, QuarterEnd);
        // Record 10 is in region 2 and record 11 in place 2, so each fails one of the two filters
        // alone. Region 3 has no records and adds no page.
        values.insert(QStringLiteral("regions"), QVariant::fromValue(QList<int>{1, 3}));
        values.insert(QStringLiteral("places"), QVariant::fromValue(QList<int>{1}));
        const Document::PageList pages = QuarterWaste().prepare(values);
        QStringList captions, addressees;
        for (const Document::Page &page : pages) {
            captions.append(page.first);
            // "URZĄD GMINY " is 12 characters long. The name is what stands between it and the
            // next "</p>", so the length is the distance to that tag less those 12.
            const int at = page.second.indexOf(text("URZĄD GMINY "));
            addressees.append(page.second.mid(at + 12, page.second.indexOf(QStringLiteral("</p>"), at) - at - 12));
        }
        QCOMPARE(captions, QStringList({QStringLiteral("Dokument 1"), QStringLiteral("Dokument 2"),
                                        QStringLiteral("Dokument 3"), QStringLiteral("Dokument 4")}));
        // Six records give four pages: the two of "Gmina A" share one, and the null commune has
        // none. Names that differ in case are different communes, and the order goes by character
        // code, with capitals before small letters and "Ł" last.
        QCOMPARE(addressees, QStringList({text("Gmina A"), text("Gmina B"), text("gmina a"), text("Łódź")}));

        // The empty text is a commune of its own; a run empties the table.
        QVERIFY(ModuleDatabase::run({QStringLiteral("UPDATE industrial_wastes SET originCommune='' WHERE id=6")}));
        QCOMPARE(QuarterWaste().prepare(values).size(), 5);
        // A period with no records gives no page at all, not an empty one.
        QVERIFY(QuarterWaste().prepare(periodOf(QDate(2020, 1, 1), QDate(2020, 3, 31))).isEmpty());
    }

    // An apostrophe would end a quoted SQL text and "%2" could be taken for an argument of arg().
    // Both names must still find their own records, and the sums show that they do.
    void communeTextIsBound()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM industrial_wastes"),
                record(1, "'Gmina D''Arc'", 914, "4.5", "1"),
                record(2, "'Gmina %2'", 880, "0.7", "0"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, neutralizationMethod_id, "
                     "industrialWasteManagementType_id, weight) VALUES (1, 19, 3, 2)"),
        }));
        const Document::PageList pages = QuarterWaste().prepare(periodOf(QuarterStart, QuarterEnd));
        // "%" sorts before "D", so the page of "Gmina %2" comes first and that of "Gmina D'Arc"
        // second.
        QCOMPARE(pages.size(), 2);
        const QString percent = pages.at(0).second;
        const QString apostrophe = pages.at(1).second;
        const auto addressee = [](const QString &page) {
            return MarkupCells::tableWith(page, text("SPRAWOZDANIE")).value(0).cells.value(1).text;
        };
        QCOMPARE(addressee(percent), text("ADRESAT\nURZĄD GMINY Gmina %2"));
        QCOMPARE(MarkupCells::tableWith(percent, text("III. INFORMACJA")).value(1).cells.value(1).text,
                 QStringLiteral("0,700"));
        QCOMPARE(addressee(apostrophe), text("ADRESAT\nURZĄD GMINY Gmina D'Arc"));
        // The one management, 2 by method 19 with type 3, is landfilled, and nothing is left for
        // other treatment. A mix-up of the two communes would bring the 0.7 of the other one here.
        QCOMPARE(MarkupCells::texts(MarkupCells::tableWith(apostrophe, text(Urban)).value(1)),
                 QStringList({text(Urban), QStringLiteral("4,500"), QStringLiteral("2,000"), QStringLiteral("0,000")}));
        QCOMPARE(installationColumn(MarkupCells::tableWith(apostrophe, text("II. INFORMACJA")),
                                    QuarterWaste::InstallationWasteCode),
                 QStringList({QStringLiteral("200301")}));
    }

    // Takes the report through the window's list and export, and looks for its sections in the
    // file in their order.
    void printed()
    {
        fillCommuneA();
        // Kept in a member and not in a local variable, so cleanup() removes it even when a check
        // ends the test early.
        m_page.reset(new Documents);
        m_page->showDocument(new QuarterWaste, periodOf(QuarterStart, QuarterEnd));
        QCOMPARE(ListedPages(&*m_page).count(), 1);
        // The page is made the current one in the list before the export.
        ListedPages(&*m_page).setCurrentRow(0);
        // Set up before the export, so that a message asked during it is recorded; the check below
        // wants none.
        MessageAnswers answers;
        // The "ł" in the name also tests a file name outside ASCII.
        const QString file = m_folder.filePath(QStringLiteral("kwartał.pdf"));
        QVERIFY(m_page->exportTo(file, QString()));
        QVERIFY(answers.asked().isEmpty());
        const QString pages = ToolOutput::pdfText(file, false);
        QVERIFY2(ToolOutput::inOrder(pages, {text("ZA I KWARTAŁ 2024 ROKU"), text("URZĄD GMINY Gmina A"),
                                           text("<Zakład> & Syn"), text("1234568,891"), text("III. INFORMACJA"),
                                           text("IV. OGRANICZENIE"), text("V. POZIOM"), text("VI. POZIOM"),
                                           text("VII. WŁAŚCICIELE"), text("VIII. WSKAZANIE"),
                                           text("IX. DANE OSOBY")}),
                 qPrintable(pages));
    }

private:
    // The PDF is written here; the folder is removed together with the test object.
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
    // Declared last and so destroyed first, should it still exist when the test object goes.
    QScopedPointer<Documents> m_page;
};

// Both lines stand after the class, as the generated moc code needs its full declaration.
VESTRANO_TEST_MAIN(tst_QuarterWaste)
#include "tst_quarterwaste.moc"
