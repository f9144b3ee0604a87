#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The data rows of a confirmation section ("Dział 1." or "Dział 2.") in a
// copy's markup, each as its cell texts joined by "|"; the head rows (those
// with a cell width) are left out.
inline QStringList confirmationRows(const QString &markup, const QString &heading)
{
    const int start = markup.indexOf(heading);
    if (start < 0)
        return {};
    const QString section = markup.mid(start, markup.indexOf(QStringLiteral("</table>"), start) - start);
    static const QRegularExpression row(QStringLiteral("<tr>((?:<td><p[^>]*>[^<]*</p></td>)+)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td><p[^>]*>([^<]*)</p></td>"));
    QStringList rows;
    for (auto match = row.globalMatch(section); match.hasNext();) {
        QStringList cells;
        for (auto inner = cell.globalMatch(match.next().captured(1)); inner.hasNext();)
            cells.append(inner.next().captured(1));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}
