#include "DatabaseErrors.h"

#include "Logging.h"

#include <sqlite3.h>

namespace {

thread_local quint64 readFailures = 0;
thread_local QString lastReadFailure;

// SQLite's log: every error it meets, with its code and its own text, in the
// thread that met it.
void logged(void *, int code, const char *text)
{
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
        ++readFailures;
        lastReadFailure = QString::fromUtf8(text);
        qCDebug(lcHelper).noquote() << "database read failure" << code << lastReadFailure;
        break;
    default:
        break;
    }
}

} // namespace

bool DatabaseErrors::install()
{
    const int result = sqlite3_config(SQLITE_CONFIG_LOG, &logged, nullptr);
    if (result != SQLITE_OK)
        qCDebug(lcHelper) << "SQLite log not taken" << result;
    return result == SQLITE_OK;
}

quint64 DatabaseErrors::count()
{
    return readFailures;
}

QString DatabaseErrors::lastText()
{
    return lastReadFailure;
}
