#include "SummaryLayouts.h"

#include "SelectionRow.h"

#include "Document.h"
#include "Markup.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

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

// A cell template filled with one value.
QString cell(const char *layout, const QVariant &value)
{
    return Document::filledIn(text(layout), value);
}

QString mass(double sum)
{
    return Document::quantityText(sum, true);
}

QString escapedCode(const SelectionRow &row)
{
    return Markup::escape(Document::valueText(row.code));
}

// The mass and the first and last valid date of one kind of entry in a group.
struct KindTotal
{
    double mass = 0;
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

    void add(const SelectionRow &row) { (row.operationType == 1 ? transfers : acceptances).add(row); }

    // The two rows of a group: label, first date and mass of each kind, the
    // last dates below the first ones.
    QString rows(const char *labelCell) const
    {
        return QStringLiteral("<tr>") + cell(labelCell, text(Transfer))
                + cell("<td width='17%' align='center'><p>%1</p></td>", transfers.first)
                + cell("<td width='16%' rowspan='2' align='center'><p>%1</p></td>", mass(transfers.mass))
                + cell(labelCell, text(Acceptance))
                + cell("<td width='17%' align='center'><p>%1</p></td>", acceptances.first)
                + cell("<td width='16%' rowspan='2' align='center'><p>%1</p></td>", mass(acceptances.mass))
                + QStringLiteral("</tr><tr>") + cell("<td align='center'><p>%1</p></td>", transfers.last)
                + cell("<td align='center'><p>%1</p></td>", acceptances.last) + QStringLiteral("</tr>");
    }
};

// True when the row after the index exists and belongs to the same group.
template<typename SameGroup>
bool groupGoesOn(const QList<SelectionRow> &rows, qsizetype index, SameGroup same)
{
    return index + 1 < rows.size() && same(rows.at(index), rows.at(index + 1));
}

QString row(const QString &cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>");
}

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

QString SummaryLayouts::ownerCell(const char *start, const QString &line) const
{
    return text(start) + QStringLiteral("<p bold=\"1\">") + m_ownerPrefix + line + QStringLiteral("</p></td>");
}

void SummaryLayouts::ownerLayout(QString &markup) const
{
    const QList<SelectionRow> rows =
            SelectionRow::read(query(false, "o.name, o.id ASC, d.waste_id ASC, d.originDate ASC"), m_ownerColumn);
    const char *const shaded = "<td background-color=\"#e5e5e5\" colspan='6'>";
    markup += TableMarkup::tableOpen();
    int owner = -1;
    int waste = -1;
    GroupTotals totals;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SelectionRow &entry = rows.at(i);
        totals.add(entry);
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            markup += row(owner == 0 ? text(shaded) + m_missingOwner + QStringLiteral("</td>")
                                     : ownerCell(shaded, entry.ownerLine()));
            waste = -1;
        }
        if (entry.wasteId != waste) {
            waste = entry.wasteId;
            markup += row(cell("<td background-color=\"#f7f7f7\" align='center'><p bold=\"1\">%1</p></td>",
                               escapedCode(entry))
                          + cell("<td background-color=\"#f7f7f7\" align='left' colspan='5'><p bold=\"1\">%1</p>"
                                 "</td>",
                                 Markup::escape(Document::valueText(entry.wasteName))));
        }
        if (groupGoesOn(rows, i, [](const SelectionRow &a, const SelectionRow &b) {
                return a.ownerId == b.ownerId && a.wasteId == b.wasteId;
            }))
            continue;
        markup += totals.rows("<td background-color=\"#f7f7f7\" width='17%' rowspan='2' align='center'>"
                              "<p>%1</p></td>");
        totals = GroupTotals();
    }
    markup += TableMarkup::tableClose();
}

