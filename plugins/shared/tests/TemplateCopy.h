#pragma once

#include "TemplateDatabase.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

// A private copy of the template database as the default connection while it
// lives, with the columns that the upgrade steps add to owners and wastes.
class TemplateCopy
{
public:
    TemplateCopy()
    {
        const QString path = m_dir.filePath(QStringLiteral("user.db"));
        m_ready = QFile::copy(TemplateDatabase::builtFile(), path)
                && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(path);
        m_ready = m_ready && db.open();
        QStringList upgrades{QStringLiteral("ALTER TABLE wastes ADD COLUMN favorite INTEGER")};
        for (const char *column : {"placeStreet", "placeCity", "placeCode", "ownerNumber", "email",
                                   "bdoPlaceName", "bdoPlaceNumber", "taxpayerNumberEu"})
            upgrades.append(QStringLiteral("ALTER TABLE owners ADD COLUMN %1 TEXT").arg(column));
        m_ready = m_ready && run(upgrades);
    }
    ~TemplateCopy()
    {
        {
            QSqlDatabase db = QSqlDatabase::database();
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }
    Q_DISABLE_COPY(TemplateCopy)

    // True when the copy is open and upgraded.
    bool isReady() const { return m_ready; }

    // Runs each statement; false (with a warning naming it) at the first failure.
    static bool run(const QStringList &statements)
    {
        for (const QString &statement : statements) {
            QSqlQuery query;
            if (!query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                return false;
            }
        }
        return true;
    }

    // The first value of the first row of a query, or an invalid value.
    static QVariant scalar(const QString &statement)
    {
        QSqlQuery query;
        if (query.exec(statement) && query.next())
            return query.value(0);
        return QVariant();
    }

private:
    QTemporaryDir m_dir;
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
