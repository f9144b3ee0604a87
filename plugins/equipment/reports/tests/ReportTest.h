#pragma once

#include "ModuleDatabase.h"

#include "Document.h"
#include "Session.h"
#include "UserSettings.h"

#include <QRegularExpression>
#include <QStringList>

// Shared steps of the report tests: the report's page for a period, its
// tables and their rows, and the user's precision.
namespace ReportTest {

// The markup of the report's one page for the period; empty when the
// report did not give exactly one page "Dokument".
inline QString page(Document &report, const QDate &from, const QDate &to)
{
    const Document::PageList pages = report.prepare(
            { { QStringLiteral("dateFrom"), from }, { QStringLiteral("dateTo"), to } });
    if (pages.size() != 1 || pages.first().first != QLatin1String("Dokument"))
        return QString();
    return pages.first().second;
}

// The pieces of markup the pattern matches, in order.
inline QStringList pieces(const QString &html, const QString &pattern)
{
    QStringList result;
    const QRegularExpression piece(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (auto it = piece.globalMatch(html); it.hasNext();)
        result.append(it.next().captured(0));
    return result;
}

// The tables of a page in order, each from "<table>" to "</table>".
inline QStringList tables(const QString &html)
{
    return pieces(html, QStringLiteral("<table>.*?</table>"));
}

// The rows of a table in order, head rows too, each from "<tr>" to "</tr>".
inline QStringList rows(const QString &table)
{
    return pieces(table, QStringLiteral("<tr( header=\"1\")?>.*?</tr>"));
}

// Makes the precision the current user's decimals on documents.
inline void setPrecision(int precision)
{
    UserSettings(QStringLiteral("user_1")).setPrecision(precision);
    Session::instance().setUser(QStringLiteral("user_1"));
    Session::instance().init();
}

// A plain and a right-aligned cell as the row writers print them.
inline QString text(const QString &value)
{
    return QStringLiteral("<td><p>%1</p></td>").arg(value);
}
inline QString number(const QString &value)
{
    return QStringLiteral("<td><p align=\"right\">%1</p></td>").arg(value);
}

} // namespace ReportTest
