/*
 * Gives a test an SQLite file in a temporary folder as the default connection, which a QSqlQuery
 * made without a connection uses.
 */
#include "TestDatabase.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

TestDatabase::TestDatabase()
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(m_folder.filePath(QStringLiteral("fixture.db")));
    database.open();
}

TestDatabase::~TestDatabase()
{
    {
        // The handle lives in a block of its own because removeDatabase warns of a connection
        // still in use while a copy exists.
        QSqlDatabase database = QSqlDatabase::database();
        database.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

bool TestDatabase::run(const QStringList &statements)
{
    for (const QString &statement : statements) {
        QSqlQuery query;
        if (!query.exec(statement)) {
            qWarning() << "fixture statement failed:" << query.lastError().text() << statement;
            return false;
        }
    }
    return true;
}
