#include "DatabaseCheck.h"

#include "Logging.h"
#include "QuickCheck.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>

#include <sqlite3.h>

DatabaseCheck::DatabaseCheck(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
}

DatabaseCheck::~DatabaseCheck()
{
    if (m_thread)
        m_thread->wait();
}

void DatabaseCheck::start()
{
    if (m_thread)
        return;
    // A connection belongs to the thread that made it: the check makes,
    // uses and removes its own, under a name no other check shares.
    const QString name = QStringLiteral("databasecheck_%1").arg(quintptr(this));
    m_thread.reset(QThread::create([this, name] {
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            database.setDatabaseName(m_path);
            int failure = 0;
            m_problems = database.open() ? QuickCheck::problems(database, &failure)
                                         : database.lastError().text();
            database.close();
            // Held by another program all the while, the file was not read:
            // that says nothing of damage.
            if (failure == SQLITE_BUSY || failure == SQLITE_LOCKED) {
                qCDebug(lcHelper).noquote() << "database not checked, held by another program:" << m_path;
                m_held = true;
                m_problems.clear();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }));
    connect(m_thread.get(), &QThread::finished, this, [this] {
        m_finished = true;
        emit finished(m_problems);
    });
    m_thread->start(QThread::LowPriority);
}
