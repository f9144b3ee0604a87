#include "CardActivities.h"

#include "TableCell.h"
#include "TableMarkup.h"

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

QString CardActivities::collectionTitleRow(int columns)
{
    return TableMarkup::row(TableCell()
                                    .colSpan(columns)
                                    .alignText(TableCell::Align::Center)
                                    .boldText()
                                    .text(QStringLiteral("Zbieranie")));
}
