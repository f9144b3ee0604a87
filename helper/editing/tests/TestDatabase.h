#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// A fresh SQLite file as the default connection while it lives, filled by the
// statements given to run().
class TestDatabase
{
public:
    TestDatabase()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(m_dir.filePath(QStringLiteral("test.db")));
        m_open = db.open();
    }
    ~TestDatabase()
    {
        {
            QSqlDatabase db = QSqlDatabase::database();
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }
    Q_DISABLE_COPY(TestDatabase)

    bool isOpen() const { return m_open; }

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
    bool m_open = false;
};
