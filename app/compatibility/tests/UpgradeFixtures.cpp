/*
 * Prepares databases for the upgrade tests on the default connection. `useTemplate` comes first:
 * it rebuilds the data directory and opens a fresh copy of the template database.
 * `makeOldestVersion` then takes tables, columns and rows back to an older state and plants
 * awkward values, and `addRegisterRecords` adds bulk rows. All of them report failure by returning
 * false, and a half-changed database is not restored.
 */
#include "UpgradeFixtures.h"

#include "DataDirectory.h"
#include "Session.h"
#include "Settings.h"
#include "TemplateDatabase.h"
#include "UserSettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool UpgradeFixtures::run(const QString &sql)
{
    QSqlQuery query;
    if (query.exec(sql))
        return true;
    qWarning() << query.lastError().text() << sql;
    return false;
}

bool UpgradeFixtures::useTemplate(const QString &data)
{
    const QString connection = QLatin1String(QSqlDatabase::defaultConnection);
    // Closed before the directory is removed, since some platforms refuse to delete a file that is
    // still open; `false` keeps the lookup from opening the connection.
    QSqlDatabase::database(connection, false).close();
    QDir(data).removeRecursively();
    if (!DataDirectory::prepare(data))
        return false;
    Settings().remove(QString());
    const UserSettings user(QStringLiteral("user_1"));
    user.setDatabase(QStringLiteral("databases/user_1.db"));
    Session::instance().setUser(user.userKey());
    if (!QFile::copy(TemplateDatabase::resourcePath(), user.database()))
        return false;
    // A file copied out of a Qt resource is read-only, and the tests need to write to it.
    QFile::setPermissions(user.database(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // An existing connection is reused, because adding one under the same name would replace it
    // and invalidate queries still bound to it.
    QSqlDatabase db = QSqlDatabase::contains(connection)
            ? QSqlDatabase::database(connection, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(user.database());
    return db.open();
}

// The order matters: `limits` and `limit_wastes` are dropped before they are created again in a
// smaller form and filled. The flags and targets include true, false, NULL, blank and unexpected
// values. The first failing statement ends the run.
bool UpgradeFixtures::makeOldestVersion()
{
    for (const char *statement : {
             "DROP TABLE details",
             "DROP TABLE trash",
             "DROP TABLE limit_wastes", "DROP TABLE limit_regions", "DROP TABLE limit_places",
             "DROP TABLE limit_owners", "DROP TABLE limit_neutralization_methods",
             "DROP TABLE limit_dumping_grounds", "DROP TABLE limits",
             "CREATE TABLE limits (id INTEGER PRIMARY KEY, name TEXT)",
             "CREATE TABLE limit_wastes (id INTEGER PRIMARY KEY, limit_id INTEGER, waste_id INTEGER)",
             "INSERT INTO limits VALUES (1, 'stary limit')",
             "INSERT INTO limit_wastes VALUES (1, 1, 1)",
             "ALTER TABLE users DROP COLUMN prtrPostalCode",
             "ALTER TABLE users DROP COLUMN prtrPostal",
             "ALTER TABLE industrial_wastes DROP COLUMN agglomeration",
             "ALTER TABLE owners DROP COLUMN invalidClean",
             "DELETE FROM waste_prices WHERE year=2012",
             "UPDATE wastes SET dangerous='false', water='true', nonselective='false' WHERE code='010101'",
             "UPDATE wastes SET dangerous='true', water='false', nonselective='true' WHERE code='010304'",
             "INSERT INTO industrial_wastes(template) VALUES ('true')",
             "INSERT INTO industrial_wastes(template) VALUES ('false')",
             "INSERT INTO industrial_wastes(template) VALUES (NULL)",
             "INSERT INTO industrial_wastes(template) VALUES (999)",
             "INSERT INTO industrial_wastes(template) VALUES (0)",
             "INSERT INTO packaging_wastes(id) VALUES (1)",
             "INSERT INTO packaging_wastes(id) VALUES (2)",
             "INSERT INTO sewages(target) VALUES ('')",
             "INSERT INTO sewages(target) VALUES (' ')",
             "INSERT INTO sewages(target) VALUES (NULL)",
             "INSERT INTO sewages(target) VALUES ('3')",
             "INSERT INTO sewages(target) VALUES ('2. Do reukltywacji')",
             "INSERT INTO sewages(target) VALUES ('0')"}) {
        if (!run(QString::fromUtf8(statement)))
            return false;
    }
    return true;
}

bool UpgradeFixtures::addRegisterRecords(int count)
{
    // One transaction spares a separate commit for each row.
    QSqlDatabase::database().transaction();
    QSqlQuery insert;
    insert.prepare(QStringLiteral("INSERT INTO industrial_wastes(waste_id, template) VALUES(?, ?)"));
    const QVariant flags[] = {QStringLiteral("true"), QStringLiteral("false"), QVariant(), 0};
    bool ok = true;
    for (int n = 0; n < count && ok; ++n) {
        // Waste ids run from 1 to 919 and start again: n = 918 gives 919, n = 919 gives 1.
        insert.addBindValue(n % 919 + 1);
        insert.addBindValue(flags[n % 4]);
        ok = insert.exec();
    }
    // The commit runs even after a failed insert, so earlier rows stay, but the result is then
    // false.
    return QSqlDatabase::database().commit() && ok;
}
