#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The rows of plain cells "<td><p>…</p></td>" with exactly the given number
// of cells in a page's markup, each as its cells joined by "|".
inline QStringList plainRows(const QString &markup, int cells)
{
    const QRegularExpression row(QStringLiteral("<tr>((?:<td><p>[^<]*</p></td>){%1})</tr>").arg(cells));
    static const QRegularExpression cell(QStringLiteral("<td><p>([^<]*)</p></td>"));
    QStringList rows;
    for (auto match = row.globalMatch(markup); match.hasNext();) {
        QStringList values;
        for (auto inner = cell.globalMatch(match.next().captured(1)); inner.hasNext();)
            values.append(inner.next().captured(1));
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

// The part of the markup from the caption (or any marker) to the end of its
// table, "</table>" left out; empty when the caption is not there.
inline QString tableAfter(const QString &markup, const QString &caption)
{
    const qsizetype start = markup.indexOf(caption);
    if (start < 0)
        return QString();
    return markup.mid(start, markup.indexOf(QStringLiteral("</table>"), start) - start);
}
