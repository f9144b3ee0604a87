#include "selection/SelectionAll.h"
#include "selection/SelectionSource.h"
#include "selection/SelectionTra.h"
#include "selection/SummaryLayouts.h"
#include "frame/SourceText.h"

#include "CellForms.h"
#include "SourceTable.h"

#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

namespace {

using Rows = CellForms::Rows;

// What tells the two summary lists apart.
struct Variant
{
    const SummaryLayouts &layouts;
    QString column;
    QString otherColumn;
    QString prefix;
    // The row of entries without a holder: its text and whether it is bold.
    QString missing;
    bool missingBold;
};

Variant variant(bool transport)
{
    if (transport)
        return {SelectionTra::layouts(), QStringLiteral("ownerA_id"), QStringLiteral("ownerB_id"),
                text("Posiadacz transportujący odpad: "), text("Nie przypisano posiadacza transportującego odpad!"),
                true};
    return {SelectionAll::layouts(), QStringLiteral("ownerB_id"), QStringLiteral("ownerA_id"), QString(),
            QStringLiteral("..."), false};
}

const char *const Alfa = "Alfa Długa 1 00-001 Gliwice |nr BDO: 000123";
const char *const Namesake = "Alfa    |nr BDO: ";
const char *const Escaped = "A<B & C    |nr BDO: ";
const char *const Deleted = "    |nr BDO: ";

// A cell of the text and the form (see CellForms).
QString cell(const QString &text, const char *form)
{
    return text + QLatin1Char('|') + QLatin1String(form);
}

QString cell(const char *utf8, const char *form)
{
    return cell(text(utf8), form);
}

// The holder's band: the list's prefix and the line, bold across the
// columns in the shade given ("shade" or "light").
QStringList holderRow(const Variant &list, const char *shade, int columns, const char *line)
{
    return {QStringLiteral("band"),
            list.prefix + text(line) + QStringLiteral("|%1 bold span %2").arg(QLatin1String(shade)).arg(columns)};
}

// The band of the entries without a holder, shaded or not.
QStringList missingRow(const Variant &list, bool shaded)
{
    QStringList marks;
    if (shaded)
        marks.append(QStringLiteral("shade"));
    if (list.missingBold)
        marks.append(QStringLiteral("bold"));
    marks.append(QStringLiteral("span 6"));
    return {QStringLiteral("band"), list.missing + QLatin1Char('|') + marks.join(QLatin1Char(' '))};
}

// The two rows of a group of the holder and waste layouts: first date and
// mass of the transfers and the acceptances, then the two last dates. The
// labels are lightly shaded in the holder layout.
Rows groupRows(bool lightLabels, const char *transferFirst, const char *transferMass,
               const char *acceptanceFirst, const char *acceptanceMass, const char *transferLast,
               const char *acceptanceLast)
{
    const char *const label = lightLabels ? "light rows 2 17% center" : "rows 2 17% center";
    return {{cell("Przekazanie", label), cell(transferFirst, "17% center"), cell(transferMass, "rows 2 16% center"),
             cell("Przyjęcie", label), cell(acceptanceFirst, "17% center"),
             cell(acceptanceMass, "rows 2 16% center")},
            {cell(transferLast, "center"), cell(acceptanceLast, "center")}};
}

// The totals row of a day's holder in the date layout; the day's first asks
// for the columns' widths.
QStringList totalsRow(const char *transferCodes, const char *transferMass, const char *acceptanceCodes,
                      const char *acceptanceMass, bool firstOfDay = false)
{
    const char *const label = firstOfDay ? "light 17% center" : "light center";
    const char *const codes = firstOfDay ? "17% center" : "center";
    const char *const sum = firstOfDay ? "16% center" : "center";
    return {cell("Przekazanie", label), cell(transferCodes, codes), cell(transferMass, sum),
            cell("Przyjęcie", label),   cell(acceptanceCodes, codes), cell(acceptanceMass, sum)};
}

// The band naming a waste: its code and its kind, bold in the shade given.
QStringList wasteRow(const char *code, const char *kind, const char *codeForm, const char *kindForm)
{
    return {QStringLiteral("band"), cell(code, codeForm), cell(kind, kindForm)};
}

// The band of a day or an operation, shaded and bold across the columns.
QStringList band(const char *utf8, int columns)
{
    return {QStringLiteral("band"), text(utf8) + QStringLiteral("|shade bold span %1 center").arg(columns)};
}

} // namespace

