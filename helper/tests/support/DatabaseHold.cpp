/*
 * Holds an exclusive SQLite transaction on a separate thread until a timeout or release(), with
 * the constructor spinning on m_begun and wait() joining the thread.
 */
#include "DatabaseHold.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

DatabaseHold::DatabaseHold(const QString &path, int milliseconds)
{
    const QString connection = QStringLiteral("hold-%1").arg(quintptr(this));
    m_thread = std::thread([this, path, milliseconds, connection] {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            other.setDatabaseName(path);
            if (other.open()) {
                QSqlQuery lock(other);
                // Stored before m_begun, so held() is settled once the constructor returns.
                m_held = lock.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                m_begun = true;
                {
                    std::unique_lock<std::mutex> released(m_mutex);
                    // The predicate keeps a release() that comes before this wait from being lost.
                    m_released.wait_for(released, std::chrono::milliseconds(milliseconds),
                                        [this] { return m_release; });
                }
                lock.exec(QStringLiteral("ROLLBACK"));
                other.close();
            }
            // Set here too for a failed open, which would otherwise leave the constructor looping.
            m_begun = true;
        }
        // The query and connection objects must be gone before the removal, hence the inner scope.
        QSqlDatabase::removeDatabase(connection);
    });
    while (!m_begun)
        QThread::msleep(1);
}

DatabaseHold::~DatabaseHold()
{
    wait();
}

void DatabaseHold::release()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_release = true;
    }
    m_released.notify_all();
    wait();
}

void DatabaseHold::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
