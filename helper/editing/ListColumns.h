#pragma once

#include "helper_global.h"

#include "TableEditorField.h"

#include <QHash>
#include <QList>
#include <QString>

class QSqlRecord;
class TableModel;
class TableView;

// The columns of a record editor's list as its fields describe them: the
// table's columns the fields leave out are not read, the others carry their
// captions and join their related tables; the list shows them in the order
// of the fields, the row's id hidden first, and a number (a field said to be
// one, a fraction of the table) right-aligned at the user's precision.
class HELPER_EXPORT ListColumns
{
public:
    // Takes from the model the columns of the table the fields do not
    // describe (the id stays), captions and relates the rest; gives each
    // column left its place in the model, by name. Before the list is read.
    static QHash<QString, int> describe(TableModel *model, const QSqlRecord &table,
                                        const QList<TableEditorField> &fields);
    // Orders the list's columns as the fields are, the id first; hides the
    // fields shown nowhere; notes in each field its model column (-1 where
    // the table lacks it) and field, and tells the model its numbers. Once
    // the list is read.
    static void place(TableModel *model, TableView *view, const QHash<QString, int> &positions,
                      QList<TableEditorField> &fields);
};
