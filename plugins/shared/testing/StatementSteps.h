#pragma once

#include <QtGlobal>

struct sqlite3;

// The steps of SQLite's virtual machine on the default connection while
// the counter lives, over every statement run meanwhile: what a statement
// reads, counted the same on every machine. A count that grows with the
// records names a statement that reads them all.
class StatementSteps
{
public:
    StatementSteps();
    ~StatementSteps();
    StatementSteps(const StatementSteps &) = delete;
    StatementSteps &operator=(const StatementSteps &) = delete;

    // -1 without an SQLite connection.
    qint64 count() const { return m_handle ? m_steps : -1; }

private:
    static int stepped(void *counter);

    sqlite3 *m_handle = nullptr;
    qint64 m_steps = 0;
};
