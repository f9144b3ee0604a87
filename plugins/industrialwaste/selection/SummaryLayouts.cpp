#include "SummaryLayouts.h"

#include "ListCells.h"
#include "SelectionRow.h"
#include "SelectionRows.h"

#include "Document.h"
#include "Markup.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"
#include "RegisterKinds.h"

#include <QDate>
#include <QSet>
#include <QStringList>

namespace {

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

QString escapedCode(const SelectionRow &row)
{
    return Markup::escape(Document::valueText(row.code));
}

// The mass and the first and last valid date of one kind of entry in a group.
struct KindTotal
{
    // The exact sum of the masses typed.
    Decimal mass;
    QDate first;
    QDate last;

    void add(const SelectionRow &row)
    {
        if (row.date.isValid()) {
            if (!first.isValid() || !last.isValid())
                first = last = row.date;
            if (row.date < first)
                first = row.date;
            if (row.date > last)
                last = row.date;
        }
        mass += row.weight;
    }
};

// The transfers and the acceptances of a group.
struct GroupTotals
{
    KindTotal transfers;
    KindTotal acceptances;

    void add(const SelectionRow &row)
    {
        (row.operationType == static_cast<int>(Register::ManagementType::Transfer) ? transfers : acceptances).add(row);
    }

    // The two rows of a group: label, first date and mass of each kind, the
    // last dates below the first ones.
    QString rows(const TableCell &label) const
    {
        static const TableCell first = TableCell().width(17).align(Align::Center);
        static const TableCell sum = TableCell().width(16).rowSpan(2).align(Align::Center);
        static const TableCell last = TableCell().align(Align::Center);
        return TableMarkup::row(label.text(text(Transfer)) + first.text(Document::valueText(transfers.first))
                                + sum.text(mass(transfers.mass)) + label.text(text(Acceptance))
                                + first.text(Document::valueText(acceptances.first))
                                + sum.text(mass(acceptances.mass)))
                + TableMarkup::row(last.text(Document::valueText(transfers.last))
                                   + last.text(Document::valueText(acceptances.last)));
    }
};

} // namespace

SummaryLayouts::SummaryLayouts(const QString &ownerColumn, const QString &ownerPrefix,
                               const QString &missingOwner)
    : m_ownerColumn(ownerColumn)
    , m_ownerPrefix(ownerPrefix)
    , m_missingOwner(missingOwner)
{
}

QString SummaryLayouts::query(bool leftJoin, const char *order) const
{
    const QString join = leftJoin ? QStringLiteral(" LEFT JOIN owners o ON o.id=d.%1 WHERE w.id=d.waste_id")
                                  : QStringLiteral(", owners o WHERE w.id=d.waste_id AND o.id=d.%1");
    return Document::filledIn(QLatin1String(Columns) + join + QStringLiteral(" ORDER BY ") + QLatin1String(order),
                              m_ownerColumn);
}

QString SummaryLayouts::ownerCell(const TableCell &cell, const QString &line) const
{
    return cell.text(m_ownerPrefix + line);
}

void SummaryLayouts::ownerLayout(QString &markup, const ReportSpill &spill) const
{
    SelectionRows rows(query(false, "o.name, o.id ASC, d.waste_id ASC, d.originDate ASC"), m_ownerColumn);
    const TableCell holder = ListCells::boldText(ListCells::shaded().colSpan(6));
    const TableCell code = ListCells::boldText(ListCells::light().align(Align::Center));
    const TableCell kind = ListCells::boldText(ListCells::light().align(Align::Left).colSpan(5));
    const TableCell label = ListCells::light().width(17).rowSpan(2).align(Align::Center);
    markup += TableMarkup::tableOpen();
    int owner = -1;
    int waste = -1;
    GroupTotals totals;
    while (rows.next()) {
        spill(markup);
        const SelectionRow &entry = rows.row();
        totals.add(entry);
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            markup += TableMarkup::bandRow(owner == 0 ? holder.holding(m_missingOwner)
                                                      : ownerCell(holder, entry.ownerLine()));
            waste = -1;
        }
        if (entry.wasteId != waste) {
            waste = entry.wasteId;
            markup += TableMarkup::bandRow(code.text(escapedCode(entry))
                                           + kind.text(Markup::escape(Document::valueText(entry.wasteName))));
        }
        if (rows.groupGoesOn([](const SelectionRow &a, const SelectionRow &b) {
                return a.ownerId == b.ownerId && a.wasteId == b.wasteId;
            }))
            continue;
        markup += totals.rows(label);
        totals = GroupTotals();
    }
    markup += TableMarkup::tableClose();
}

