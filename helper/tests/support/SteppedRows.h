#pragma once

#include "ConnectionHook.h"

#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3_stmt;

// The rows each statement stepped on the default connection on a thread of
// work (not the window's) while it lives, the most of any one run of a
// statement: a statement read through Sql::next stops at the row made to
// fail.
class SteppedRows
{
public:
    SteppedRows();
    SteppedRows(const SteppedRows &) = delete;
    SteppedRows &operator=(const SteppedRows &) = delete;

    bool isWatching() const { return m_hook.isOn(); }
    // The statements that stepped more rows than the given number, each
    // with the most it stepped; not the work's own reading of the
    // connection's settings (PRAGMA).
    QStringList over(int rows) const;

private:
    // Enough of a statement's text to find it in the code.
    static constexpr int StatementShown = 160;

    // What the trace counts in, shared with it (ConnectionHook).
    struct Counts
    {
        std::mutex mutex;
        std::map<sqlite3_stmt *, int> running;
        std::map<std::string, int> most;
    };

    static int traced(unsigned type, void *context, void *statement, void *);

    std::shared_ptr<Counts> m_counts;
    ConnectionHook m_hook;
};
