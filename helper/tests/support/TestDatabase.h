#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// An SQLite file of its own as the default connection while it lives: a
// fresh empty one, or a private copy of a given database file.
class TestDatabase
{
public:
    // A fresh, empty database.
    TestDatabase();
    // A private, writable copy of the database file.
    explicit TestDatabase(const QString &copyOf);
    ~TestDatabase();
    Q_DISABLE_COPY(TestDatabase)

    // True when the database is open.
    bool isOpen() const { return m_open; }
    // The path of the database file.
    QString path() const;

    // Runs each statement; false (with a warning naming it) at the first failure.
    static bool run(const QStringList &statements);
    // The first value of the first row of a query, or an invalid value.
    static QVariant scalar(const QString &statement);
    // The rows of a query, each as its columns joined by "|"; the one row
    // "error: <message>" when the query failed.
    static QStringList rows(const QString &statement);
    // Runs each statement on a connection of its own to the database file
    // (a warning names a failing one) and returns the first value of the
    // last one's first row, or an invalid value.
    static QVariant onFile(const QString &path, const QStringList &statements);

private:
    void open();

    QTemporaryDir m_dir;
    bool m_open = false;
};
