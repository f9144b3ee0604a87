#pragma once

#include <QString>

#include <functional>

struct sqlite3;

// Tells the callback every statement the default connection finishes, in
// order, as SQLite's trace of finished statements reports them (the text as
// prepared, before its values are bound), while it lives: what a save ran,
// and a moment to stop the process between two statements of it.
class FinishedStatements
{
public:
    using Callback = std::function<void(const QString &statement)>;

    explicit FinishedStatements(const Callback &callback);
    ~FinishedStatements();
    FinishedStatements(const FinishedStatements &) = delete;
    FinishedStatements &operator=(const FinishedStatements &) = delete;

    bool isWatching() const { return m_handle != nullptr; }

private:
    static int traced(unsigned, void *context, void *statement, void *);

    sqlite3 *m_handle = nullptr;
    Callback m_callback;
};
