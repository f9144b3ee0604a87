/*
 * Writes the summary tables of a selection from t__selection_detail, joined to the wastes and
 * owners. The table must be filled before a layout runs, as the layouts only read it. They work
 * alike: query() sorts the entries by the group keys, the loop adds each entry to running totals,
 * writes a band when a key changes, and writes the totals when groupGoesOn tells that the group
 * ends. The ORDER BY of a layout and the keys in its comparison therefore belong together; if the
 * sorting no longer kept equal keys side by side, one group would print in several pieces.
 */
#include "SummaryLayouts.h"

#include "ListCells.h"
#include "SelectionRow.h"
#include "SelectionRows.h"

#include "Document.h"
#include "PageContent.h"
#include "TableCell.h"
#include "frame/SourceText.h"
#include "RegisterKinds.h"

#include <QDate>
#include <QSet>
#include <QStringList>

namespace {

// The text stops after the second table so that query() can go on with either a comma join or a
// LEFT JOIN to owners, which must be named o. %1 is the owner column and occurs again in the join.
const char *const Columns =
        "SELECT d.waste_id, d.%1, d.originDate,d.originWeight,d.industrialWasteOperationType_id, w.code as "
        "wCode, w.name as wName, o.name, o.street, o.city, o.postalCode, o.ownerNumber FROM "
        "t__selection_detail d, wastes w";

const char *const Transfer = "Przekazanie";
const char *const Acceptance = "Przyjęcie";

using Align = TableCell::Align;

QString mass(const Decimal &sum)
{
    return Document::quantityText(sum);
}

QString codeText(const SelectionRow &row)
{
    return Document::valueText(row.code);
}

// The mass and the first and last valid date of one kind of entry in a group.
struct KindTotal
{
    // The exact sum of the masses typed.
    Decimal mass;
    // Both dates stay invalid until an entry with a valid date comes; from then on first is never
    // later than last.
    QDate first;
    QDate last;

    void add(const SelectionRow &row)
    {
        if (row.date.isValid()) {
            // The first valid date sets both ends. Entries of 5, 3 and 9 March give 5 to 5, then 3
            // to 5, then 3 to 9.
            if (!first.isValid() || !last.isValid())
                first = last = row.date;
            if (row.date < first)
                first = row.date;
            if (row.date > last)
                last = row.date;
        }
        // Outside the date check, so an entry without a valid date still counts in the sum.
        mass += row.weight;
    }
};

// The transfers and the acceptances of a group.
struct GroupTotals
{
    KindTotal transfers;
    KindTotal acceptances;

    // Each operation type other than Transfer counts as an acceptance, so no entry is dropped from
    // the totals.
    void add(const SelectionRow &row)
    {
        (row.operationType == static_cast<int>(Register::ManagementType::Transfer) ? transfers : acceptances).add(row);
    }

    // The two rows of a group: label, first date and mass of each kind, the
    // last dates below the first ones.
    void rows(PageContent &page, const TableCell &label) const
    {
        // Label 17, date 17 and sum 16 make 50 for one kind and 100 for both. That gives six
        // columns, which is why the bands above these rows span 6.
        static const TableCell first = TableCell().width(17).align(Align::Center);
        static const TableCell sum = TableCell().width(16).rowSpan(2).align(Align::Center);
        static const TableCell last = TableCell().align(Align::Center);
        page.beginRow();
        page.cell(label, text(Transfer));
        page.cell(first, Document::valueText(transfers.first));
        page.cell(sum, mass(transfers.mass));
        page.cell(label, text(Acceptance));
        page.cell(first, Document::valueText(acceptances.first));
        page.cell(sum, mass(acceptances.mass));
        page.endRow();
        // The label and sum cells span both rows, so this row holds only the two last dates. The
        // label passed in must therefore have a row span of 2, or the dates would slip under the
        // wrong columns.
        page.beginRow();
        page.cell(last, Document::valueText(transfers.last));
        page.cell(last, Document::valueText(acceptances.last));
        page.endRow();
    }
};

} // namespace

