#pragma once

#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

// What a user does on a record editor, for the register's tests.
namespace EditorActions {

// Lets the deferred work of the editors (their first load) run.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Makes the listed row with the id current; false when the list lacks it.
inline bool select(TableEditor &editor, int id)
{
    for (int row = 0; row < editor.model()->rowCount(); ++row) {
        if (editor.model()->data(editor.model()->index(row, 0)).toInt() == id) {
            editor.table()->selectRow(row);
            settle();
            return editor.currentId() == id;
        }
    }
    return false;
}

// OK of a detail editor's record dialog: saves the row.
inline void accept(TableEditor &editor)
{
    editor.dialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    settle();
}

} // namespace EditorActions
