#pragma once

#include "TemplateDatabase.h"
#include "compatibility/Compatibility.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// A user database of the current schema as the default connection while it
// lives: a copy of the template brought up to date by the upgrade steps once
// per test program, then copied afresh for every fixture.
class ModuleDatabase
{
public:
    ModuleDatabase()
    {
        const QString path = m_dir.filePath(QStringLiteral("user.db"));
        m_open = QFile::copy(upgradedFile(), path)
                && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(path);
        m_open = m_open && db.open();
    }
    ~ModuleDatabase()
    {
        {
            QSqlDatabase db = QSqlDatabase::database();
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }
    Q_DISABLE_COPY(ModuleDatabase)

    bool isOpen() const { return m_open; }

    // Replaces a fixture's database with a fresh one; false when it did not open.
    static bool renew(QScopedPointer<ModuleDatabase> &database)
    {
        database.reset();
        database.reset(new ModuleDatabase);
        return database->isOpen();
    }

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

    // The values of the first column of a query, in order.
    static QVariantList column(const QString &statement)
    {
        QVariantList values;
        QSqlQuery query;
        if (query.exec(statement)) {
            while (query.next())
                values.append(query.value(0));
        }
        return values;
    }

private:
    // The upgraded template of this test program.
    static QString upgradedFile()
    {
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("upgraded.db"));
        if (QFile::exists(path))
            return path;
        QFile::copy(TemplateDatabase::builtFile(), path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
            db.setDatabaseName(path);
            db.open();
            Compatibility().upgrade();
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
        return path;
    }

    QTemporaryDir m_dir;
    bool m_open = false;
};
