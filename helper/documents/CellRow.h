#pragma once

#include "helper_global.h"

#include "PageContent.h"
#include "TableCell.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

// A table row declared as its cells, each a look and its value, written
// into a typed page.
// A value prints as Document::valueText prints it (a text as it stands).
//
//     const CellRow::Cells head{{TableCell().rowSpan(2), QStringLiteral("Lp.")},
//                               {TableCell().colSpan(2), QStringLiteral("Masa")}};
//     CellRow::write(page, head, PageContent::HeadRow);
class HELPER_EXPORT CellRow
{
public:
    using Cells = QList<std::pair<TableCell, QVariant>>;

    // A row of the cells, of the kind given, in the table begun.
    static void write(PageContent &page, const Cells &cells, PageContent::Row kind = PageContent::PlainRow);
    // Rows of the cells, each of the kind given.
    static void writeRows(PageContent &page, const QList<Cells> &rows, PageContent::Row kind = PageContent::PlainRow);
};
