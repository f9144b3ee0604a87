#pragma once

#include "helper_global.h"

#include <QList>
#include <QString>

#include <functional>

class QSqlDriver;
class QSqlQuery;

// Running statements on the default connection and writing their failures
// to the debug log. Every failure is counted on the thread that met it
// (DatabaseErrors), so work that ran statements through here can tell
// afterwards that one failed. A connection is used by the thread that owns
// its driver only (while the window's thread lends the default one, the
// borrower: ConnectionRunner): a statement run from another thread is refused, counted
// (threadViolations) and logged, and ends the process where the check is
// made fatal (the tests).
class HELPER_EXPORT Sql
{
public:
    // Executes a prepared query with its bound values; on failure writes the
    // driver's error text and the statement, each in double quotes.
    static bool exec(QSqlQuery &query);
    // Executes a statement; on failure logs as above.
    static bool exec(QSqlQuery &query, const QString &statement);
    // Moves an executed query to its next row: the one way the program reads
    // the rows of a statement. True on a row; false once the rows are done
    // or the read stopped on a failure (a damaged page, a full disk, an
    // interrupt), which is then logged and counted as a failed statement is:
    // a read cut short is never taken for the end of the rows.
    //     while (Sql::next(query)) { ... }
    static bool next(QSqlQuery &query);
    // Once next() returned false: true when the rows were all read, false
    // when the query did not run or its read stopped on a failure (next()
    // has logged and counted it; lastError() tells why, DatabaseErrors its
    // code and text). Work that must not stand on part of the rows asks it:
    //     while (Sql::next(query)) { ... }
    //     if (!Sql::readToEnd(query)) return false;
    // and a look-up tells "no such row" from "could not be read":
    //     if (!Sql::next(query)) return Sql::readToEnd(query) ? none : failed;
    static bool readToEnd(const QSqlQuery &query);
    // For the tests: from now on, in every thread, next() fails when asked
    // for row `row` (0 the first) of any statement, as a read that stopped
    // there on a damaged page would; -1 for none.
    static void setFailingRow(int row);
    // The reads next() has made fail so far (setFailingRow), in every thread.
    static int injectedFailures();
    // Writes the failure of a query to the debug log and counts it.
    static void logFailure(const QSqlQuery &query);
    // Why the last failure these functions wrote to the debug log on this
    // thread failed, in Polish (DatabaseErrors::sentence), for telling the
    // user why a change was not written; empty when none was written since the last
    // transaction() began.
    static QString lastError();
    // Whether the calling thread owns the connection of the driver (one
    // that is not open runs nothing, and is nobody's). When not, the
    // violation is counted and logged with what was to be done.
    static bool ownedHere(const QSqlDriver *driver, const QString &what);
    // True when the statement is refused because another thread owns the
    // driver's connection; the refusal is then this thread's last failure,
    // counted and given its Polish reason (lastError).
    static bool refused(const QSqlDriver *driver, const QString &statement);
    // The statements refused so far because another thread owned their
    // connection, in every thread.
    static int threadViolations();
    // A violation ends the process at once (qFatal), for the tests.
    static void setThreadViolationsFatal(bool fatal);
    // A string literal for SQL: the text in single quotes with apostrophes
    // doubled. Only for APIs that take a raw filter string; bind values
    // everywhere else.
    static QString quote(const QString &text);
    // Ids as a statement lists them, "3,17,42", for an "IN (…)": ids are
    // numbers, so they are written into the statement.
    static QString idList(const QList<int> &ids);
    static QString idList(const QList<qint64> &ids);
    // Runs the statements of one change as a whole on the default
    // connection: commits and returns true when they report success, else
    // rolls back all they did and returns false. A transaction that cannot
    // begin or commit is logged like a failed statement.
    static bool transaction(const std::function<bool()> &statements);
};
