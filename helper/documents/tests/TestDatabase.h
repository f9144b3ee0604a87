#pragma once

#include <QStringList>
#include <QTemporaryDir>

// A fresh SQLite file as the default connection while it lives, with the
// few tables a test writes into it.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();

    // Runs each statement; false at the first that fails.
    bool run(const QStringList &statements);

private:
    Q_DISABLE_COPY(TestDatabase)
    QTemporaryDir m_folder;
};
