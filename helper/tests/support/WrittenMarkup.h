#pragma once

#include "PageContent.h"
#include "PageEntries.h"

#include <QString>

#include <functional>

// The markup of a piece of a typed page (PageContent) as the document page's
// list writes it for what reads a page as text: a test of a document's
// builders reads their tables, rows and cells from it (MarkupCells,
// CellForms), not its bytes.
class WrittenMarkup
{
public:
    using Writer = std::function<void(PageContent &page)>;

    // The markup of what the writer writes: a page of its own tables, or
    // (inTable) of rows that the one table round them holds.
    static QString of(const Writer &write, bool inTable = false)
    {
        PageContent page;
        if (inTable)
            page.beginTable();
        write(page);
        if (inTable)
            page.endTable();
        PageEntries entries;
        entries.append(QStringLiteral("Strona"), page.takeBody());
        return entries.markup(0);
    }

    // The markup of the rows the writer writes, without the table round them:
    // what a page that holds them holds.
    static QString rows(const Writer &write)
    {
        const QString markup = of(write, true);
        const qsizetype start = markup.indexOf(QLatin1Char('>'), markup.indexOf(QLatin1String("<table"))) + 1;
        return markup.mid(start, markup.lastIndexOf(QLatin1String("</table>")) - start);
    }

    // The markup of what the writer writes when it leaves its last table
    // open (a heading and a table's head): the table's end left out.
    static QString openTable(const Writer &write)
    {
        QString markup = of([&write](PageContent &page) {
            write(page);
            page.endTable();
        });
        markup.chop(QLatin1String("</table>").size());
        return markup;
    }
};