// The owner column is put into the SQL text as it stands, so it must be the name of a column in
// t__selection_detail that holds owner ids, such as ownerA_id.
SummaryLayouts::SummaryLayouts(const QString &ownerColumn, const QString &ownerPrefix, const Paragraph &missingLook,
                               const QString &missingOwner)
    : m_ownerColumn(ownerColumn)
    , m_ownerPrefix(ownerPrefix)
    , m_missingLook(missingLook)
    , m_missingOwner(missingOwner)
{
}

// With leftJoin an entry whose holder is not found in owners is kept, its o columns null; without
// it that entry is left out. Entries whose waste is not in wastes are left out in both cases. The
// order is joined in before the owner column is filled in, so it must not contain a place marker.
QString SummaryLayouts::query(bool leftJoin, const char *order) const
{
    const QString join = leftJoin ? QStringLiteral(" LEFT JOIN owners o ON o.id=d.%1 WHERE w.id=d.waste_id")
                                  : QStringLiteral(", owners o WHERE w.id=d.waste_id AND o.id=d.%1");
    return Document::filledIn(QLatin1String(Columns) + join + QStringLiteral(" ORDER BY ") + QLatin1String(order),
                              m_ownerColumn);
}

void SummaryLayouts::ownerBand(PageContent &page, const TableCell &cell, const TableCell &missing, int owner,
                               const QString &line) const
{
    page.beginRow(PageContent::BandRow);
    // Id 0 prints the text for a missing holder in its own look, without the prefix. The layouts
    // start their remembered owner at -1, so 0 also counts as a change and gets its band.
    if (owner == 0) {
        page.beginCell(missing);
        page.paragraph(m_missingLook, m_missingOwner);
        page.endCell();
    } else {
        page.cell(cell, m_ownerPrefix + line);
    }
    page.endRow();
}

void SummaryLayouts::ownerLayout(PageContent &page) const
{
    // Sorting by o.id after o.name keeps two holders of the same name apart; by name alone their
    // entries could mix and their bands would alternate.
    SelectionRows rows(query(false, "o.name, o.id ASC, d.waste_id ASC, d.originDate ASC"), m_ownerColumn);
    const TableCell holder = ListCells::boldText(ListCells::shaded().colSpan(6));
    const TableCell code = ListCells::boldText(ListCells::light().align(Align::Center));
    const TableCell kind = ListCells::boldText(ListCells::light().align(Align::Left).colSpan(5));
    const TableCell label = ListCells::light().width(17).rowSpan(2).align(Align::Center);
    page.beginTable();
    int owner = -1;
    int waste = -1;
    GroupTotals totals;
    while (rows.next()) {
        const SelectionRow &entry = rows.row();
        // Added before the bands are checked, which is correct because the totals were emptied
        // when the previous group was written.
        totals.add(entry);
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            ownerBand(page, holder, holder, owner, entry.ownerLine());
            // A new holder needs its own waste band even if the waste stays the same: when one
            // holder ends with waste 12 and the next begins with it, the code is written again.
            waste = -1;
        }
        if (entry.wasteId != waste) {
            waste = entry.wasteId;
            page.beginRow(PageContent::BandRow);
            page.cell(code, codeText(entry));
            page.valueCell(kind, entry.wasteName);
            page.endRow();
        }
        // While the group goes on, nothing more is written for the entry. The totals rows come
        // once, after the group's last entry and below its bands.
        if (rows.groupGoesOn([](const SelectionRow &a, const SelectionRow &b) {
                return a.ownerId == b.ownerId && a.wasteId == b.wasteId;
            }))
            continue;
        totals.rows(page, label);
        totals = GroupTotals();
    }
    page.endTable();
}

