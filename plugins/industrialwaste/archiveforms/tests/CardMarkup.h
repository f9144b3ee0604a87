#pragma once

#include "MarkupCells.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The values of the address table titled so, in order: the second paragraph
// of each labelled cell.
inline QStringList addressValues(const QString &page, const QString &title)
{
    const qsizetype start = page.indexOf(QStringLiteral(">") + title + QStringLiteral("<"));
    const qsizetype end = page.indexOf(QStringLiteral("</table>"), start);
    if (start < 0 || end < 0)
        return {QStringLiteral("missing")};
    static const QRegularExpression value(QStringLiteral("<p>[^<]*</p><p>([^<]*)</p>"));
    QStringList values;
    for (auto match = value.globalMatch(page.mid(start, end - start)); match.hasNext();)
        values.append(match.next().captured(1));
    return values;
}

// The marks of the activity row's check boxes, in order.
inline QStringList activityMarks(const QString &page)
{
    static const QRegularExpression box(QStringLiteral("<check checked=\"(\\d)\"/>"));
    QStringList marks;
    for (auto match = box.globalMatch(page); match.hasNext();)
        marks.append(match.next().captured(1));
    return marks;
}
