#include "Sql.h"

#include "DatabaseErrors.h"
#include "Logging.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <atomic>

namespace {

// The driver's text of the last failure logged on this thread: the window's
// thread runs the editors' statements, a document's work its own.
QString &lastFailure()
{
    static thread_local QString text;
    return text;
}

std::atomic<int> violations{0};
#ifdef VESTRANO_TEST_SEAMS
std::atomic<bool> violationsFatal{false};
std::atomic<int> failingRow{-1};
std::atomic<int> injected{0};

// The read of the row the tests made fail (Sql::setFailingRow): ended as a
// failed read ends, the statement reading no further, and readToEnd()
// telling it from the end of the rows. False for any other read.
bool failedByTest(QSqlQuery &query)
{
    const int failing = failingRow.load();
    if (failing < 0 || !query.isActive() || !query.isSelect() || query.at() + 1 != failing)
        return false;
    ++injected;
    lastFailure() = DatabaseErrors::sentence(SQLITE_CORRUPT, QString());
    DatabaseErrors::record(SQLITE_CORRUPT, QStringLiteral("read made to fail at row %1").arg(failing));
    qCDebug(lcHelper).noquote() << "read made to fail at row" << failing
                                << QLatin1Char('"') + query.lastQuery() + QLatin1Char('"');
    query.finish();
    return true;
}
#endif

} // namespace

bool Sql::refused(const QSqlDriver *driver, const QString &statement)
{
    if (ownedHere(driver, statement))
        return false;
    lastFailure() = QCoreApplication::translate("Sql", "Połączenie z bazą danych należy do innego wątku programu.");
    DatabaseErrors::record(0, lastFailure());
    return true;
}

bool Sql::exec(QSqlQuery &query)
{
    if (refused(query.driver(), query.lastQuery()))
        return false;
    if (query.exec())
        return true;
    logFailure(query);
    return false;
}

bool Sql::exec(QSqlQuery &query, const QString &statement)
{
    if (refused(query.driver(), statement))
        return false;
    if (query.exec(statement))
        return true;
    logFailure(query);
    return false;
}

bool Sql::next(QSqlQuery &query)
{
#ifdef VESTRANO_TEST_SEAMS
    if (failedByTest(query))
        return false;
#endif
    if (query.next())
        return true;
    // A query that did not run has been told of at its execution.
    if (query.isActive() && query.lastError().isValid())
        logFailure(query);
    return false;
}

bool Sql::readToEnd(const QSqlQuery &query)
{
    return query.isActive() && !query.lastError().isValid();
}

#ifdef VESTRANO_TEST_SEAMS
void Sql::setFailingRow(int row)
{
    failingRow = row;
}

int Sql::injectedFailures()
{
    return injected.load();
}
#endif

bool Sql::ownedHere(const QSqlDriver *driver, const QString &what)
{
    // A connection that is not open runs nothing: its statements fail as such.
    if (!driver || !driver->isOpen() || driver->thread() == QThread::currentThread())
        return true;
    ++violations;
    const QByteArray text = "statement on a connection of another thread: \"" + what.toUtf8() + '"';
#ifdef VESTRANO_TEST_SEAMS
    if (violationsFatal.load())
        qFatal("%s", text.constData());
#endif
    qCCritical(lcHelper).noquote() << text;
    return false;
}

int Sql::threadViolations()
{
    return violations.load();
}

#ifdef VESTRANO_TEST_SEAMS
void Sql::setThreadViolationsFatal(bool fatal)
{
    violationsFatal = fatal;
}
#endif

void Sql::logFailure(const QSqlQuery &query)
{
    lastFailure() = DatabaseErrors::sentence(query.lastError());
    DatabaseErrors::record(query.lastError());
    qCDebug(lcHelper).noquote() << QLatin1Char('"') + query.lastError().text() + QLatin1Char('"')
                                << QLatin1Char('"') + query.lastQuery() + QLatin1Char('"');
}

QString Sql::lastError()
{
    return lastFailure();
}

QString Sql::quote(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

namespace {

template<class Id>
QString idListOf(const QList<Id> &ids)
{
    QString list;
    list.reserve(ids.size() * 6);
    for (const Id id : ids) {
        if (!list.isEmpty())
            list += QLatin1Char(',');
        list += QString::number(id);
    }
    return list;
}

} // namespace

QString Sql::idList(const QList<int> &ids)
{
    return idListOf(ids);
}

QString Sql::idList(const QList<qint64> &ids)
{
    return idListOf(ids);
}

namespace {

// Logs a failed step of a transaction as a failed statement is logged.
void logTransactionFailure(const QSqlDatabase &database, const char *step)
{
    lastFailure() = DatabaseErrors::sentence(database.lastError());
    DatabaseErrors::record(database.lastError());
    qCDebug(lcHelper).noquote() << QLatin1Char('"') + database.lastError().text() + QLatin1Char('"')
                                << QLatin1Char('"') + QLatin1String(step) + QLatin1Char('"');
}

} // namespace

bool Sql::transaction(const std::function<bool()> &statements)
{
    // A failure of an earlier change is not this change's reason.
    lastFailure().clear();
    QSqlDatabase database = QSqlDatabase::database();
    if (refused(database.driver(), QStringLiteral("BEGIN TRANSACTION")))
        return false;
    if (!database.transaction()) {
        logTransactionFailure(database, "BEGIN TRANSACTION");
        return false;
    }
    if (statements()) {
        if (database.commit())
            return true;
        logTransactionFailure(database, "COMMIT");
    }
    database.rollback();
    return false;
}
