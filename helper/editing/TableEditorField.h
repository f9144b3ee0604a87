#pragma once

#include "helper_global.h"

#include <QString>

// One column of a record editor: its caption, its relation to another table
// and how the list shows and searches it. A plain value, copied into and out
// of lists; the editor fills in modelField and modelColumn when it prepares
// its model.
class HELPER_EXPORT TableEditorField
{
public:
    // A column; an empty caption shows the column name.
    TableEditorField(const QString &column = QString(), const QString &caption = QString(),
                     const QString &relationTable = QString(),
                     const QString &relationDisplay = QString(),
                     const QString &relationKey = QString(), const bool &visible = true);

    QString caption;          // header text in the list and name in the search menu
    QString column;           // column name in the edited table
    QString relationTable;    // related table of a foreign key; empty for a plain column
    QString relationDisplay;  // column of the related table the list shows instead of the key
    QString relationKey;      // key column of the related table (in practice "id")
    QString modelField;       // the column's name in the model once relations apply
    bool numeric = false;     // holds numbers: right-aligned in the list
    bool searchable = true;   // offered and searched by the search box
    bool visible = true;      // shown in the list
    int modelColumn = 0;      // the column's number in the model
};
