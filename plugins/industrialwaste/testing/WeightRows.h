#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The rows of a table of masses by method or by waste (number, code,
// description, mass) in a page's markup, each as its cells joined by "|".
inline QStringList weightRows(const QString &markup)
{
    static const QRegularExpression row(QStringLiteral(
            "<tr><td><p align=\"center\">([^<]*)</p></td><td><p align=\"center\">([^<]*)</p></td>"
            "<td><p align=\"left\">([^<]*)</p></td><td><p align=\"right\">([^<]*)</p></td></tr>"));
    QStringList rows;
    for (auto match = row.globalMatch(markup); match.hasNext();) {
        const auto next = match.next();
        rows.append(QStringList({next.captured(1), next.captured(2), next.captured(3),
                                 next.captured(4)})
                            .join(QLatin1Char('|')));
    }
    return rows;
}

// A page of a statistic of waste the holder treated itself, as "code, PCB
// cell: row; row; ..." with the rows' cells joined by "|".
inline QString treatmentPageSummary(const QString &markup)
{
    static const QRegularExpression code(QStringLiteral("Kod odpadu ([^<]*)</p>"));
    static const QRegularExpression pcb(
            QString::fromUtf8("Procentowa zawartość PCB w odpadzie ([^<]*)</p>"));
    return code.match(markup).captured(1) + QStringLiteral(", ") + pcb.match(markup).captured(1)
            + QStringLiteral(": ") + weightRows(markup).join(QStringLiteral("; "));
}
