#pragma once

#include "CheckedDatabase.h"
#include "ListCount.h"
#include "ListWork.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTest>

#include <functional>

// What a user does on record editors, their dialogs and trees, for every
// test that works a page as a user would.
namespace EditorActions {

// Lets the widgets finish what they schedule: the first load of an editor on
// the next turn of the event loop, the loads of its detail editors one turn
// later each, queued row changes and short timers.
inline void settle()
{
    QTest::qWait(5);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // The database's check has answered, the lists read beside the window
    // have their rows and their counts, and what followed their readings is
    // done: no reading nor count holds a read lock on the file any more.
    // Bounded, so that a reading that never ends fails the test rather than
    // hangs it.
    const auto idle = [] { return ListWork::isIdle() && ListCount::isIdle() && !CheckedDatabase::isChecking(); };
    if (idle())
        return;
    QDeadlineTimer deadline(60000);
    while (!idle() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Makes the listed row with the id current in a record editor; false when
// the list lacks it or the editor did not follow.
inline bool selectId(TableEditor *editor, int id)
{
    settle();
    for (int row = 0; row < editor->rowCount(); ++row) {
        if (editor->model()->index(row, 0).data().toInt() == id) {
            editor->table()->selectRow(row);
            settle();
            return editor->currentId() == id;
        }
    }
    return false;
}

inline bool selectId(TableEditor &editor, int id)
{
    return selectId(&editor, id);
}

// OK of a detail editor's record dialog: saves the row.
inline void accept(TableEditor &editor)
{
    editor.dialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    settle();
}

// Presses a standard button of the first button box inside the widget.
inline void press(QWidget *widget, QDialogButtonBox::StandardButton which)
{
    auto *buttons = widget->findChild<QDialogButtonBox *>();
    if (buttons && buttons->button(which))
        buttons->button(which)->click();
}

// Handles the next modal dialog of the code under test: once it shows and
// its contents have settled, the action gets it (and closes it).
inline void whenModal(const std::function<void(QDialog *)> &action)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        action(dialog);
    });
    timer->start();
}

// The texts of one column of every item of a tree, in depth-first order.
inline QStringList treeTexts(QTreeWidget *tree, int column)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        texts.append((*it)->text(column));
    return texts;
}

// The first item of a tree whose column holds the text, or null.
inline QTreeWidgetItem *treeItem(QTreeWidget *tree, int column, const QString &text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(column) == text)
            return *it;
    }
    return nullptr;
}

// Chooses an entry of a menu (or of its submenus) by text or object name;
// false when there is none.
inline bool chooseMenuEntry(QMenu *menu, const QString &textOrName)
{
    for (QAction *action : menu->actions()) {
        if (action->menu() && chooseMenuEntry(action->menu(), textOrName))
            return true;
        if (action->text() == textOrName || action->objectName() == textOrName) {
            action->trigger();
            return true;
        }
    }
    return false;
}

} // namespace EditorActions
