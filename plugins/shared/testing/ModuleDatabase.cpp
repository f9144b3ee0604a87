/*
 * Gives each fixture a fresh database without repeating the upgrade. The first construction
 * upgrades a copy of the template and keeps the result in a temporary folder for the life of the
 * program; later ones start from that file. Small readers return query results for comparison.
 */
#include "ModuleDatabase.h"

#include "OpenedDatabase.h"
#include "TemplateDatabase.h"
#include "compatibility/Compatibility.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

ModuleDatabase::ModuleDatabase()
    : TestDatabase(upgradedFile())
{
}

bool ModuleDatabase::renew(QScopedPointer<ModuleDatabase> &database)
{
    // The old database goes first: resetting straight to a new one would construct it while the
    // old still held the default connection.
    database.reset();
    database.reset(new ModuleDatabase);
    return database->isOpen();
}

QVariantList ModuleDatabase::column(const QString &statement)
{
    QVariantList values;
    QSqlQuery query;
    if (query.exec(statement)) {
        while (query.next())
            values.append(query.value(0));
    }
    return values;
}

QString ModuleDatabase::tableText(const QString &table)
{
    return rows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)).join(QLatin1Char('\n'));
}

QString ModuleDatabase::upgradedFile()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("upgraded.db"));
    if (QFile::exists(path))
        return path;
    {
        TestDatabase copy(TemplateDatabase::builtFile());
        Compatibility().upgrade();
        // As a user's database is when the program opens it.
        OpenedDatabase::prepare(QSqlDatabase::database());
        QFile::copy(copy.path(), path);
    }
    return path;
}