void SummaryLayouts::dateLayout(PageContent &page) const
{
    // The LEFT JOIN keeps entries without a known holder. Their o.name is null, which SQLite sorts
    // first, so they stand at the top of their day.
    SelectionRows rows(query(true, "d.originDate ASC, o.name, o.id ASC, d.waste_id ASC"), m_ownerColumn);
    const auto day = [](const SelectionRow &entry) { return entry.date.toString(QStringLiteral("dd-MM-yyyy")); };
    const TableCell dayCell = ListCells::boldText(ListCells::shaded().colSpan(6)).alignText(Align::Center);
    const TableCell missing = TableCell().colSpan(6);
    const TableCell holder = ListCells::boldText(ListCells::light().colSpan(6));
    // The day's first totals row asks for the columns' widths, the others
    // take them: a day's table cut at its first rows then lays out its
    // first sheet as the whole table does.
    const TableCell firstLabel = ListCells::light().width(17).alignText(Align::Center);
    const TableCell firstCodes = TableCell().width(17).alignText(Align::Center);
    const TableCell firstSum = TableCell().width(16).alignText(Align::Center);
    const TableCell label = ListCells::light().alignText(Align::Center);
    const TableCell centred = TableCell().alignText(Align::Center);
    page.beginTable();
    QString lastDay;
    int owner = -1;
    bool firstOfDay = true;
    QStringList transferCodes;
    QStringList acceptanceCodes;
    Decimal transferMass;
    Decimal acceptanceMass;
    while (rows.next()) {
        const SelectionRow &entry = rows.row();
        // Every entry adds its code, a code twice on two lines.
        if (entry.operationType == static_cast<int>(Register::ManagementType::Transfer)) {
            transferCodes.append(codeText(entry));
            transferMass += entry.weight;
        } else {
            acceptanceCodes.append(codeText(entry));
            acceptanceMass += entry.weight;
        }
        if (day(entry) != lastDay) {
            lastDay = day(entry);
            // Each day has a table of its own. The first day closes the table opened before the
            // loop, and the last day's is closed after it, so the calls stay paired even when
            // there are no entries.
            page.endTable();
            page.beginTable();
            page.beginRow(PageContent::BandRow);
            page.cell(dayCell, lastDay);
            page.endRow();
            // A holder with entries on two successive days gets a band under each day.
            owner = -1;
            firstOfDay = true;
        }
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            ownerBand(page, holder, missing, owner, entry.ownerLine());
        }
        if (rows.groupGoesOn([&day](const SelectionRow &a, const SelectionRow &b) {
                return a.ownerId == b.ownerId && day(a) == day(b);
            }))
            continue;
        // The choice is made per day, not per holder: only the first totals row below the day's
        // band carries the widths 17, 17 and 16 for each kind, and the flag drops right after.
        const TableCell &labels = firstOfDay ? firstLabel : label;
        const TableCell &codes = firstOfDay ? firstCodes : centred;
        const TableCell &sum = firstOfDay ? firstSum : centred;
        firstOfDay = false;
        page.beginRow();
        page.cell(labels, text(Transfer));
        page.cell(codes, transferCodes.join(QLatin1Char('\n')));
        page.cell(sum, mass(transferMass));
        page.cell(labels, text(Acceptance));
        page.cell(codes, acceptanceCodes.join(QLatin1Char('\n')));
        page.cell(sum, mass(acceptanceMass));
        page.endRow();
        // All four must start empty for the next group, or its row would repeat the codes and
        // masses of this holder.
        transferCodes.clear();
        acceptanceCodes.clear();
        transferMass = Decimal();
        acceptanceMass = Decimal();
    }
    page.endTable();
}

