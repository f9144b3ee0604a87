#pragma once

#include "ConnectionHook.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Watches the statements of the user's database connection: those run on
// the window's thread are counted; each one run on any other thread (a
// document made, a list read beside the window) waits until the gate is
// opened or its work is stopped (ConnectionRunner::stopped), as a statement
// that takes long does until SQLite's progress handler stops it.
//
// The watch is the connection's trace, called inside a statement's step on
// the thread that runs it. A gate let go of while a statement beside the
// window is inside its step (held, or just let go) opens and leaves the
// trace on the connection until the connection is back on the window's
// thread (ConnectionHook): the call under way goes on with what it uses.
class StatementGate
{
public:
    StatementGate();
    ~StatementGate();
    Q_DISABLE_COPY(StatementGate)

    bool isWatching() const { return m_hook.isOn(); }
    // Lets every statement go, now and from now on.
    void open();
    int onWindow() const { return m_state->onWindow; }
    int beside() const { return m_state->beside; }
    // A statement beside the window waited for the gate; how many did.
    bool waited() const { return m_state->held > 0; }
    int held() const { return m_state->held; }
    // A statement waits at the gate now.
    bool isHolding() const { return m_state->holding > 0; }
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
    // A statement waiting at the gate: when it came, and its text as the
    // trace gives it (without its values).
    struct Waiting
    {
        int came;
        std::string sql;
    };
    // What the trace's calls use: it lives as long as the trace is on the
    // connection, which may be longer than the gate.
    struct State
    {
        // The thread that makes the gate: the window's.
        QThread *window = QThread::currentThread();
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        // Under the mutex: the statements come so far, those waiting now.
        int came = 0;
        std::vector<Waiting> waiting;
        std::atomic<int> onWindow{0};
        std::atomic<int> beside{0};
        std::atomic<int> held{0};
        std::atomic<int> holding{0};
    };

    static int traced(unsigned, void *context, void *, void *sql);

    std::shared_ptr<State> m_state;
    ConnectionHook m_hook;
};
