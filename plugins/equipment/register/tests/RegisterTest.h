#pragma once

#include "register/Electronics.h"

#include "Session.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "ModuleDatabase.h"

#include <QTest>

using EditorActions::selectId;
using EditorActions::settle;

// Two register records with their kinds, managements, wastes and operations:
// record 1 of group 201 with the kinds 1 and 2, record 2 of the lighting group
// with the kind 61.
inline QStringList registerFixture()
{
    return {
        "INSERT INTO electronics(id, date, electronicProduct_id, target, user_id) "
        "VALUES(1, '2024-01-10', 201, 0, 1), (2, '2024-02-20', 205, 1, 1)",
        "INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
        "VALUES(1, 1), (1, 2), (2, 61)",
        "INSERT INTO electronic_managements(id, electronic_id, date, weight, used, "
        "electronicManagementOperation_id) VALUES(11, 1, '2024-01-11', 5, 0, 1), "
        "(12, 2, '2024-02-21', 7, 1, 3)",
        "INSERT INTO electronic_wastes(id, electronic_id, waste_id) VALUES(21, 1, 1), (22, 2, 2)",
        "INSERT INTO electronic_waste_operations(id, date, weight, about, electronicWaste_id, "
        "electronicWasteOperationType_id) VALUES(31, '2024-01-12', 1.5, 'R4', 21, 10), "
        "(32, '2024-01-13', 2.5, 'R5', 21, 11), (33, '2024-02-22', 3.5, 'D10', 22, 12)",
    };
}

// The ids an editor lists, top to bottom.
inline QVariantList listedIds(const TableEditor *editor)
{
    QVariantList ids;
    for (int row = 0; row < editor->rowCount(); ++row)
        ids.append(editor->model()->data(editor->model()->index(row, 0)));
    return ids;
}

// A fresh module database holding the register fixture, with no unsaved
// edits left over; false when it could not be made.
inline bool renewRegister(QScopedPointer<ModuleDatabase> &database)
{
    Session::instance().setUnsavedChanges(false);
    return ModuleDatabase::renew(database) && ModuleDatabase::run(registerFixture());
}

// Shows an editor as the main window does and lets it load; false when it
// was never exposed.
inline bool showEditor(QWidget *editor)
{
    editor->show();
    const bool exposed = QTest::qWaitForWindowExposed(editor);
    settle();
    return exposed;
}
