/*
 * Runs SQLite's quick_check and gathers its result rows into one text. Failure to execute and
 * failure while reading both return the driver's error text instead, and store its code when the
 * caller passed a pointer. Callers therefore need that code to tell a failed check from reported
 * problems.
 */
#include "QuickCheck.h"

#include "DatabaseErrors.h"
#include "Logging.h"
#include "Sql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

QString QuickCheck::problems(const QSqlDatabase &database, int *failure, const QString &table)
{
    if (failure)
        *failure = 0;
    QSqlQuery query(database);
    QString statement = QStringLiteral("PRAGMA quick_check");
    // Doubled quotes keep the name a single identifier: a"b becomes ("a""b"). The replacement
    // works on a copy, since it changes the string in place.
    if (!table.isEmpty())
        statement += QStringLiteral("(\"%1\")").arg(QString(table).replace(QLatin1Char('"'), QLatin1String("\"\"")));
    const auto failed = [&query, &statement, failure] {
        qCDebug(lcHelper).noquote() << QLatin1Char('"') + query.lastError().text() + QLatin1Char('"')
                                    << QLatin1Char('"') + statement + QLatin1Char('"');
        if (failure)
            *failure = DatabaseErrors::code(query.lastError());
        return query.lastError().text();
    };
    if (!query.exec(statement))
        return failed();
    QStringList problems;
    while (Sql::next(query)) {
        const QString line = query.value(0).toString();
        // A sound database yields the single row "ok", which leaves the list empty.
        if (line != QLatin1String("ok"))
            problems.append(line);
    }
    // A check that stopped on the way has not seen the rest.
    if (!Sql::readToEnd(query)) {
        if (failure)
            *failure = DatabaseErrors::lastCode();
        return DatabaseErrors::lastText();
    }
    if (!problems.isEmpty())
        qCDebug(lcHelper).noquote() << "quick_check" << database.databaseName() << problems;
    return problems.join(QLatin1Char('\n'));
}