void SummaryLayouts::dateLayout(QString &markup) const
{
    const QList<SelectionRow> rows =
            SelectionRow::read(query(true, "d.originDate ASC, o.name, o.id ASC, d.waste_id ASC"), m_ownerColumn);
    const auto day = [](const SelectionRow &entry) { return entry.date.toString(QStringLiteral("dd-MM-yyyy")); };
    markup += TableMarkup::tableOpen();
    QString lastDay;
    int owner = -1;
    // The day's first totals row asks for the columns' widths, the others
    // take them: a day's table cut at its first rows then lays out its
    // first sheet as the whole table does.
    bool firstOfDay = true;
    QStringList transferCodes;
    QStringList acceptanceCodes;
    double transferMass = 0;
    double acceptanceMass = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SelectionRow &entry = rows.at(i);
        // Every entry adds its code, a code twice on two lines.
        if (entry.operationType == 1) {
            transferCodes.append(escapedCode(entry));
            transferMass += entry.weight;
        } else {
            acceptanceCodes.append(escapedCode(entry));
            acceptanceMass += entry.weight;
        }
        if (day(entry) != lastDay) {
            lastDay = day(entry);
            markup += TableMarkup::tableClose() + TableMarkup::tableOpen()
                    + row(cell("<td background-color=\"#e5e5e5\" colspan='6'><p bold=\"1\" align='center'>%1</p>"
                               "</td>",
                               lastDay));
            owner = -1;
            firstOfDay = true;
        }
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            markup += row(owner == 0 ? QStringLiteral("<td colspan='6'>") + m_missingOwner + QStringLiteral("</td>")
                                     : ownerCell("<td background-color=\"#f7f7f7\" colspan='6'>", entry.ownerLine()));
        }
        if (groupGoesOn(rows, i, [&day](const SelectionRow &a, const SelectionRow &b) {
                return a.ownerId == b.ownerId && day(a) == day(b);
            }))
            continue;
        const char *const label = firstOfDay
                ? "<td background-color=\"#f7f7f7\" width='17%'><p align='center'>%1</p></td>"
                : "<td background-color=\"#f7f7f7\"><p align='center'>%1</p></td>";
        const char *const codes =
                firstOfDay ? "<td width='17%'><p align='center'>%1</p></td>" : "<td><p align='center'>%1</p></td>";
        const char *const sum =
                firstOfDay ? "<td width='16%'><p align='center'>%1</p></td>" : "<td><p align='center'>%1</p></td>";
        firstOfDay = false;
        markup += row(cell(label, text(Transfer)) + cell(codes, transferCodes.join(QLatin1Char('\n')))
                      + cell(sum, mass(transferMass)) + cell(label, text(Acceptance))
                      + cell(codes, acceptanceCodes.join(QLatin1Char('\n'))) + cell(sum, mass(acceptanceMass)));
        transferCodes.clear();
        acceptanceCodes.clear();
        transferMass = 0;
        acceptanceMass = 0;
    }
    markup += TableMarkup::tableClose();
}

void SummaryLayouts::wasteLayout(QString &markup) const
{
    const QList<SelectionRow> rows =
            SelectionRow::read(query(true, "d.waste_id ASC, o.name, o.id ASC, d.originDate ASC"), m_ownerColumn);
    markup += TableMarkup::tableOpen();
    int waste = -1;
    int owner = -1;
    GroupTotals totals;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SelectionRow &entry = rows.at(i);
        totals.add(entry);
        if (entry.wasteId != waste) {
            waste = entry.wasteId;
            markup += row(cell("<td background-color=\"#e5e5e5\" align='center'><p bold=\"1\">%1</p></td>",
                               escapedCode(entry))
                          + cell("<td background-color=\"#e5e5e5\" align='center' colspan='5'><p bold=\"1\">%1</p>"
                                 "</td>",
                                 Markup::escape(Document::valueText(entry.wasteName))));
            owner = -1;
        }
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            markup += row(owner == 0 ? QStringLiteral("<td colspan='6'>") + m_missingOwner + QStringLiteral("</td>")
                                     : ownerCell("<td background-color=\"#f7f7f7\" colspan='6'>", entry.ownerLine()));
        }
        if (groupGoesOn(rows, i, [](const SelectionRow &a, const SelectionRow &b) {
                return a.wasteId == b.wasteId && a.ownerId == b.ownerId;
            }))
            continue;
        markup += totals.rows("<td width='17%' rowspan='2' align='center'><p>%1</p></td>");
        totals = GroupTotals();
    }
    markup += TableMarkup::tableClose();
}

void SummaryLayouts::operationLayout(QString &markup) const
{
    const QList<SelectionRow> rows = SelectionRow::read(
            query(false, "d.industrialWasteOperationType_id DESC, o.name ASC, o.id ASC"), m_ownerColumn);
    markup += TableMarkup::tableOpen();
    int operation = -1;
    int owner = -1;
    QStringList codes;
    QSet<QString> listed;
    KindTotal total;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SelectionRow &entry = rows.at(i);
        // Each code once, in the order of its first entry.
        const QString code = escapedCode(entry);
        if (!listed.contains(code)) {
            listed.insert(code);
            codes.append(code);
        }
        total.add(entry);
        if (entry.operationType != operation) {
            operation = entry.operationType;
            markup += row(cell("<td background-color=\"#e5e5e5\" colspan='3'><p bold=\"1\" align='center'>%1</p>"
                               "</td>",
                               operation == 1 ? QStringLiteral("Przekazanie odpadów")
                                              : text("Przyjęcie odpadów")));
            owner = -1;
        }
        if (entry.ownerId != owner) {
            owner = entry.ownerId;
            markup += row(ownerCell("<td background-color=\"#f7f7f7\" colspan='3'>", entry.ownerLine()));
        }
        if (groupGoesOn(rows, i, [](const SelectionRow &a, const SelectionRow &b) {
                return a.operationType == b.operationType && a.ownerId == b.ownerId;
            }))
            continue;
        // A group without a valid date prints " - ", never another group's dates.
        markup += row(cell("<td width='34%'><p align='center'>%1</p></td>", codes.join(QLatin1Char('\n')))
                      + Document::filledIn(QStringLiteral("<td width='33%'><p align='center'>%1 - %2</p></td>"),
                                           total.first, total.last)
                      + cell("<td width='33%'><p align='center'>%1</p></td>", mass(total.mass)));
        codes.clear();
        listed.clear();
        total = KindTotal();
    }
    markup += TableMarkup::tableClose();
}
