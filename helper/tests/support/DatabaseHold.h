#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Another program holding a database, as an export copying it does: an
// exclusive transaction of a connection of its own, in a thread of its own,
// for a given time or until it is released. The constructor returns once the
// hold has begun (or failed); the destructor waits for its end.
class DatabaseHold
{
public:
    DatabaseHold(const QString &path, int milliseconds);
    ~DatabaseHold();
    DatabaseHold(const DatabaseHold &) = delete;
    DatabaseHold &operator=(const DatabaseHold &) = delete;

    // Whether the database was held.
    bool held() const { return m_held; }
    // Waits until the hold ends.
    void wait();
    // Ends the hold now, as the other program does when it is done.
    void release();

private:
    std::atomic<bool> m_begun{ false };
    std::atomic<bool> m_held{ false };
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    std::thread m_thread;
};
