#pragma once

#include "helper_global.h"

#include <QString>
#include <QVariantList>

// Table markup that documents of every module share: the plain table, its
// end and the row of plain cells.
class HELPER_EXPORT TableMarkup
{
public:
    // "<table>", a table with the report's default frame, left open for rows.
    static QString tableOpen();
    // "</table>".
    static QString tableClose();
    // One row with a plain cell "<td><p>…</p></td>" per value, in order; each
    // value passes through Markup::escape and Document::v (nothing for null).
    static QString plainRow(const QVariantList &values);
};
