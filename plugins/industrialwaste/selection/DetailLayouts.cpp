/*
 * Writes the detailed selection lists, one table each, from entries joined with their waste and
 * holder. The four layouts share a pattern: query() fixes the order, and the loop compares each
 * row with the group kept from the row before, writes a heading row when it changes and then the
 * entry itself. Sort order and comparisons depend on each other: an ORDER BY changed without its
 * loop would split groups and repeat their headings. The production flag, set at construction,
 * picks the source table, the wording and the treatment of entries without a holder.
 */
#include "DetailLayouts.h"

#include "ListCells.h"
#include "SelectionRow.h"
#include "SelectionRows.h"

#include "Document.h"
#include "PageContent.h"
#include "TableCell.h"
#include "frame/SourceText.h"
#include "RegisterKinds.h"

#include <utility>

namespace {

using Align = TableCell::Align;

QString valueText(const QVariant &value)
{
    return Document::valueText(value);
}

// The three cells of an entry row, centred.
void entryRow(PageContent &page, const QString &first, const QString &second, const QVariant &weight)
{
    static const TableCell entry = TableCell().alignText(Align::Center);
    page.beginRow();
    page.cell(entry, first);
    page.cell(entry, second);
    page.cell(entry, Document::quantityText(weight, true));
    page.endRow();
}

// The same, the first of a table, with the columns' widths: a table whose
// widths its first rows give lays out its first sheet from those rows, so
// that a long list shows it before the rest is laid out.
void firstEntryRow(PageContent &page, const QString &first, const QString &second, const QVariant &weight)
{
    // The widths add up to 100 (34 + 33 + 33). The three cells must stay in step with entryRow,
    // which writes the later rows of the same table.
    page.beginRow();
    page.cell(TableCell().width(34).alignText(Align::Center), first);
    page.cell(TableCell().width(33).alignText(Align::Center), second);
    page.cell(TableCell().width(33).alignText(Align::Center), Document::quantityText(weight, true));
    page.endRow();
}

// An invalid date gives an empty text. The result serves for display and for telling days apart;
// sorting is left to the query.
QString day(const SelectionRow &row)
{
    return row.date.toString(QStringLiteral("dd-MM-yyyy"));
}

// The band of a waste: its code and its kind.
void wasteRow(PageContent &page, const TableCell &code, const TableCell &kind, const SelectionRow &row)
{
    page.beginRow(PageContent::BandRow);
    page.valueCell(code, row.code);
    page.valueCell(kind, row.wasteName);
    page.endRow();
}

} // namespace

DetailLayouts::DetailLayouts(bool production)
    : m_production(production)
{
}

// In the statement d is the entry, w its waste and o its holder. With either join, an entry whose
// waste_id has no match in wastes is left out.
QString DetailLayouts::query(bool leftJoin, const char *order) const
{
    QString statement = QStringLiteral("SELECT d.waste_id, d.ownerB_id, d.originDate,d.originWeight,"
                                       "d.industrialWasteOperationType_id, w.code as wCode, w.name as wName, "
                                       "o.name, o.street, o.city, o.postalCode");
    if (!m_production)
        statement += QStringLiteral(", o.ownerNumber");
    statement += m_production ? QStringLiteral(" FROM t__selection_detail_c d, wastes w")
                              : QStringLiteral(" FROM t__selection_detail d, wastes w");
    // If owners has no id 12, an entry with ownerB_id 12 disappears with the inner join and stays
    // with NULL particulars with the left one.
    statement += leftJoin ? QStringLiteral(" LEFT JOIN owners o ON o.id=d.ownerB_id WHERE w.id=d.waste_id")
                          : QStringLiteral(", owners o WHERE w.id=d.waste_id AND o.id=d.ownerB_id");
    // The order goes into the statement as it stands, so it has to be a literal of the code, as
    // the four layouts pass it.
    return statement + QStringLiteral(" ORDER BY ") + QLatin1String(order);
}

QString DetailLayouts::operationText(const SelectionRow &row, const char *production) const
{
    // The caller's wording serves produced waste only, where the row's operation type is not
    // looked at.
    if (m_production)
        return text(production);
    // Any type other than Transfer reads as accepted waste.
    return row.operationType == static_cast<int>(Register::ManagementType::Transfer)
            ? QStringLiteral("Przekazanie odpadów")
            : text("Przyjęcie odpadów");
}

void DetailLayouts::ownerRow(PageContent &page, const SelectionRow &row, const TableCell &cell,
                             const TableCell &missing) const
{
    // Returns before beginRow, so no empty row is written. The layouts note the new holder before
    // calling, so this runs once per group and not once per entry.
    if (row.ownerId == 0 && m_production)
        return;
    page.beginRow(PageContent::BandRow);
    if (row.ownerId == 0)
        page.cell(missing, QStringLiteral("..."));
    else
        page.cell(cell, m_production ? row.ownerAddress() : row.ownerLine());
    page.endRow();
}

