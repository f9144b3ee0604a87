#pragma once

#include "MarkupCells.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The paragraphs of a page's markup after its last table, each its text with
// its entities read, a bold one marked by a leading "*": what a card prints
// after its table (the chosen places and regions, the period).
inline QStringList textsAfterTables(const QString &markup)
{
    const qsizetype end = markup.lastIndexOf(QStringLiteral("</table>"));
    const QString after = markup.mid(end < 0 ? 0 : end + 8);
    static const QRegularExpression paragraph(QStringLiteral("<p([^>]*)>(.*?)</p>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    for (const QRegularExpressionMatch &match : paragraph.globalMatch(after)) {
        const QMap<QString, QString> attributes = MarkupCells::attributes(match.captured(1));
        const bool bold = attributes.value(QStringLiteral("bold")) == QLatin1String("1");
        QString text = match.captured(2);
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        texts.append((bold ? QStringLiteral("*") : QString()) + text);
    }
    return texts;
}
