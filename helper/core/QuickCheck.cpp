#include "QuickCheck.h"

#include "Logging.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

QString QuickCheck::problems(const QSqlDatabase &database, int *failure)
{
    if (failure)
        *failure = 0;
    QSqlQuery query(database);
    const auto failed = [&query, failure] {
        qCDebug(lcHelper).noquote() << QLatin1Char('"') + query.lastError().text() + QLatin1Char('"')
                                    << QStringLiteral("\"PRAGMA quick_check\"");
        if (failure)
            *failure = query.lastError().nativeErrorCode().toInt() & 0xff;
        return query.lastError().text();
    };
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return failed();
    QStringList problems;
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != QLatin1String("ok"))
            problems.append(line);
    }
    // A check that stopped on the way has not seen the rest.
    if (query.lastError().isValid())
        return failed();
    if (!problems.isEmpty())
        qCDebug(lcHelper).noquote() << "quick_check" << database.databaseName() << problems;
    return problems.join(QLatin1Char('\n'));
}
