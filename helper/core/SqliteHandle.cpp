/*
 * Reaches through a Qt SQL driver to the raw SQLite connection, and probes that connection for an
 * SQL function by compiling a call to it.
 */
#include "SqliteHandle.h"

#include "DatabaseErrors.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

sqlite3 *SqliteHandle::of(const QSqlDriver *driver)
{
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    // The type name must match exactly before the cast below, since constData() is untyped and
    // another driver's handle would be misread.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

sqlite3 *SqliteHandle::of(const QSqlDatabase &database)
{
    return of(database.driver());
}

bool SqliteHandle::hasFunction(sqlite3 *connection, const char *call)
{
    const QByteArray statement = QByteArray("SELECT ") + call;
    const DatabaseErrors::Expected expected;
    sqlite3_stmt *probe = nullptr;
    const bool present = sqlite3_prepare_v2(connection, statement.constData(), -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return present;
}
