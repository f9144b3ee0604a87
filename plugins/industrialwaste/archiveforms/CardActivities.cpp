#include "CardActivities.h"

QString CardActivities::row(const Document &card, const QSqlRecord &company)
{
    QList<int> ticks;
    for (const char *column : {"baseProduction", "basePicking", "baseRecycling", "baseDisposal"})
        ticks.append(company.value(QLatin1String(column)).toBool() ? 1 : 0);
    return card.activities(QString::fromUtf8("Działalność w zakresie:"),
                           {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od"),
                            QStringLiteral("Un")},
                           ticks, false);
}
