#pragma once

#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QtTest>

// Working a register page as a user does: typing into its fields and
// choosing its records in the list.
namespace RegisterForm {

// Lets the page finish what it schedules (first load, queued changes).
inline void settle()
{
    QTest::qWait(5);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Replaces a field's text by typing.
inline void type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Makes the record with the id current through the list; false when the
// list does not hold it or the form did not follow.
inline bool selectId(TableEditor &editor, int id)
{
    for (int row = 0; row < editor.rowCount(); ++row) {
        if (editor.model()->index(row, 0).data().toInt() == id) {
            editor.table()->selectRow(row);
            settle();
            return editor.currentId() == id;
        }
    }
    return false;
}

} // namespace RegisterForm
