#include "Sql.h"

#include "DatabaseErrors.h"
#include "Logging.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The driver's text of the last failure logged; the GUI thread is the only
// one that runs statements through here.
QString &lastFailure()
{
    static QString text;
    return text;
}

} // namespace

bool Sql::exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    logFailure(query);
    return false;
}

bool Sql::exec(QSqlQuery &query, const QString &statement)
{
    if (query.exec(statement))
        return true;
    logFailure(query);
    return false;
}

void Sql::logFailure(const QSqlQuery &query)
{
    lastFailure() = DatabaseErrors::sentence(query.lastError());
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

// Logs a failed step of a transaction as a failed statement is logged.
void logTransactionFailure(const QSqlDatabase &database, const char *step)
{
    lastFailure() = DatabaseErrors::sentence(database.lastError());
    qCDebug(lcHelper).noquote() << QLatin1Char('"') + database.lastError().text() + QLatin1Char('"')
                                << QLatin1Char('"') + QLatin1String(step) + QLatin1Char('"');
}

} // namespace

bool Sql::transaction(const std::function<bool()> &statements)
{
    // A failure of an earlier change is not this change's reason.
    lastFailure().clear();
    QSqlDatabase database = QSqlDatabase::database();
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
