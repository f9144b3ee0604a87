#pragma once

#include "testing/PlainRows.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The rows of a summary table in a page's markup, each as the texts of its
// cells joined by "|"; head rows, whose cells are all grey, are left out.
inline QStringList summaryRows(const QString &markup)
{
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td([^>]*)><p[^>]*>([^<]*)</p></td>"));
    QStringList rows;
    for (auto match = row.globalMatch(markup); match.hasNext();) {
        QStringList texts;
        bool allGrey = true;
        for (auto inner = cell.globalMatch(match.next().captured(1)); inner.hasNext();) {
            const QRegularExpressionMatch found = inner.next();
            allGrey = allGrey && found.captured(1).contains(QStringLiteral("background-color"));
            texts.append(found.captured(2));
        }
        if (!texts.isEmpty() && !allGrey)
            rows.append(texts.join(QLatin1Char('|')));
    }
    return rows;
}