void SummaryLayouts::wasteLayout(PageContent &page) const
{
    // The waste comes before the holder here, so one code band covers all its holders. Entries
    // without a known holder are kept and come first under their waste.
    SelectionRows rows(query(true, "d.waste_id ASC, o.name, o.id ASC, d.originDate ASC"), m_ownerColumn);
    const TableCell code = ListCells::boldText(ListCells::shaded().align(Align::Center));
    const TableCell kind = ListCells::boldText(ListCells::shaded().align(Align::Center).colSpan(5));
    const TableCell missing = TableCell().colSpan(6);
    const TableCell holder = ListCells::boldText(ListCells::light().colSpan(6));
    const TableCell label = TableCell().width(17).rowSpan(2).align(Align::Center);
    page.beginTable();
    int waste = -1;
    int owner = -1;
    GroupTotals totals;
    while (rows.next()) {
        const SelectionRow &entry = rows.row();
        totals.add(entry);
        if (entry.wasteId != waste) {
            waste = entry.wasteId;
            page.beginRow(PageContent::BandRow);
            page.cell(code, codeText(entry));
            page.valueCell(kind, entry.wasteName);
            page.endRow();
            // The same holder may follow under the next waste; forgetting it makes its band appear
            // there again.
            owner = -1;
        }
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            ownerBand(page, holder, missing, owner, entry.ownerLine());
        }
        if (rows.groupGoesOn([](const SelectionRow &a, const SelectionRow &b) {
                return a.wasteId == b.wasteId && a.ownerId == b.ownerId;
            }))
            continue;
        totals.rows(page, label);
        totals = GroupTotals();
    }
    page.endTable();
}

void SummaryLayouts::operationLayout(PageContent &page) const
{
    // The descending type puts acceptances (2) above transfers (1). The inner join leaves out
    // entries whose holder is not in owners.
    SelectionRows rows(
            query(false, "d.industrialWasteOperationType_id DESC, o.name ASC, o.id ASC"), m_ownerColumn);
    const TableCell operationCell = ListCells::boldText(ListCells::shaded().colSpan(3)).alignText(Align::Center);
    const TableCell holder = ListCells::boldText(ListCells::light().colSpan(3));
    // 34 and twice 33 make 100 for the three columns, which the bands of this layout span.
    const TableCell codesCell = TableCell().width(34).alignText(Align::Center);
    const TableCell centred = TableCell().width(33).alignText(Align::Center);
    page.beginTable();
    int operation = -1;
    int owner = -1;
    QStringList codes;
    // The set answers quickly whether a code is already there, while the list keeps the order:
    // entries with codes A, B, A print A and B on two lines.
    QSet<QString> listed;
    KindTotal total;
    while (rows.next()) {
        const SelectionRow &entry = rows.row();
        // Each code once, in the order of its first entry.
        const QString code = codeText(entry);
        if (!listed.contains(code)) {
            listed.insert(code);
            codes.append(code);
        }
        total.add(entry);
        if (entry.operationType != operation) {
            operation = entry.operationType;
            page.beginRow(PageContent::BandRow);
            page.cell(operationCell, operation == 1 ? QStringLiteral("Przekazanie odpadów") : text("Przyjęcie odpadów"));
            page.endRow();
            // A holder with both acceptances and transfers gets a band under each operation.
            owner = -1;
        }
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            page.beginRow(PageContent::BandRow);
            // Written without ownerBand and its missing-holder case, since the join yields only
            // entries with a row in owners.
            page.cell(holder, m_ownerPrefix + entry.ownerLine());
            page.endRow();
        }
        if (rows.groupGoesOn([](const SelectionRow &a, const SelectionRow &b) {
                return a.operationType == b.operationType && a.ownerId == b.ownerId;
            }))
            continue;
        // A group without a valid date prints " - ", never another group's dates.
        page.beginRow();
        page.cell(codesCell, codes.join(QLatin1Char('\n')));
        page.cell(centred, Document::valueText(total.first) + QStringLiteral(" - ") + Document::valueText(total.last));
        page.cell(centred, mass(total.mass));
        page.endRow();
        // The list and the set are emptied together; a code left in the set would be taken as
        // listed and would be absent from the next group's cell.
        codes.clear();
        listed.clear();
        total = KindTotal();
    }
    page.endTable();
}
