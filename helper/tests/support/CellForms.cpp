#include "CellForms.h"

#include "TableCell.h"

QString CellForms::form(const MarkupCells::Cell &cell)
{
    QStringList marks;
    const QString background = cell.attributes.value(QStringLiteral("background-color"));
    if (background == QLatin1String(TableCell::Shade))
        marks.append(QStringLiteral("shade"));
    else if (background == QLatin1String(TableCell::LightShade))
        marks.append(QStringLiteral("light"));
    else if (!background.isEmpty())
        marks.append(background);
    if (cell.bold)
        marks.append(QStringLiteral("bold"));
    if (cell.colSpan > 1)
        marks.append(QStringLiteral("span %1").arg(cell.colSpan));
    if (cell.rowSpan > 1)
        marks.append(QStringLiteral("rows %1").arg(cell.rowSpan));
    if (cell.width > 0)
        marks.append(QStringLiteral("%1%").arg(cell.width));
    if (!cell.align.isEmpty())
        marks.append(cell.align);
    return marks.isEmpty() ? cell.text : cell.text + QLatin1Char('|') + marks.join(QLatin1Char(' '));
}

QStringList CellForms::forms(const MarkupCells::Row &row)
{
    QStringList cells;
    for (const MarkupCells::Cell &cell : row.cells)
        cells.append(form(cell));
    return cells;
}

QList<CellForms::Rows> CellForms::tables(const QString &markup)
{
    QList<Rows> found;
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        Rows rows;
        for (const MarkupCells::Row &row : table)
            rows.append(forms(row));
        found.append(rows);
    }
    return found;
}

CellForms::Rows CellForms::table(const QString &markup)
{
    const QList<Rows> found = tables(markup);
    return found.size() == 1 ? found.first() : Rows{{QStringLiteral("%1 tables").arg(found.size())}};
}
