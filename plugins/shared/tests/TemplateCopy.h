#pragma once

#include "TemplateDatabase.h"
#include "TestDatabase.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// A private copy of the template database as the default connection while it
// lives, with the columns that the upgrade steps add to owners and wastes.
class TemplateCopy : public TestDatabase
{
public:
    TemplateCopy()
        : TestDatabase(TemplateDatabase::builtFile())
    {
        QStringList upgrades{QStringLiteral("ALTER TABLE wastes ADD COLUMN favorite INTEGER")};
        for (const char *column : {"placeStreet", "placeCity", "placeCode", "ownerNumber", "email",
                                   "bdoPlaceName", "bdoPlaceNumber", "taxpayerNumberEu"})
            upgrades.append(QStringLiteral("ALTER TABLE owners ADD COLUMN %1 TEXT").arg(column));
        m_ready = isOpen() && run(upgrades);
    }

    // True when the copy is open and upgraded.
    bool isReady() const { return m_ready; }

private:
    bool m_ready = false;
};

// Lets the widgets finish what they schedule (first loads on timers, queued changes).
inline void settle()
{
    QTest::qWait(5);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The texts of one column of every item of a tree, in depth-first order.
inline QStringList treeTexts(QTreeWidget *tree, int column)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        texts.append((*it)->text(column));
    return texts;
}

// The item of a tree whose column holds the text, or null.
inline QTreeWidgetItem *treeItem(QTreeWidget *tree, int column, const QString &text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(column) == text)
            return *it;
    }
    return nullptr;
}

// Chooses an entry of a search box's menu (or of its submenus) by text or object name.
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
