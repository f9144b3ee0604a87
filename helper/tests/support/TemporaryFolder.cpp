#include "TemporaryFolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// SQLite reads the variables once per process; its own setting, checked on
// every temporary file, goes first.
bool pointSqliteTo(const QString &path)
{
    const QString connection = QStringLiteral("temporary-folder");
    bool set = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QStringLiteral(":memory:"));
        if (database.open()) {
            QSqlQuery query(database);
            // A folder name is no user text; quotes doubled all the same.
            QString quoted = path;
            quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
            set = query.exec(QStringLiteral("PRAGMA temp_store_directory = '%1'").arg(quoted));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return set;
}

} // namespace

TemporaryFolder::TemporaryFolder(const QString &path)
    : m_before(qgetenv("TMPDIR"))
{
    qputenv("TMPDIR", path.toLocal8Bit());
    m_moved = pointSqliteTo(path);
}

TemporaryFolder::~TemporaryFolder()
{
    qputenv("TMPDIR", m_before);
    pointSqliteTo(QString());
}
