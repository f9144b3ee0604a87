#pragma once

#include "EditorList.h"
#include "ModuleDatabase.h"

#include "Singleton.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <functional>

// The base of the module's tests: every test function runs on a fresh
// upgraded user database holding the rows of fixture().
class InvoiceTestCase : public QObject
{
    Q_OBJECT

protected:
    // The statements that fill the database before each test function.
    virtual QStringList fixture() const { return {}; }

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run(fixture()));
    }

    void cleanup()
    {
        Singleton::instance()->setUnsavedChanges(false);
        m_database.reset();
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

// Lets the widgets finish what they schedule (first loads on timers, queued changes).
inline void settle()
{
    QTest::qWait(5);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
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

// Makes the row with the id current in a record editor's list; false when
// the list has no such row.
inline bool selectId(TableEditor *editor, int id)
{
    for (int row = 0; row < editor->model()->rowCount(); ++row) {
        if (editor->model()->data(editor->model()->index(row, 0)).toInt() == id) {
            editor->table()->selectRow(row);
            settle();
            return editor->currentId() == id;
        }
    }
    return false;
}

// Presses a standard button of the first button box inside the widget.
inline void press(QWidget *widget, QDialogButtonBox::StandardButton which)
{
    auto *buttons = widget->findChild<QDialogButtonBox *>();
    if (buttons && buttons->button(which))
        buttons->button(which)->click();
}

// Picks the row with the id in the record editor of a picker dialog and
// accepts it.
inline void pickRecord(QDialog *dialog, int id)
{
    auto *editor = dialog->findChild<TableEditor *>();
    QVERIFY(editor);
    QVERIFY(selectId(editor, id));
    press(editor, QDialogButtonBox::Ok);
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