class tst_SummaryLayouts : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        return {
                QStringLiteral("DELETE FROM owners"),
                text("INSERT INTO owners (id, name, street, postalCode, city, ownerNumber) VALUES "
                     "(0, 'Zero', NULL, NULL, NULL, NULL), (3, 'Alfa', 'Długa 1', '00-001', 'Gliwice', '000123'), "
                     "(4, 'Alfa', NULL, NULL, NULL, NULL), (5, 'A<B & C', '', NULL, NULL, NULL), "
                     "(7, 'Siódmy', NULL, NULL, NULL, NULL)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Gruz'), "
                     "(9002, '02 02 02', 'Szkło <zielone>')"),
        };
    }

private:
    // The source table holds exactly the entries.
    static void source(const Variant &list, const QList<SourceEntry> &entries)
    {
        fillSource(SelectionSource::Transfers, list.column, list.otherColumn, entries);
    }

    static void variants()
    {
        QTest::addColumn<bool>("transport");
        QTest::newRow("SelectionAll") << false;
        QTest::newRow("SelectionTra") << true;
    }

private slots:
    void emptyTable_data() { variants(); }

    void emptyTable()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        source(list, {});
        verifyEmptyLayouts(list.layouts);
    }

    void ownerLayoutSingleAcceptance_data() { variants(); }

    void ownerLayoutSingleAcceptance()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        source(list, {{3, 9001, "2024-03-07", 2, 1.5}});
        const QString markup = layoutMarkup(list.layouts, &SummaryLayouts::ownerLayout);
        QCOMPARE(CellForms::tables(markup).size(), 1);
        QCOMPARE(CellForms::table(markup, CellForms::Bands), Rows({holderRow(list, "shade", 6, Alfa),
                                        wasteRow("01 01 01", "Gruz", "light bold center", "light bold span 5 left")})
                                          + groupRows(true, "", "0,000", "07-03-2024", "1,500", "", "07-03-2024"));
    }

    void ownerLayout_data() { variants(); }

    void ownerLayout()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        // Holders ordered by name as stored ("A<" before "Al"), namesakes by
        // id, holder 0 shown by the placeholder; a deleted holder, no holder
        // and a missing waste are left out.
        source(list, {{3, 9001, "2024-05-10", 1, 1}, {3, 9001, "2024-05-02", 1, 2}, {3, 9001, "2024-05-25", 1, 3},
                      {3, 9002, "2024-05-01", 2, QVariant()}, {3, 9002, "", 2, 1.25},
                      {4, 9001, "2024-06-01", 2, 0.5}, {0, 9001, "2024-06-02", 1, 2},
                      {5, 9002, "2024-06-03", 2, 1}, {99, 9001, "2024-06-01", 2, 7},
                      {QVariant(), 9001, "2024-06-01", 1, 7}, {3, 9999, "2024-06-01", 1, 7}});
        const QStringList gruz = wasteRow("01 01 01", "Gruz", "light bold center", "light bold span 5 left");
        const QStringList glass =
                wasteRow("02 02 02", "Szkło <zielone>", "light bold center", "light bold span 5 left");
        const Rows expected = Rows({holderRow(list, "shade", 6, Escaped), glass})
                + groupRows(true, "", "0,000", "03-06-2024", "1,000", "", "03-06-2024")
                + Rows({holderRow(list, "shade", 6, Alfa), gruz})
                + groupRows(true, "02-05-2024", "6,000", "", "0,000", "25-05-2024", "") + Rows({glass})
                + groupRows(true, "", "0,000", "01-05-2024", "1,250", "", "01-05-2024")
                + Rows({holderRow(list, "shade", 6, Namesake), gruz})
                + groupRows(true, "", "0,000", "01-06-2024", "0,500", "", "01-06-2024")
                + Rows({missingRow(list, true), gruz})
                + groupRows(true, "02-06-2024", "2,000", "", "0,000", "02-06-2024", "");
        const QString markup = layoutMarkup(list.layouts, &SummaryLayouts::ownerLayout);
        QCOMPARE(CellForms::table(markup, CellForms::Bands), expected);
    }

    void dateLayout_data() { variants(); }

    void dateLayout()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        // Within a day no holder first, then by name; holder 0 has the
        // missing-holder row although its record exists; a deleted holder
        // prints empty particulars. Every entry adds its code. A day's first
        // totals row alone asks for the columns' widths.
        source(list, {{3, 9001, "2024-05-02", 2, 1}, {3, 9001, "2024-05-02", 2, 2}, {3, 9002, "2024-05-02", 1, 0.5},
                      {QVariant(), 9001, "2024-05-02", 2, 1}, {0, 9002, "2024-05-02", 1, 1},
                      {99, 9001, "2024-05-03", 2, 4}, {99, 9999, "2024-05-03", 2, 4}});
        const auto day = [](const char *date) { return band(date, 6); };
        // A table before the first day's, empty, then a table per day.
        const QList<Rows> expected{
                Rows(),
                {day("02-05-2024"), missingRow(list, false), totalsRow("", "0,000", "01 01 01", "1,000", true),
                 holderRow(list, "light", 6, Alfa), totalsRow("02 02 02", "0,500", "01 01 01\n01 01 01", "3,000"),
                 missingRow(list, false), totalsRow("02 02 02", "1,000", "", "0,000")},
                {day("03-05-2024"), holderRow(list, "light", 6, Deleted),
                 totalsRow("", "0,000", "01 01 01", "4,000", true)}};
        const QString markup = layoutMarkup(list.layouts, &SummaryLayouts::dateLayout);
        QCOMPARE(CellForms::tables(markup, CellForms::Bands), expected);
    }

    void wasteLayout_data() { variants(); }

    void wasteLayout()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        // A deleted holder first under its waste with empty particulars;
        // holder 0 after named holders, with the missing-holder row.
        source(list, {{3, 9001, "2024-05-10", 1, 1}, {3, 9001, "2024-05-02", 1, 2}, {3, 9001, "2024-05-25", 1, 3},
                      {99, 9001, "2024-05-05", 2, 1}, {0, 9002, "2024-05-06", 2, 1.5},
                      {5, 9002, "2024-05-07", 2, 1}});
        const auto heading = [](const char *code, const char *kind) {
            return wasteRow(code, kind, "shade bold center", "shade bold span 5 center");
        };
        const Rows expected = Rows({heading("01 01 01", "Gruz"), holderRow(list, "light", 6, Deleted)})
                + groupRows(false, "", "0,000", "05-05-2024", "1,000", "", "05-05-2024")
                + Rows({holderRow(list, "light", 6, Alfa)})
                + groupRows(false, "02-05-2024", "6,000", "", "0,000", "25-05-2024", "")
                + Rows({heading("02 02 02", "Szkło <zielone>"), holderRow(list, "light", 6, Escaped)})
                + groupRows(false, "", "0,000", "07-05-2024", "1,000", "", "07-05-2024")
                + Rows({missingRow(list, false)})
                + groupRows(false, "", "0,000", "06-05-2024", "1,500", "", "06-05-2024");
        const QString markup = layoutMarkup(list.layouts, &SummaryLayouts::wasteLayout);
        QCOMPARE(CellForms::table(markup, CellForms::Bands), expected);
    }

    void operationLayout_data() { variants(); }

    void operationLayout()
    {
        QFETCH(bool, transport);
        const Variant list = variant(transport);
        // Accepted waste before transfers; a code once per group; the least
        // and greatest date of an unordered group; a group without a valid
        // date after a dated one prints " - ". Holders without a record are
        // left out.
        source(list, {{3, 9001, "2024-05-25", 2, 1}, {3, 9001, "2024-05-02", 2, 2}, {3, 9001, "2024-05-10", 2, 3},
                      {4, 9002, "", 2, 1}, {5, 9002, "2024-06-01", 1, 0.25}, {99, 9001, "2024-06-01", 1, 7},
                      {QVariant(), 9001, "2024-06-01", 1, 7}});
        const auto heading = [](const char *operation) { return band(operation, 3); };
        const auto summary = [](const char *codes, const char *dates, const char *mass) {
            return QStringList{cell(codes, "34% center"), cell(dates, "33% center"), cell(mass, "33% center")};
        };
        const Rows expected{heading("Przyjęcie odpadów"),
                            holderRow(list, "light", 3, Alfa),
                            summary("01 01 01", "02-05-2024 - 25-05-2024", "6,000"),
                            holderRow(list, "light", 3, Namesake),
                            summary("02 02 02", " - ", "1,000"),
                            heading("Przekazanie odpadów"),
                            holderRow(list, "light", 3, Escaped),
                            summary("02 02 02", "01-06-2024 - 01-06-2024", "0,250")};
        const QString markup = layoutMarkup(list.layouts, &SummaryLayouts::operationLayout);
        QCOMPARE(CellForms::table(markup, CellForms::Bands), expected);
    }
};

VESTRANO_TEST_MAIN(tst_SummaryLayouts)
#include "tst_summarylayouts.moc"
