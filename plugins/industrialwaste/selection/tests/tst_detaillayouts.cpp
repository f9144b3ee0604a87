/*
 * Checks the tables that the layouts of SelectionDetail and SelectionDetailC write, each test run
 * for both lists through a bool column "production". The layout tests fill a list's source table
 * with a few chosen entries, let one layout write into a page and compare the parsed rows with
 * rows built by the small helpers below. The later tests start from the register tables instead
 * and run the documents themselves, which fill the source table before their page is laid out. The
 * source tables are shared between the tests, so each test fills them anew before it reads them.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "selection/DetailLayouts.h"
#include "selection/SelectionDetail.h"
#include "selection/SelectionDetailC.h"
#include "selection/SelectionSource.h"

#include "CellForms.h"
#include "PageEntries.h"
#include "SourceTable.h"

#include "FixedToday.h"

#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

namespace {

using Rows = CellForms::Rows;

// A cell of the text and the form (see CellForms).
QString cell(const char *utf8, const char *form)
{
    // The joined string is what the parsed cells are compared with: cell("2,000", "center") gives
    // "2,000|center". Only the first part goes through text(), since it may hold Polish letters;
    // the form is plain Latin-1.
    return text(utf8) + QLatin1Char('|') + QLatin1String(form);
}

// An entry row: three centred cells.
QStringList entry(const char *first, const char *second, const char *mass)
{
    // An entry has no leading "band" item, which is what tells it from the holder, waste and day
    // rows in a comparison.
    return {cell(first, "center"), cell(second, "center"), cell(mass, "center")};
}

// The first entry row of a list by date, which gives the columns' widths.
QStringList firstEntry(const char *first, const char *second, const char *mass)
{
    // The widths add up to 100%. They come once for the table, not once per day: in
    // dateLayout_data the entries of 16-03-2019 are plain entry() rows.
    return {cell(first, "34% center"), cell(second, "33% center"), cell(mass, "33% center")};
}

// A holder's band: the particulars, bold across the three columns, in the
// form given before the span.
QStringList owner(const char *form, const char *particulars)
{
    // The form must end with a space or be empty, as it is joined straight to the span: "shade "
    // gives "shade bold span 3" and "" gives "bold span 3".
    return {QStringLiteral("band"),
            text(particulars) + QLatin1Char('|') + QLatin1String(form) + QStringLiteral("bold span 3")};
}

// The band of entries without a holder.
QStringList missing(const char *form = "")
{
    // Unlike a holder's band this one is not bold, so "shade " gives "...|shade span 3". The same
    // rule of the trailing space holds for the form.
    return {QStringLiteral("band"), QStringLiteral("...|") + QLatin1String(form) + QStringLiteral("span 3")};
}

// The band naming a waste: its code and its kind, in the forms given.
QStringList wasteRow(const char *code, const char *kind, const char *codeForm, const char *kindForm)
{
    // The callers' forms for the kind contain "span 2", so that code and kind together fill the
    // three columns of the entries.
    return {QStringLiteral("band"), cell(code, codeForm), cell(kind, kindForm)};
}

// The band of a day or an operation, shaded and bold across the three columns.
QStringList band(const char *utf8)
{
    return {QStringLiteral("band"), cell(utf8, "shade bold span 3 center")};
}

// The particulars are name, street, postal code and city joined by single spaces, and a missing
// part keeps its space. Alfa has only a name, so AlfaC ends in three spaces and Alfa has a fourth
// before the bar; a deleted holder is the spaces alone. The constants ending in C are the
// production list's, which prints no number after the city. The angle brackets in Zeta's name have
// to come through as text.
const char *const Zeta = "Zeta <Z> Długa 1 00-001 Gliwice |nr BDO: 000123";
const char *const ZetaC = "Zeta <Z> Długa 1 00-001 Gliwice";
const char *const Alfa = "Alfa    |nr BDO: ";
const char *const AlfaC = "Alfa   ";
const char *const Deleted = "    |nr BDO: ";
const char *const DeletedC = "   ";
// The names printed for the operation types used below: 2 is accepted, 1 is transferred, 5 and 66
// are both produced. The production list's ownerLayout prints the shorter "Wytworzenie", so its
// expected rows spell that out instead of using Produced.
const char *const Accepted = "Przyjęcie odpadów";
const char *const Transferred = "Przekazanie odpadów";
const char *const Produced = "Wytworzenie odpadów";


} // namespace

// Qt Test calls a slot once for each row that its _data slot adds, so the expected rows sit in the
// _data slots and the entries that lead to them in the slots of the same name. Change the two
// together.
class tst_DetailLayouts : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        // Owners are emptied first, so that holders 5 and 99 have no record. Holder 0 does have
        // one, named "Zero": a "..." band for it shows that the layout goes by the id 0 and not by
        // a lacking record. The name also decides its place in ownerLayout, between "Alfa" and
        // "Zeta".
        return {
                QStringLiteral("DELETE FROM owners"),
                text("INSERT INTO owners (id, name, street, postalCode, city, ownerNumber) VALUES "
                     "(0, 'Zero', NULL, NULL, NULL, NULL), "
                     "(3, 'Zeta <Z>', 'Długa 1', '00-001', 'Gliwice', '000123'), "
                     "(7, 'Alfa', NULL, NULL, NULL, NULL)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Gruz'), "
                     "(9002, '02 02 02', 'Szkło')"),
        };
    }

private:
    // The list's source table holds exactly the entries.
    static void source(bool production, const QList<SourceEntry> &entries)
    {
        // Holders go into ownerB_id, while ownerA_id is 7 in each row. A layout reading the wrong
        // column would therefore print Alfa everywhere.
        fillSource(production ? SelectionSource::Production : SelectionSource::Transfers,
                   QStringLiteral("ownerB_id"), QStringLiteral("ownerA_id"), entries);
    }

    // Takes the layouts from the list's own class rather than building them here, so a change to
    // what that class sets up shows in the expected rows.
    static const DetailLayouts &layouts(bool production)
    {
        return production ? SelectionDetailC::layouts() : SelectionDetail::layouts();
    }

    // Serves a test whose expectation is the same for both lists. The tests that expect different
    // rows need a further column and add their rows themselves.
    static void variants()
    {
        QTest::addColumn<bool>("production");
        QTest::newRow("SelectionDetail") << false;
        QTest::newRow("SelectionDetailC") << true;
    }

private slots:
    void emptyTable_data() { variants(); }

    void emptyTable()
    {
        QFETCH(bool, production);
        // An empty list of entries still has work to do: fillSource refills the table for a single
        // day in 1900, which removes the rows of an earlier test.
        source(production, {});
        verifyEmptyLayouts(layouts(production));
    }

    // Holders by name, namesakes aside; a holder's wastes by id and its
    // entries by date, printed as stored. Holder 0 has the "..." row in the
    // list of accepted and transferred waste and none in the produced
    // waste's; a deleted or missing holder is left out.
    void ownerLayout_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<Rows>("expected");

        // The look of a waste's row differs between the lists here: light, bold and left-aligned
        // kind in this one, plain and centred in the production list. In wasteLayout both lists
        // share one look.
        const auto detailHeading = [](const char *code, const char *kind) {
            return wasteRow(code, kind, "light bold center", "light bold span 2 left");
        };
        // The names Alfa, Zero and Zeta give the order, with holder 0 shown as "...". Under Zeta
        // the 15th comes before the 20th although it is inserted after it, and the entry without a
        // mass has an empty cell, not "0,000".
        QTest::newRow("SelectionDetail")
                << false
                << Rows{owner("shade ", Alfa),
                        detailHeading("02 02 02", "Szkło"),
                        entry("2019-03-16", Accepted, "2,000"),
                        missing("shade "),
                        detailHeading("01 01 01", "Gruz"),
                        entry("2019-03-17", Accepted, "0,500"),
                        owner("shade ", Zeta),
                        detailHeading("01 01 01", "Gruz"),
                        entry("2019-03-15", Accepted, ""),
                        entry("2019-03-20", Transferred, "1,500")};
        const auto productionHeading = [](const char *code, const char *kind) {
            return wasteRow(code, kind, "center", "span 2 center");
        };
        // The production list writes no band for holder 0. Its waste row and its entry of 0,500
        // follow directly after Alfa's entry and are ended only by Zeta's band.
        QTest::newRow("SelectionDetailC")
                << true
                << Rows{owner("shade ", AlfaC),
                        productionHeading("02 02 02", "Szkło"),
                        entry("2019-03-16", "Wytworzenie", "2,000"),
                        productionHeading("01 01 01", "Gruz"),
                        entry("2019-03-17", "Wytworzenie", "0,500"),
                        owner("shade ", ZetaC),
                        productionHeading("01 01 01", "Gruz"),
                        entry("2019-03-15", "Wytworzenie", ""),
                        entry("2019-03-20", "Wytworzenie", "1,500")};
    }

    void ownerLayout()
    {
        QFETCH(bool, production);
        QFETCH(Rows, expected);
        // The production list is given type 5 for both kinds, so one set of entries serves both
        // lists and only the printed operation differs.
        const int accepted = production ? 5 : 2;
        const int transferred = production ? 5 : 1;
        // Seven entries go in and four come out. Holder 99 has no record, one entry has a null
        // holder and waste 9999 has no record, and each of these is left out. An entry of holder 0
        // stays, unlike one of a null holder.
        source(production, {{3, 9001, "2019-03-20", transferred, 1.5}, {3, 9001, "2019-03-15", accepted, QVariant()},
                            {7, 9002, "2019-03-16", accepted, 2}, {0, 9001, "2019-03-17", accepted, 0.5},
                            {99, 9001, "2019-03-17", accepted, 1}, {QVariant(), 9001, "2019-03-17", accepted, 1},
                            {3, 9999, "2019-03-17", accepted, 1}});
        const QString markup = layoutMarkup(layouts(production), &DetailLayouts::ownerLayout);
        QCOMPARE(CellForms::table(markup, CellForms::Bands), expected);
    }

    // A table row per day ("15-03-2019"); no holder first within the day,
    // under "..." or under nothing; a deleted holder with empty particulars.
    void dateLayout_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<Rows>("expected");

        const auto day = band;
        // On the 16th holder 99 comes before holder 7, so the order within a day is not by id: the
        // deleted holder has no name, and that sorts ahead of "Alfa". Its entry is kept here,
        // whereas ownerLayout drops it.
        QTest::newRow("SelectionDetail")
                << false
                << Rows{day("15-03-2019"),       missing(),
                        firstEntry("02 02 02", Accepted, ""),
                        owner("light ", Zeta),   entry("01 01 01", Transferred, "1,500"),
                        day("16-03-2019"),       owner("light ", Deleted),
                        entry("01 01 01", Accepted, "2,000"),
                        owner("light ", Alfa),   entry("01 01 01", Accepted, "1,000")};
        // Without a "..." band the entry of no holder stands right under the day's band. It is
        // still the first entry of the table and so carries the column widths.
        QTest::newRow("SelectionDetailC")
                << true
                << Rows{day("15-03-2019"),       firstEntry("02 02 02", Produced, ""),
                        owner("light ", ZetaC),  entry("01 01 01", Produced, "1,500"),
                        day("16-03-2019"),       owner("light ", DeletedC),
                        entry("01 01 01", Produced, "2,000"),
                        owner("light ", AlfaC),  entry("01 01 01", Produced, "1,000")};
    }

    void dateLayout()
    {
        QFETCH(bool, production);
        QFETCH(Rows, expected);
        const int accepted = production ? 5 : 2;
        const int transferred = production ? 5 : 1;
        // The empty braces are a null mass, which has to print as an empty cell. The dates are
        // stored as yyyy-MM-dd and expected in the bands as dd-MM-yyyy.
        source(production, {{3, 9001, "2019-03-15", transferred, 1.5}, {QVariant(), 9002, "2019-03-15", accepted, {}},
                            {99, 9001, "2019-03-16", accepted, 2}, {7, 9001, "2019-03-16", accepted, 1}});
        const QString markup = layoutMarkup(layouts(production), &DetailLayouts::dateLayout);
        QCOMPARE(CellForms::table(markup, CellForms::Bands), expected);
    }

    // Within a waste, holders by id (3 "Zeta" before 7 "Alfa"), no holder
    // first; dates as stored.
    void wasteLayout_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<Rows>("expected");

        const auto heading = [](const char *code, const char *kind) {
            return wasteRow(code, kind, "shade bold center", "shade bold span 2 left");
        };
        // Within waste 9001 the dates run backwards, 17th, 16th, 15th, because the holder (none,
        // 3, 7) is ordered before the date. Ordering by name would put Alfa before Zeta, and
        // ordering by date would reverse the three.
        QTest::newRow("SelectionDetail")
                << false
                << Rows{heading("01 01 01", "Gruz"), missing(),
                        entry("2019-03-17", Accepted, "3,000"), owner("", Zeta),
                        entry("2019-03-16", Transferred, "2,000"), owner("", Alfa),
                        entry("2019-03-15", Accepted, "1,000"), heading("02 02 02", "Szkło"),
                        owner("", Deleted), entry("2019-03-18", Accepted, "1,000")};
        // The null holder's entry follows the waste's row directly, as this list has no "..."
        // band. The deleted holder 99 still gets a band, made of the three spaces alone.
        QTest::newRow("SelectionDetailC")
                << true
                << Rows{heading("01 01 01", "Gruz"), entry("2019-03-17", Produced, "3,000"),
                        owner("", ZetaC), entry("2019-03-16", Produced, "2,000"),
                        owner("", AlfaC), entry("2019-03-15", Produced, "1,000"),
                        heading("02 02 02", "Szkło"), owner("", DeletedC),
                        entry("2019-03-18", Produced, "1,000")};
    }

    void wasteLayout()
    {
        QFETCH(bool, production);
        QFETCH(Rows, expected);
        const int accepted = production ? 5 : 2;
        const int transferred = production ? 5 : 1;
        source(production, {{7, 9001, "2019-03-15", accepted, 1}, {3, 9001, "2019-03-16", transferred, 2},
                            {QVariant(), 9001, "2019-03-17", accepted, 3}, {99, 9002, "2019-03-18", accepted, 1}});
        const QString markup = layoutMarkup(layouts(production), &DetailLayouts::wasteLayout);
        QCOMPARE(CellForms::table(markup, CellForms::Bands), expected);
    }

    // The higher operation first (accepted 2 before transferred 1; 66
    // before 5, both produced); no holder first; dates as dd-MM-yyyy.
    void operationLayout_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<Rows>("expected");

        const auto heading = band;
        // Holder 7's transfer is inserted first but printed last, since type 2 goes before type 1.
        // In this layout the columns are code, date and mass, as the operation already stands in
        // the heading.
        QTest::newRow("SelectionDetail")
                << false
                << Rows{heading(Accepted),
                        missing(),
                        entry("01 01 01", "17-03-2019", ""),
                        owner("light ", Zeta),
                        entry("01 01 01", "14-03-2019", "2,000"),
                        entry("02 02 02", "16-03-2019", "0,500"),
                        heading(Transferred),
                        owner("light ", Alfa),
                        entry("01 01 01", "15-03-2019", "1,000")};
        // Types 66 and 5 print the same heading but remain separate groups, hence two equal bands:
        // 66 with Alfa's entry, then 5 with the others. Merging groups by their printed name would
        // lose the second band. Holder bands have no "light" here, unlike in the other list.
        QTest::newRow("SelectionDetailC")
                << true
                << Rows{heading(Produced),
                        owner("", AlfaC),
                        entry("01 01 01", "15-03-2019", "1,000"),
                        heading(Produced),
                        entry("01 01 01", "17-03-2019", ""),
                        owner("", ZetaC),
                        entry("01 01 01", "14-03-2019", "2,000"),
                        entry("02 02 02", "16-03-2019", "0,500")};
    }

    void operationLayout()
    {
        QFETCH(bool, production);
        QFETCH(Rows, expected);
        const int kind = production ? 5 : 2;
        // 66 is also a produced type. It gives the production list a second operation, without
        // which the order of the groups could not be seen.
        const int other = production ? 66 : 1;
        source(production, {{7, 9001, "2019-03-15", other, 1}, {3, 9002, "2019-03-16", kind, 0.5},
                            {QVariant(), 9001, "2019-03-17", kind, {}}, {3, 9001, "2019-03-14", kind, 2}});
        const QString markup = layoutMarkup(layouts(production), &DetailLayouts::operationLayout);
        QCOMPARE(CellForms::table(markup, CellForms::Bands), expected);
    }

    void documents()
    {
        const SelectionDetail detail;
        QCOMPARE(detail.name(), text("Odpady przyjęte/przekazane: dane szczegółowe"));
        // The flags are compared as a whole, so an extra group fails as much as a lacking one. The
        // production list offers neither Owners nor HoldersGrouping.
        QCOMPARE(detail.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Grouping
                 | WasteForm::Period | WasteForm::HoldersGrouping);
        QCOMPARE(detail.orientation(), 0);
        const SelectionDetailC production;
        QCOMPARE(production.name(), text("Odpady wytworzone szczegółowe dane"));
        QCOMPARE(production.formGroups(), WasteForm::Wastes | WasteForm::Grouping | WasteForm::Period);
        QCOMPARE(production.orientation(), 0);
    }

    // The production list copies produced waste, not its transfers; the
    // owner ids go to the debug log; another grouping leaves the heading
    // (of the title given).
    void prepare_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QList<Rows>>("tables");

        const QStringList day = band("10-03-2024");
        // The mass tells which record was copied: 4,000 is the register row's, while its transfer
        // has 2.
        QTest::newRow("produced waste by date")
                << true << Document::Values{{QStringLiteral("selection"), 1}} << QStringLiteral("() ")
                << SelectionDetailC::title()
                << QList<Rows>{{day, owner("light ", ZetaC), firstEntry("01 01 01", Produced, "4,000")}};
        // Only the transfer of 2,000 is expected, because the register row is of type 5, which is
        // neither accepted nor transferred. Owner 5 has no entries and shows up in the log line
        // alone.
        QTest::newRow("accepted and transferred by date, owners 3 and 5")
                << false
                << Document::Values{{QStringLiteral("selection"), 1},
                                    {QStringLiteral("owners"), QVariant::fromValue(QList<int>{3, 5})}}
                << QStringLiteral("(3, 5) ") << SelectionDetail::title()
                << QList<Rows>{{day, owner("light ", Zeta), firstEntry("01 01 01", Transferred, "2,000")}};
        // The layouts answer to groupings 0 to 3. For 7 the expected list of tables is empty,
        // which is not the same as one table without rows.
        QTest::newRow("grouping 7: heading only")
                << true << Document::Values{{QStringLiteral("selection"), 7}} << QStringLiteral("() ")
                << SelectionDetailC::title() << QList<Rows>();
    }

    void prepare()
    {
        QFETCH(bool, production);
        QFETCH(Document::Values, values);
        QFETCH(QString, logLine);
        QFETCH(QString, heading);
        QFETCH(QList<Rows>, tables);
        // The values hold no dates, and the heading compared below runs from 1 January to this
        // day. The object has to stay in scope while the document is prepared.
        const FixedToday today(QDate(2024, 3, 31));
        // One register row and one transfer of it, on the same day and of the same holder. They
        // differ in type and mass, so a list that copied the wrong one is seen at once.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM industrial_wastes"),
                QStringLiteral("DELETE FROM industrial_waste_managements"),
                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                               "originDate, originWeight, ownerB_id) VALUES (1, 9001, 5, '2024-03-10', 4, 3)"),
                QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                               "industrialWasteManagementType_id, date, weight, ownerB_id) VALUES "
                               "(1, 1, 1, '2024-03-10', 2, 3)"),
        }));
        // This has to come before prepare(), which writes the line. Qt Test fails the test if the
        // message never arrives, so it is a check of the log as well; the trailing space is part
        // of the match.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logLine));
        SelectionDetail detail;
        SelectionDetailC producedWaste;
        // The cast gives both branches of the conditional one type, as the two document classes
        // are not convertible to each other. Both objects are local and outlive the reference.
        Document &document = production ? static_cast<Document &>(producedWaste) : detail;
        const Document::PageList pages = document.prepare(values);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString markup = pages.first().second;
        // The page begins with the heading alone, then its tables.
        const QString alone = listMarkup(heading, QDate(2024, 1, 1), QDate(2024, 3, 31), layouts(production), -1);
        // Grouping -1 has no layout, just as 7 has none, so listMarkup wrote the heading alone.
        // This checks the title and the period, which the comparison of tables does not cover.
        QVERIFY(markup.startsWith(alone));
        QCOMPARE(CellForms::tables(markup, CellForms::Bands), tables);
        // Filled whatever the grouping.
        QCOMPARE(ModuleDatabase::column(production ? QStringLiteral("SELECT count(*) FROM t__selection_detail_c")
                                                   : QStringLiteral("SELECT count(*) FROM t__selection_detail")),
                 QVariantList{1});
    }
    // A list of thousands of entries: its typed page is the one the layout
    // of every grouping writes of the table the document filled.
    void longListSpilled_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<int>("selection");
        // Groupings 0 to 3 for two lists make eight rows, named after list and number so that a
        // failure tells which layout differs.
        for (int selection = 0; selection < 4; ++selection) {
            QTest::addRow("SelectionDetail, grouping %d", selection) << false << selection;
            QTest::addRow("SelectionDetailC, grouping %d", selection) << true << selection;
        }
    }

    void longListSpilled()
    {
        QFETCH(bool, production);
        QFETCH(int, selection);
        // The dates below run from 1 January over i % 60 days, at the latest to 29 February 2024,
        // and so lie inside the period that ends on this day. Every third row belongs to holder 7
        // and the others to holder 3. Row 6, for example, is waste 9001 on 7 January with a mass
        // of 6.5 for holder 7.
        const FixedToday today(QDate(2024, 3, 31));
        // 6,000 register rows over 60 days, each with a transfer, of two
        // holders and two wastes.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM industrial_wastes"),
                QStringLiteral("DELETE FROM industrial_waste_managements"),
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<6000) "
                               "INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                               "originDate, originWeight, ownerB_id) SELECT i, 9001 + i % 2, %1, "
                               "date('2024-01-01', '+' || (i % 60) || ' days'), i % 7 + 0.5, 3 + (i % 3 = 0) * 4 "
                               "FROM n").arg(production ? 5 : 2),
                QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                               "industrialWasteManagementType_id, date, weight, ownerB_id) SELECT id, id, 1, "
                               "originDate, originWeight, ownerB_id FROM industrial_wastes"),
        }));
        const Document::Values values{{QStringLiteral("selection"), selection}};
        // No owners are chosen, so the logged list is empty.
        QTest::ignoreMessage(QtDebugMsg, "() ");
        SelectionDetail detail;
        SelectionDetailC producedWaste;
        Document &document = production ? static_cast<Document &>(producedWaste) : detail;
        // The document must run first: it fills the source table that listMarkup reads afterwards
        // for the comparison.
        const PageEntries pages = document.entries(values);
        QVERIFY(pages.isTyped(0));
        const QString page = pages.markup(0);
        // The same list laid out whole from the table the document filled.
        const QString markup = listMarkup(production ? SelectionDetailC::title() : SelectionDetail::title(),
                                          QDate(2024, 1, 1), QDate(2024, 3, 31), layouts(production), selection);
        // Guards the point of the test: were the table nearly empty, the two markups would still
        // agree, but nothing would be shown about a long list.
        QVERIFY(markup.size() > 600000);
        QCOMPARE(page, markup);
    }
};

// The class has Q_OBJECT and is declared in a .cpp, so its generated .moc has to be included here,
// after the class, for its meta-object code to be built.
VESTRANO_TEST_MAIN(tst_DetailLayouts)
#include "tst_detaillayouts.moc"
