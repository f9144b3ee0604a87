#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

// Watches the statements of the user's database connection: those run on
// the window's thread are counted; each one run on any other thread (a
// document made, a list read beside the window) waits until the gate is
// opened or its work is stopped (ConnectionRunner::stopped), as a statement
// that takes long does until SQLite's progress handler stops it.
class StatementGate
{
public:
    StatementGate();
    ~StatementGate();
    Q_DISABLE_COPY(StatementGate)

    bool isWatching() const { return m_handle != nullptr; }
    // Lets every statement go, now and from now on.
    void open();
    int onWindow() const { return m_onWindow; }
    int beside() const { return m_beside; }
    // A statement beside the window waited for the gate; how many did.
    bool waited() const { return m_held > 0; }
    int held() const { return m_held; }
    // A statement waits at the gate now.
    bool isHolding() const { return m_holding > 0; }
    // How many statements have come to the gate so far, held or let go.
    // What the window's thread did before the call (a key typed, which
    // stops the reading of the text before it) is seen by a statement that
    // comes later, at its check of its work's stop: a stopped one is let go.
    int mark() const;
    // A statement whose text holds these words came to the gate after the
    // mark and waits there now: the reading asked for after it (a search's
    // whole text), not one asked before it and stopped meanwhile, which may
    // still wait there until its thread sees the stop. Only the text given
    // to the trace is looked at, never the statement's values.
    bool isHoldingSince(int mark, const char *words) const;

private:
    static int traced(unsigned, void *context, void *, void *sql);

    // A statement waiting at the gate: when it came, and its text as the
    // trace gives it (without its values).
    struct Waiting
    {
        int came;
        std::string sql;
    };

    QThread *m_window;
    sqlite3 *m_handle = nullptr;
    mutable std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    // Under the mutex: the statements come so far, those waiting now.
    int m_came = 0;
    std::vector<Waiting> m_waiting;
    std::atomic<int> m_onWindow{0};
    std::atomic<int> m_beside{0};
    std::atomic<int> m_held{0};
    std::atomic<int> m_holding{0};
};