void DetailLayouts::ownerLayout(PageContent &page) const
{
    SelectionRows rows(
            query(false, "o.name, o.id ASC, d.waste_id ASC, d.originDate ASC"), QStringLiteral("ownerB_id"));
    const TableCell missing = ListCells::shaded().colSpan(3);
    const TableCell holder = ListCells::boldText(missing);
    const TableCell code = m_production ? TableCell().align(Align::Center)
                                        : ListCells::boldText(ListCells::light().align(Align::Center));
    // The code takes one column and the kind two, so the band fills the same three columns as an
    // entry row.
    const TableCell kind = m_production ? TableCell().align(Align::Center).colSpan(2)
                                        : ListCells::boldText(ListCells::light().align(Align::Left).colSpan(2));
    page.beginTable();
    int owner = -1;
    int waste = -1;
    while (rows.next()) {
        const SelectionRow &row = rows.row();
        if (row.ownerId != owner) {
            owner = row.ownerId;
            ownerRow(page, row, holder, missing);
            // If holder 3 ends with waste 7 and holder 4 begins with it, the waste ids are equal,
            // and only this reset brings the band of waste 7 back under the new holder.
            waste = -1;
        }
        if (row.wasteId != waste) {
            waste = row.wasteId;
            wasteRow(page, code, kind, row);
        }
        entryRow(page, valueText(row.storedDate), operationText(row, "Wytworzenie"), row.storedWeight);
    }
    page.endTable();
}

void DetailLayouts::dateLayout(PageContent &page) const
{
    SelectionRows rows(
            query(true, "d.originDate, o.name ASC, o.id ASC, d.waste_id ASC"), QStringLiteral("ownerB_id"));
    const TableCell dayCell = ListCells::boldText(TableCell().colSpan(3).shaded().align(Align::Center));
    const TableCell holder = ListCells::boldText(ListCells::light().colSpan(3));
    const TableCell missing = TableCell().colSpan(3);
    page.beginTable();
    QString lastDay;
    // -1 stands for no group yet. It has to differ from 0, the id of entries without a holder, or
    // a leading group of those would get no "..." row.
    int owner = -1;
    // True until one entry is written. Only that entry carries the column widths; the day and
    // holder rows above it span all three columns.
    bool first = true;
    while (rows.next()) {
        const SelectionRow &row = rows.row();
        QString rowDay = day(row);
        if (rowDay != lastDay) {
            // rowDay is given up by the move, so the cell below takes its text from lastDay.
            lastDay = std::move(rowDay);
            page.beginRow(PageContent::BandRow);
            page.cell(dayCell, lastDay);
            page.endRow();
            // Each day names its holders anew, even when the same holder ends one day and begins
            // the next.
            owner = -1;
        }
        if (row.ownerId != owner) {
            owner = row.ownerId;
            ownerRow(page, row, holder, missing);
        }
        (first ? firstEntryRow : entryRow)(page, valueText(row.code), operationText(row, "Wytworzenie odpadów"),
                                           row.storedWeight);
        first = false;
    }
    page.endTable();
}

void DetailLayouts::wasteLayout(PageContent &page) const
{
    SelectionRows rows(query(true, "d.waste_id ASC, o.id, d.originDate ASC"), QStringLiteral("ownerB_id"));
    const TableCell code = ListCells::boldText(ListCells::shaded().align(Align::Center));
    const TableCell kind = ListCells::boldText(ListCells::shaded().align(Align::Left).colSpan(2));
    const TableCell missing = TableCell().colSpan(3);
    const TableCell holder = ListCells::boldText(missing);
    page.beginTable();
    int waste = -1;
    int owner = -1;
    while (rows.next()) {
        const SelectionRow &row = rows.row();
        // The outer group is compared before the inner one: the other way round, a holder's row
        // would land above the band of its waste.
        if (row.wasteId != waste) {
            waste = row.wasteId;
            wasteRow(page, code, kind, row);
            owner = -1;
        }
        if (row.ownerId != owner) {
            owner = row.ownerId;
            ownerRow(page, row, holder, missing);
        }
        entryRow(page, valueText(row.storedDate), operationText(row, "Wytworzenie odpadów"), row.storedWeight);
    }
    page.endTable();
}

void DetailLayouts::operationLayout(PageContent &page) const
{
    // Operation types run from the highest number to the lowest. Within one type the entries are
    // gathered by holder, then by date.
    SelectionRows rows(
            query(true, "d.industrialWasteOperationType_id DESC, o.name ASC, o.id ASC, d.originDate ASC"),
            QStringLiteral("ownerB_id"));
    const TableCell operationCell =
            ListCells::boldText(TableCell().colSpan(3).shaded()).alignText(Align::Center);
    const TableCell missing = TableCell().colSpan(3);
    const TableCell holder = ListCells::boldText(m_production ? missing : ListCells::light().colSpan(3));
    page.beginTable();
    int operation = -1;
    int owner = -1;
    while (rows.next()) {
        const SelectionRow &row = rows.row();
        if (row.operationType != operation) {
            operation = row.operationType;
            page.beginRow(PageContent::BandRow);
            page.cell(operationCell, operationText(row, "Wytworzenie odpadów"));
            page.endRow();
            // A holder with entries under two operations gets its row under both.
            owner = -1;
        }
        if (row.ownerId != owner) {
            owner = row.ownerId;
            ownerRow(page, row, holder, missing);
        }
        // The operation stands in the heading, so the middle column holds the date instead.
        entryRow(page, valueText(row.code), day(row), row.storedWeight);
    }
    page.endTable();
}
