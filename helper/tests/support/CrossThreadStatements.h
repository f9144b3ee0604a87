#pragma once

#include "ConnectionHook.h"

#include <atomic>
#include <memory>

class QSqlDriver;

// Counts the statements run on the default connection by a thread that does
// not own it (a statement run across threads) while it lives.
class CrossThreadStatements
{
public:
    CrossThreadStatements();
    CrossThreadStatements(const CrossThreadStatements &) = delete;
    CrossThreadStatements &operator=(const CrossThreadStatements &) = delete;

    bool isWatching() const { return m_hook.isOn(); }
    int count() const { return m_counts->across.load(); }

private:
    // What the trace counts in, shared with it (ConnectionHook).
    struct Counts
    {
        explicit Counts(const QSqlDriver *driver) : driver(driver) {}
        const QSqlDriver *const driver;
        std::atomic<int> across{0};
    };

    static int traced(unsigned, void *context, void *, void *);

    std::shared_ptr<Counts> m_counts;
    ConnectionHook m_hook;
};
