/*
 * Passes the fields of a company record, looked up by column name, to the shared form blocks and
 * keeps nothing between calls. holderBlocks() ends by calling row(), so a card that uses it needs
 * no activity row of its own.
 */
#include "CardActivities.h"

#include "FormBlocks.h"
#include "PageContent.h"

#include <QSqlRecord>

void CardActivities::row(PageContent &page, const QSqlRecord &company)
{
    QList<int> ticks;
    // The order of these columns pairs them with the labels passed below. With baseProduction and
    // baseDisposal set, ticks becomes 1, 0, 0, 1, for "W" and "Un". A column the record lacks
    // counts as 0.
    for (const char *column : {"baseProduction", "basePicking", "baseRecycling", "baseDisposal"})
        ticks.append(company.value(QLatin1String(column)).toBool() ? 1 : 0);
    FormBlocks::activities(page, QString::fromUtf8("Działalność w zakresie:"),
                           {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od"), QStringLiteral("Un")},
                           ticks, false);
}

void CardActivities::holderBlocks(PageContent &page, const QSqlRecord &company, const QString &holderTitle,
                                  int padding)
{
    const auto field = [&company](const char *column) {
        return company.value(QLatin1String(column));
    };
    FormBlocks::address(page, holderTitle, field("baseProvince"), field("baseCommune"), field("baseCity"),
                        field("basePhone"), field("baseFax"), field("baseStreet"), field("baseLocaleNumberA"),
                        field("baseLocaleNumberB"), field("baseCode"), padding);
    // The place fields must keep the order of the base fields above, because the block takes them
    // by position.
    FormBlocks::address(page, QString::fromUtf8("Miejsce prowadzenia działalności"), field("placeProvince"),
                        field("placeCommune"), field("placeCity"), field("placePhone"), field("placeFax"),
                        field("placeStreet"), field("placeLocaleNumberA"), field("placeLocaleNumberB"),
                        field("placeCode"), padding);
    row(page, company);
}

void CardActivities::collectionTitleRow(PageContent &page, int columns)
{
    page.formTitleRow(columns, QStringLiteral("Zbieranie"), PageContent::HeadRow);
}
