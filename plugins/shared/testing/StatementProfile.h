#pragma once

#include "ConnectionHook.h"

#include <QHash>
#include <QString>

#include <memory>

// The statements a document runs on the connection, seen through SQLite's
// profile hook while the profile is attached: how many ran, the time with
// one of them running (a statement started while another runs counts
// inside the outer one, not twice), the statement run most often and the
// statements that took longest in all. A
// count that grows with the records, or a time that grows faster than
// them, names the statement to look at.
class StatementProfile
{
public:
    explicit StatementProfile(const QSqlDatabase &database);
    StatementProfile(const StatementProfile &) = delete;
    StatementProfile &operator=(const StatementProfile &) = delete;

    // Forgets what ran so far.
    void restart();

    int statements() const { return m_counts->statements; }
    double seconds() const { return double(m_counts->nanoseconds) / 1e9; }
    // "N× text" of the statement run most often (its first 90 characters).
    QString mostRun() const;
    // "1.234 s 3× text" of the statement that took longest in all, its
    // runs added up (its first 90 characters).
    QString slowest() const;
    // The `count` statements that took longest, one a line, each whole:
    // "seconds<tab>runs<tab>text".
    QString slowestWhole(int count) const;

private:
    // What the hook counts in: it lives as long as the hook is on the
    // connection (ConnectionHook).
    struct Counts
    {
        int statements = 0;
        qint64 nanoseconds = 0;
        // Running statements, and whether each started with no other running.
        QHash<void *, bool> running;
        QHash<QString, int> runs;
        // The time of each statement's runs, as counted, by its text.
        QHash<QString, qint64> times;
        QHash<void *, QString> texts;
    };

    static int traced(unsigned type, void *context, void *statement, void *detail);

    std::shared_ptr<Counts> m_counts;
    ConnectionHook m_hook;
};
