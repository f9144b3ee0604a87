#include "CardActivities.h"

#include "FormBlocks.h"
#include "PageContent.h"

#include <QSqlRecord>

void CardActivities::row(PageContent &page, const QSqlRecord &company)
{
    QList<int> ticks;
    for (const char *column : {"baseProduction", "basePicking", "baseRecycling", "baseDisposal"})
        ticks.append(company.value(QLatin1String(column)).toBool() ? 1 : 0);
    FormBlocks::activities(page, QString::fromUtf8("Działalność w zakresie:"),
                           {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od"), QStringLiteral("Un")},
                           ticks, false);
}

void CardActivities::collectionTitleRow(PageContent &page, int columns)
{
    page.formTitleRow(columns, QStringLiteral("Zbieranie"), PageContent::HeadRow);
}
