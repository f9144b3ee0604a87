#pragma once

#include "TemplateDatabase.h"
#include "TestDatabase.h"
#include "compatibility/Compatibility.h"

#include <QFile>
#include <QScopedPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

// A user database of the current schema as the default connection while it
// lives: a copy of the template brought up to date by the upgrade steps once
// per test program, then copied afresh for every fixture.
class ModuleDatabase : public TestDatabase
{
public:
    ModuleDatabase()
        : TestDatabase(upgradedFile())
    {
    }

    // Replaces a fixture's database with a fresh one; false when it did not open.
    static bool renew(QScopedPointer<ModuleDatabase> &database)
    {
        database.reset();
        database.reset(new ModuleDatabase);
        return database->isOpen();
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

    // Every column of a table, row by row in id order, as one text.
    static QString tableText(const QString &table)
    {
        QStringList rows;
        QSqlQuery query;
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)))
            return QString();
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).toString());
            rows.append(values.join(QLatin1Char('|')));
        }
        return rows.join(QLatin1Char('\n'));
    }

private:
    // The upgraded template of this test program.
    static QString upgradedFile()
    {
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("upgraded.db"));
        if (QFile::exists(path))
            return path;
        {
            TestDatabase copy(TemplateDatabase::builtFile());
            Compatibility().upgrade();
            QFile::copy(copy.path(), path);
        }
        return path;
    }
};
