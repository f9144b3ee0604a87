#pragma once

#include "helper_global.h"

#include <QString>

#include <functional>

class QSqlQuery;

// Running statements on the default connection and writing their failures
// to the debug log.
class HELPER_EXPORT Sql
{
public:
    // Executes a prepared query with its bound values; on failure writes the
    // driver's error text and the statement, each in double quotes.
    static bool exec(QSqlQuery &query);
    // Executes a statement; on failure logs as above.
    static bool exec(QSqlQuery &query, const QString &statement);
    // Writes the failure of a query to the debug log.
    static void logFailure(const QSqlQuery &query);
    // Why the last failure these functions wrote to the debug log failed,
    // in Polish (DatabaseErrors::sentence), for telling the user why a
    // change was not written; empty when none was written since the last
    // transaction() began.
    static QString lastError();
    // A string literal for SQL: the text in single quotes with apostrophes
    // doubled. Only for APIs that take a raw filter string; bind values
    // everywhere else.
    static QString quote(const QString &text);
    // Runs the statements of one change as a whole on the default
    // connection: commits and returns true when they report success, else
    // rolls back all they did and returns false. A transaction that cannot
    // begin or commit is logged like a failed statement.
    static bool transaction(const std::function<bool()> &statements);
};
