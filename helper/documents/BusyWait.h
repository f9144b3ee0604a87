#pragma once

#include "helper_global.h"

#include <atomic>

struct sqlite3;

// While it lives, the statements of a connection wait for a lock another
// program holds on the database at most as long as the connection's busy
// timeout in all, however many of them meet it (not once per statement),
// and not at all once the flag (when given) is set; a lock given up on is
// counted as a failure of the thread that waited (DatabaseErrors), which
// SQLite does not log itself. A list's count that holds the file is stopped
// (DatabaseWrites). The connection's own handling is back afterwards.
// Made and destroyed on the thread that runs the connection's statements.
class HELPER_EXPORT BusyWait
{
public:
    explicit BusyWait(sqlite3 *handle, const std::atomic<bool> *stop = nullptr);
    ~BusyWait();
    BusyWait(const BusyWait &) = delete;
    BusyWait &operator=(const BusyWait &) = delete;

private:
    static int waitOrGiveUp(void *context, int attempts);

    sqlite3 *m_handle;
    const std::atomic<bool> *m_stop;
    // The connection's busy timeout and the time waited so far, in ms.
    int m_budget = 0;
    int m_waited = 0;
};
