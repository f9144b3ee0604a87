/*
 * Owns the default connection over a file in a temporary folder. The static helpers for running
 * and reading name no connection, so they work on that default one and need a living, opened
 * object. The helper for another file uses a separate named connection and leaves the default one
 * alone.
 */
#include "TestDatabase.h"

#include "DecimalSums.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

TestDatabase::TestDatabase()
{
    open();
}

TestDatabase::TestDatabase(const QString &copyOf)
{
    // The copy takes over the source's permissions, so a read-only source would give a file that
    // can't be written. If either step fails no connection is added and isOpen() stays false.
    if (QFile::copy(copyOf, path())
        && QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner))
        open();
}

TestDatabase::~TestDatabase()
{
    {
        // The false keeps Qt from opening the connection just to close it. The file is closed
        // here, before the member folder is deleted.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

QString TestDatabase::path() const
{
    return m_dir.filePath(QStringLiteral("test.db"));
}

void TestDatabase::open()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path());
    m_open = db.open();
    // As the program opens a user's database (OpenedDatabase).
    if (m_open)
        DecimalSums::install(db);
}

bool TestDatabase::run(const QStringList &statements)
{
    // Statements that ran before a failing one keep their effect, as no transaction is begun here.
    for (const QString &statement : statements) {
        QSqlQuery query;
        if (!query.exec(statement)) {
            qWarning() << statement << query.lastError().text();
            return false;
        }
    }
    return true;
}

QVariant TestDatabase::scalar(const QString &statement)
{
    QSqlQuery query;
    if (query.exec(statement) && query.next())
        return query.value(0);
    return QVariant();
}

QStringList TestDatabase::rows(const QString &statement)
{
    QStringList result;
    QSqlQuery query;
    if (!query.exec(statement))
        return QStringList(QStringLiteral("error: ") + query.lastError().text());
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).toString());
        // A NULL becomes an empty field: the values 1, NULL, 2 give "1||2".
        result.append(fields.join(QLatin1Char('|')));
    }
    return result;
}

QVariant TestDatabase::onFile(const QString &path, const QStringList &statements)
{
    const QString name = QStringLiteral("testdatabase_file");
    QVariant value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            for (const QString &statement : statements) {
                if (!query.exec(statement))
                    qWarning() << statement << query.lastError().text();
            }
            // The query is reused, so only the last statement's result can be read here; one that
            // returns no rows leaves the value invalid.
            if (query.isSelect() && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}
