#pragma once

#include "helper_global.h"

class QSqlDatabase;
class QSqlDriver;
struct sqlite3;

// The SQLite connection under a Qt driver, for what Qt's SQL classes do not
// offer (busy and progress handlers, functions of our own). Null when the
// driver is not SQLite's or its connection is not open.
class HELPER_EXPORT SqliteHandle
{
public:
    static sqlite3 *of(const QSqlDriver *driver);
    static sqlite3 *of(const QSqlDatabase &database);
    // Whether the connection knows the SQL function the call names
    // ("fold(NULL)"): the call is prepared, never run. A function missing is
    // an answer, not a failure: nothing is logged nor counted as one.
    static bool hasFunction(sqlite3 *connection, const char *call);
};
