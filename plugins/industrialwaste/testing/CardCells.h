#pragma once

#include "CellForms.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The cells of the transfer cards' tables as their tests name them: a cell
// of a text and its form (CellForms), the paragraph attributes MarkupCells
// leaves aside, and the signature row every card closes with.
namespace CardCells {

// A cell of the text (UTF-8) and the form, "text|form".
inline QString cell(const char *utf8, const char *form)
{
    return QString::fromUtf8(utf8) + QLatin1Char('|') + QLatin1String(form);
}

// The values of a paragraph attribute ("spacing-top", "font-size") in the
// markup, in order.
inline QList<int> paragraphValues(const QString &markup, const char *name)
{
    const QRegularExpression attribute(QStringLiteral("<p\\s[^>]*%1=['\"](\\d+)['\"]").arg(QLatin1String(name)));
    QList<int> found;
    for (auto match = attribute.globalMatch(markup); match.hasNext();)
        found.append(match.next().captured(1).toInt());
    return found;
}

// The signature row of the cards: the three confirmations over their
// signatures' caption, left-aligned, the last across two columns.
inline CellForms::Rows signatureRow(const char *carrier, const char *caption)
{
    const auto signature = [caption](const char *confirmation, const char *form) {
        return QString::fromUtf8(confirmation) + QLatin1Char('\n') + QString::fromUtf8(caption) + QLatin1Char('|')
                + QLatin1String(form);
    };
    return {{signature("Potwierdzam przekazanie odpadu", "32% left"), signature(carrier, "34% left"),
             signature("Potwierdzam przyjęcie odpadu", "span 2 left")}};
}

} // namespace CardCells