void SummaryLayouts::dateLayout(QString &markup, const ReportSpill &spill) const
{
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
    markup += TableMarkup::tableOpen();
    QString lastDay;
    int owner = -1;
    bool firstOfDay = true;
    QStringList transferCodes;
    QStringList acceptanceCodes;
    Decimal transferMass;
    Decimal acceptanceMass;
    while (rows.next()) {
        spill(markup);
        const SelectionRow &entry = rows.row();
        // Every entry adds its code, a code twice on two lines.
        if (entry.operationType == static_cast<int>(Register::ManagementType::Transfer)) {
            transferCodes.append(escapedCode(entry));
            transferMass += entry.weight;
        } else {
            acceptanceCodes.append(escapedCode(entry));
            acceptanceMass += entry.weight;
        }
        if (day(entry) != lastDay) {
            lastDay = day(entry);
            markup += TableMarkup::tableClose() + TableMarkup::tableOpen()
                    + TableMarkup::bandRow(dayCell.text(lastDay));
            owner = -1;
            firstOfDay = true;
        }
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            markup += TableMarkup::bandRow(owner == 0 ? missing.holding(m_missingOwner)
                                                      : ownerCell(holder, entry.ownerLine()));
        }
        if (rows.groupGoesOn([&day](const SelectionRow &a, const SelectionRow &b) {
                return a.ownerId == b.ownerId && day(a) == day(b);
            }))
            continue;
        const TableCell &labels = firstOfDay ? firstLabel : label;
        const TableCell &codes = firstOfDay ? firstCodes : centred;
        const TableCell &sum = firstOfDay ? firstSum : centred;
        firstOfDay = false;
        markup += TableMarkup::row(labels.text(text(Transfer)) + codes.text(transferCodes.join(QLatin1Char('\n')))
                                   + sum.text(mass(transferMass)) + labels.text(text(Acceptance))
                                   + codes.text(acceptanceCodes.join(QLatin1Char('\n')))
                                   + sum.text(mass(acceptanceMass)));
        transferCodes.clear();
        acceptanceCodes.clear();
        transferMass = Decimal();
        acceptanceMass = Decimal();
    }
    markup += TableMarkup::tableClose();
}

void SummaryLayouts::wasteLayout(QString &markup, const ReportSpill &spill) const
{
    SelectionRows rows(query(true, "d.waste_id ASC, o.name, o.id ASC, d.originDate ASC"), m_ownerColumn);
    const TableCell code = ListCells::boldText(ListCells::shaded().align(Align::Center));
    const TableCell kind = ListCells::boldText(ListCells::shaded().align(Align::Center).colSpan(5));
    const TableCell missing = TableCell().colSpan(6);
    const TableCell holder = ListCells::boldText(ListCells::light().colSpan(6));
    const TableCell label = TableCell().width(17).rowSpan(2).align(Align::Center);
    markup += TableMarkup::tableOpen();
    int waste = -1;
    int owner = -1;
    GroupTotals totals;
    while (rows.next()) {
        spill(markup);
        const SelectionRow &entry = rows.row();
        totals.add(entry);
        if (entry.wasteId != waste) {
            waste = entry.wasteId;
            markup += TableMarkup::bandRow(code.text(escapedCode(entry))
                                           + kind.text(Markup::escape(Document::valueText(entry.wasteName))));
            owner = -1;
        }
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            markup += TableMarkup::bandRow(owner == 0 ? missing.holding(m_missingOwner)
                                                      : ownerCell(holder, entry.ownerLine()));
        }
        if (rows.groupGoesOn([](const SelectionRow &a, const SelectionRow &b) {
                return a.wasteId == b.wasteId && a.ownerId == b.ownerId;
            }))
            continue;
        markup += totals.rows(label);
        totals = GroupTotals();
    }
    markup += TableMarkup::tableClose();
}

void SummaryLayouts::operationLayout(QString &markup, const ReportSpill &spill) const
{
    SelectionRows rows(
            query(false, "d.industrialWasteOperationType_id DESC, o.name ASC, o.id ASC"), m_ownerColumn);
    const TableCell operationCell = ListCells::boldText(ListCells::shaded().colSpan(3)).alignText(Align::Center);
    const TableCell holder = ListCells::boldText(ListCells::light().colSpan(3));
    const TableCell codesCell = TableCell().width(34).alignText(Align::Center);
    const TableCell centred = TableCell().width(33).alignText(Align::Center);
    markup += TableMarkup::tableOpen();
    int operation = -1;
    int owner = -1;
    QStringList codes;
    QSet<QString> listed;
    KindTotal total;
    while (rows.next()) {
        spill(markup);
        const SelectionRow &entry = rows.row();
        // Each code once, in the order of its first entry.
        const QString code = escapedCode(entry);
        if (!listed.contains(code)) {
            listed.insert(code);
            codes.append(code);
        }
        total.add(entry);
        if (entry.operationType != operation) {
            operation = entry.operationType;
            markup += TableMarkup::bandRow(operationCell.text(operation == 1 ? QStringLiteral("Przekazanie odpadów")
                                                                             : text("Przyjęcie odpadów")));
            owner = -1;
        }
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            markup += TableMarkup::bandRow(ownerCell(holder, entry.ownerLine()));
        }
        if (rows.groupGoesOn([](const SelectionRow &a, const SelectionRow &b) {
                return a.operationType == b.operationType && a.ownerId == b.ownerId;
            }))
            continue;
        // A group without a valid date prints " - ", never another group's dates.
        markup += TableMarkup::row(codesCell.text(codes.join(QLatin1Char('\n')))
                                   + centred.text(Document::valueText(total.first) + QStringLiteral(" - ")
                                                  + Document::valueText(total.last))
                                   + centred.text(mass(total.mass)));
        codes.clear();
        listed.clear();
        total = KindTotal();
    }
    markup += TableMarkup::tableClose();
}
