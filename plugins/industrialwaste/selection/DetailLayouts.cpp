#include "DetailLayouts.h"

#include "SelectionRow.h"

#include "Document.h"
#include "Markup.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <utility>

namespace {

QString layoutCell(const char *layout, const QVariant &value)
{
    return Document::filledIn(text(layout), value);
}

QString tableRow(const QString &cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>");
}

QString escaped(const QVariant &value)
{
    return Markup::escape(Document::valueText(value));
}

// The three cells of an entry row.
QString entryRow(const QString &first, const QString &second, const QVariant &weight)
{
    const char *const entry = "<td><p align='center'>%1</p></td>";
    return tableRow(layoutCell(entry, first) + layoutCell(entry, second) + layoutCell(entry, Document::quantityText(weight, true)));
}

// The same, the first of a table, with the columns' widths: a table whose
// widths its first rows give lays out its first sheet from those rows, so
// that a long list shows it before the rest is laid out.
QString firstEntryRow(const QString &first, const QString &second, const QVariant &weight)
{
    return tableRow(layoutCell("<td width='34%'><p align='center'>%1</p></td>", first)
                    + layoutCell("<td width='33%'><p align='center'>%1</p></td>", second)
                    + layoutCell("<td width='33%'><p align='center'>%1</p></td>", Document::quantityText(weight, true)));
}

QString day(const SelectionRow &row)
{
    return row.date.toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace

DetailLayouts::DetailLayouts(bool production)
    : m_production(production)
{
}

QString DetailLayouts::query(bool leftJoin, const char *order) const
{
    QString statement = QStringLiteral("SELECT d.waste_id, d.ownerB_id, d.originDate,d.originWeight,"
                                       "d.industrialWasteOperationType_id, w.code as wCode, w.name as wName, "
                                       "o.name, o.street, o.city, o.postalCode");
    if (!m_production)
        statement += QStringLiteral(", o.ownerNumber");
    statement += m_production ? QStringLiteral(" FROM t__selection_detail_c d, wastes w")
                              : QStringLiteral(" FROM t__selection_detail d, wastes w");
    statement += leftJoin ? QStringLiteral(" LEFT JOIN owners o ON o.id=d.ownerB_id WHERE w.id=d.waste_id")
                          : QStringLiteral(", owners o WHERE w.id=d.waste_id AND o.id=d.ownerB_id");
    return statement + QStringLiteral(" ORDER BY ") + QLatin1String(order);
}

QString DetailLayouts::operationText(const SelectionRow &row, const char *production) const
{
    if (m_production)
        return text(production);
    return row.operationType == 1 ? QStringLiteral("Przekazanie odpadów") : text("Przyjęcie odpadów");
}

QString DetailLayouts::ownerRow(const SelectionRow &row, const char *cellStart, const char *paragraph,
                                const char *missing) const
{
    if (row.ownerId == 0)
        return m_production ? QString() : tableRow(text(missing));
    return tableRow(text(cellStart) + text(paragraph) + (m_production ? row.ownerAddress() : row.ownerLine())
                    + QStringLiteral("</p></td>"));
}

void DetailLayouts::ownerLayout(QString &markup) const
{
    const QList<SelectionRow> rows = SelectionRow::read(
            query(false, "o.name, o.id ASC, d.waste_id ASC, d.originDate ASC"), QStringLiteral("ownerB_id"));
    markup += TableMarkup::tableOpen();
    int owner = -1;
    int waste = -1;
    for (const SelectionRow &row : rows) {
        if (row.ownerId != owner) {
            owner = row.ownerId;
            markup += ownerRow(row, "<td background-color=\"#e5e5e5\" colspan='3'>", "<p bold=\"1\">",
                               "<td background-color=\"#e5e5e5\" colspan='3'><p>...</p></td>");
            waste = -1;
        }
        if (row.wasteId != waste) {
            waste = row.wasteId;
            markup += m_production
                    ? tableRow(layoutCell("<td align='center'><p>%1</p></td>", escaped(row.code))
                               + layoutCell("<td align='center' colspan='2'><p>%1</p></td>", escaped(row.wasteName)))
                    : tableRow(layoutCell("<td background-color=\"#f7f7f7\" align='center'><p bold=\"1\">%1</p></td>",
                                    escaped(row.code))
                               + layoutCell("<td background-color=\"#f7f7f7\" align='left' colspan='2'><p bold=\"1\">%1"
                                      "</p></td>",
                                      escaped(row.wasteName)));
        }
        markup += entryRow(escaped(row.storedDate), operationText(row, "Wytworzenie"), row.storedWeight);
    }
    markup += TableMarkup::tableClose();
}

void DetailLayouts::dateLayout(QString &markup) const
{
    const QList<SelectionRow> rows = SelectionRow::read(
            query(true, "d.originDate, o.name ASC, o.id ASC, d.waste_id ASC"), QStringLiteral("ownerB_id"));
    markup += TableMarkup::tableOpen();
    QString lastDay;
    int owner = -1;
    bool first = true;
    for (const SelectionRow &row : rows) {
        QString rowDay = day(row);
        if (rowDay != lastDay) {
            lastDay = std::move(rowDay);
            markup += tableRow(layoutCell("<td colspan='3' background-color=\"#e5e5e5\" align='center'><p bold=\"1\">%1"
                                    "</p></td>",
                                    lastDay));
            owner = -1;
        }
        if (row.ownerId != owner) {
            owner = row.ownerId;
            // The accepted and transferred waste keeps its paragraph's two blanks.
            markup += ownerRow(row, "<td background-color=\"#f7f7f7\" colspan='3'>",
                               m_production ? "<p bold=\"1\">" : "<p  bold=\"1\">", "<td colspan='3'><p>...</p></td>");
        }
        markup += (first ? firstEntryRow : entryRow)(escaped(row.code), operationText(row, "Wytworzenie odpadów"),
                                                     row.storedWeight);
        first = false;
    }
    markup += TableMarkup::tableClose();
}

void DetailLayouts::wasteLayout(QString &markup) const
{
    const QList<SelectionRow> rows =
            SelectionRow::read(query(true, "d.waste_id ASC, o.id, d.originDate ASC"), QStringLiteral("ownerB_id"));
    markup += TableMarkup::tableOpen();
    int waste = -1;
    int owner = -1;
    for (const SelectionRow &row : rows) {
        if (row.wasteId != waste) {
            waste = row.wasteId;
            markup += tableRow(
                    layoutCell("<td background-color=\"#e5e5e5\" align='center'><p bold=\"1\">%1</p></td>", escaped(row.code))
                    + layoutCell("<td background-color=\"#e5e5e5\" align='left' colspan='2'><p bold=\"1\">%1</p></td>",
                           escaped(row.wasteName)));
            owner = -1;
        }
        if (row.ownerId != owner) {
            owner = row.ownerId;
            markup += ownerRow(row, "<td colspan='3'>", "<p bold=\"1\">", "<td colspan='3'><p>...</p></td>");
        }
        markup += entryRow(escaped(row.storedDate), operationText(row, "Wytworzenie odpadów"), row.storedWeight);
    }
    markup += TableMarkup::tableClose();
}

void DetailLayouts::operationLayout(QString &markup) const
{
    const QList<SelectionRow> rows = SelectionRow::read(
            query(true, "d.industrialWasteOperationType_id DESC, o.name ASC, o.id ASC, d.originDate ASC"),
            QStringLiteral("ownerB_id"));
    markup += TableMarkup::tableOpen();
    int operation = -1;
    int owner = -1;
    for (const SelectionRow &row : rows) {
        if (row.operationType != operation) {
            operation = row.operationType;
            markup += tableRow(layoutCell("<td colspan='3' background-color='#e5e5e5'><p bold=\"1\" align='center'>%1</p>"
                                    "</td>",
                                    operationText(row, "Wytworzenie odpadów")));
            owner = -1;
        }
        if (row.ownerId != owner) {
            owner = row.ownerId;
            markup += ownerRow(row,
                               m_production ? "<td colspan='3'>" : "<td background-color=\"#f7f7f7\" colspan='3'>",
                               "<p bold=\"1\">", "<td colspan='3'><p>...</p></td>");
        }
        markup += entryRow(escaped(row.code), day(row), row.storedWeight);
    }
    markup += TableMarkup::tableClose();
}
