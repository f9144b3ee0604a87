#pragma once

#include "ModuleDatabase.h"

#include "Document.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "ReportEnvelope.h"
#include "KestrionTextStyle.h"
#include "WrittenMarkup.h"
#include "CellForms.h"
#include "Session.h"
#include "UserSettings.h"

#include <QStringList>

#include <functional>

// Shared steps of the report tests: the report's page for a period, its
// tables and their rows, and the user's precision.
namespace ReportTest {

// The markup of the report's one page for the period; empty when the
// report did not give exactly one page "Dokument".
inline QString page(Document &report, const QDate &from, const QDate &to)
{
    const Document::PageList pages = report.entries(
            { { QStringLiteral("dateFrom"), from }, { QStringLiteral("dateTo"), to } }).toList();
    if (pages.size() != 1 || pages.first().first != QLatin1String("Dokument"))
        return QString();
    return pages.first().second;
}

// The markup of the typed pieces write writes into a page of their own;
// typedRows writes them as rows of one table.
inline QString typed(const std::function<void(PageContent &)> &write)
{
    return WrittenMarkup::of(write);
}

inline QString typedRows(const std::function<void(PageContent &)> &write)
{
    return WrittenMarkup::of(write, true);
}

// The markup of a table whose head open writes, with the rows of write.
inline QString typedTable(const std::function<void(PageContent &)> &open,
                          const std::function<void(PageContent &)> &write = {})
{
    return typed([&open, &write](PageContent &page) {
        open(page);
        if (write)
            write(page);
        page.endTable();
    });
}

// A table read back into its rows, each its cells' forms (CellForms), every
// attribute told, a head row's first "head".
using Rows = CellForms::Rows;

// The tables of a page in order, each its rows of cell forms. The pages are
// typed content, whose markup names the page's type size on every
// paragraph; a form tells a size only where a cell sets its own.
inline QList<Rows> tables(const QString &html)
{
    return CellForms::tables(html, CellForms::EveryAttribute | CellForms::HeadRows,
                             ReportEnvelope::paragraphStyle().fontSize());
}

// The first table of a piece of markup, closed or left open for rows.
inline Rows table(const QString &markup)
{
    return tables(markup).value(0);
}

// A table's cell forms, one line a row, its cells apart by " | ".
inline QString joined(const Rows &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines.append(row.join(QLatin1String(" | ")));
    return lines.join(QLatin1Char('\n'));
}

// Makes the precision the current user's decimals on documents.
inline void setPrecision(int precision)
{
    UserSettings(QStringLiteral("user_1")).setPrecision(precision);
    Session::instance().setUser(QStringLiteral("user_1"));
    Session::instance().init();
}

// A plain and a right-aligned cell as the row writers print them, read back.
inline QString text(const QString &value)
{
    return value;
}
inline QString number(const QString &value)
{
    return value + QStringLiteral("|right");
}

// The header table read back: the title beside the addressee, or with a
// symbol the title down two rows beside the symbol, over the addressee.
inline Rows header(const QString &title, const QString &symbol = QString())
{
    const QString addressee = QStringLiteral("ADRESAT:\nGŁÓWNY INSPEKTOR OCHRONY ŚRODOWISKA|shade bold 40%");
    if (symbol.isEmpty())
        return { { title + QStringLiteral("|shade bold 60%"), addressee } };
    return { { title + QStringLiteral("|shade bold rows 2 60%"),
               QStringLiteral("SYMBOL:\n%1|shade bold 40%").arg(symbol) },
             { addressee } };
}

// A row of one shaded heading across the columns, read back.
inline QString heading(const QString &text, int columns)
{
    return QStringLiteral("%1|shade bold span %2").arg(text, QString::number(columns));
}

// Rows read back as head rows, each begun by "head", as the column heads of
// a table that runs over sheets are read.
inline Rows headed(Rows rows)
{
    for (QStringList &row : rows)
        row.prepend(QStringLiteral("head"));
    return rows;
}

// Section I read back for its heading and its values as printed: the
// register number, the name, the province, the city, the postal code, the
// street, the house and flat numbers, NIP and REGON; empty for none.
inline Rows party(const QString &heading, const QStringList &values = QStringList())
{
    const auto field = [&values](const char *caption, int value, const char *form) {
        return QStringLiteral("%1\n%2|%3").arg(QString::fromUtf8(caption), values.value(value), QLatin1String(form));
    };
    return { { QStringLiteral("head"), ReportTest::heading(heading, 4) },
             { field("Numer rejestrowy", 0, "span 4") },
             { field("Firma przedsiębiorcy (nazwa)", 1, "span 4") },
             { ReportTest::heading(QStringLiteral("Oznaczenie siedziby i adres"), 4) },
             { field("Województwo", 2, "span 2"), field("Miejscowość", 3, "span 2") },
             { field("Kod pocztowy", 4, "25%"), field("Ulica", 5, "25%"), field("Nr domu", 6, "25%"),
               field("Nr lokalu", 7, "25%") },
             { field("NIP", 8, "span 4") },
             { field("REGON", 9, "span 4") } };
}

// The closing section read back for its heading and the preparer's first
// and last name, phone, fax and e-mail as printed; empty for none.
inline Rows person(const QString &heading, const QStringList &values = QStringList())
{
    return { { QStringLiteral("head"), ReportTest::heading(heading, 3) },
             { QStringLiteral("Imię\n") + values.value(0), QStringLiteral("Nazwisko\n%1|span 2").arg(values.value(1)) },
             { QStringLiteral("Telefon służbowy\n%1|34%").arg(values.value(2)),
               QStringLiteral("Faks służbowy\n%1|33%").arg(values.value(3)),
               QStringLiteral("E-mail służbowy\n%1|33%").arg(values.value(4)) },
             { QStringLiteral("Data|spacing-bottom=40"),
               QStringLiteral("Podpis i pieczątka zbierającego zużyty sprzęt|span 2 spacing-bottom=40") } };
}

} // namespace ReportTest
