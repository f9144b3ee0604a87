#include "QuickCheck.h"

#include "Logging.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

QString QuickCheck::problems(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        qCDebug(lcHelper).noquote() << QLatin1Char('"') + query.lastError().text() + QLatin1Char('"')
                                    << QStringLiteral("\"PRAGMA quick_check\"");
        return query.lastError().text();
    }
    QStringList problems;
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != QLatin1String("ok"))
            problems.append(line);
    }
    if (!problems.isEmpty())
        qCDebug(lcHelper).noquote() << "quick_check" << database.databaseName() << problems;
    return problems.join(QLatin1Char('\n'));
}
