/*
 * Keeps the damaged tables of each file in one map under a mutex, and turns reads of them into
 * recorded failures. Reads copies the names for the connection's main file and takes its
 * authorizer; while SQLite prepares a statement, authorize() records SQLITE_CORRUPT on that thread
 * yet lets the statement through.
 */
#include "DamagedTables.h"

#include "DatabaseErrors.h"
#include "Logging.h"

#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <mutex>

namespace {

std::mutex keptMutex;
// The damaged tables of each file, by the file's canonical path.
QHash<QString, QStringList> &kept()
{
    static QHash<QString, QStringList> tables;
    return tables;
}

} // namespace

QString DamagedTables::key(const QString &path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // The canonical path is empty for a file that does not exist; otherwise links to one file
    // share its key.
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

void DamagedTables::set(const QString &path, const QStringList &tables)
{
    const std::lock_guard<std::mutex> lock(keptMutex);
    if (tables.isEmpty())
        kept().remove(key(path));
    else
        kept().insert(key(path), tables);
}

QStringList DamagedTables::of(const QString &path)
{
    const std::lock_guard<std::mutex> lock(keptMutex);
    return kept().value(key(path));
}

DamagedTables::Reads::Reads(sqlite3 *handle)
{
    if (!handle)
        return;
    const char *file = sqlite3_db_filename(handle, "main");
    // An in-memory or temporary database has no file name.
    if (!file || !*file)
        return;
    for (const QString &table : DamagedTables::of(QString::fromUtf8(file)))
        m_tables.insert(table.toStdString());
    if (m_tables.empty())
        return;
    // Set only here, so the destructor clears no authorizer this object did not set.
    m_handle = handle;
    sqlite3_set_authorizer(m_handle, &Reads::authorize, this);
}

DamagedTables::Reads::~Reads()
{
    if (m_handle)
        sqlite3_set_authorizer(m_handle, nullptr, nullptr);
}

int DamagedTables::Reads::authorize(void *context, int action, const char *table, const char *,
                                    const char *database, const char *)
{
    auto *reads = static_cast<Reads *>(context);
    // A temporary or attached table of the same name passes.
    if (action != SQLITE_READ || !table || !database || qstrcmp(database, "main") != 0
        || reads->m_tables.count(table) == 0)
        return SQLITE_OK;
    const QString text = QStringLiteral("table %1 lies on pages the check found damaged")
                                 .arg(QString::fromUtf8(table));
    if (reads->m_told.insert(table).second)
        qCDebug(lcHelper).noquote() << "database failure" << text;
    // Recorded at each such read, though logged once, so a later Watch still notes it.
    DatabaseErrors::record(SQLITE_CORRUPT, text);
    return SQLITE_OK;
}
