#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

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

private:
    static int traced(unsigned, void *context, void *, void *);

    QThread *m_window;
    sqlite3 *m_handle = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    std::atomic<int> m_onWindow{0};
    std::atomic<int> m_beside{0};
    std::atomic<int> m_held{0};
    std::atomic<int> m_holding{0};
};
