#pragma once

#include "ConnectionHook.h"

#include <QString>

#include <functional>
#include <memory>

// Tells the callback every statement the default connection finishes, in
// order, as SQLite's trace of finished statements reports them (the text as
// prepared, before its values are bound), while it lives: what a save ran,
// and a moment to stop the process between two statements of it. A
// statement beside the window still running as it is let go of may still
// call the callback (ConnectionHook).
class FinishedStatements
{
public:
    using Callback = std::function<void(const QString &statement)>;

    explicit FinishedStatements(const Callback &callback);
    FinishedStatements(const FinishedStatements &) = delete;
    FinishedStatements &operator=(const FinishedStatements &) = delete;

    bool isWatching() const { return m_hook.isOn(); }

private:
    static int traced(unsigned, void *context, void *statement, void *);

    ConnectionHook m_hook;
};
