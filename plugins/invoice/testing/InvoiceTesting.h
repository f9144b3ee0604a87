#pragma once

#include "Session.h"
#include "TableEditor.h"

#include "EditorActions.h"
#include "EditorList.h"
#include "ModuleDatabase.h"
#include "ModuleTestCase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTest>

// The module's tests derive from ModuleTestCase and work its pages with the
// editor actions.
using EditorActions::press;
using EditorActions::selectId;
using EditorActions::settle;
using EditorActions::treeItem;
using EditorActions::whenModal;

// Picks the row with the id in the record editor of a picker dialog and
// accepts it.
inline void pickRecord(QDialog *dialog, int id)
{
    auto *editor = dialog->findChild<TableEditor *>();
    QVERIFY(editor);
    QVERIFY(selectId(editor, id));
    press(editor, QDialogButtonBox::Ok);
}
