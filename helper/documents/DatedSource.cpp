/*
 * Gives one dated source for the form's period, or an empty list without one.
 */
#include "DatedSource.h"

QList<Document::DatedRows> DatedSource::of(const Document::Values &values, const QString &table, const QString &date)
{
    QDate from;
    QDate to;
    if (!Document::givenPeriod(values, from, to))
        return {};
    return {{table, date, from, to}};
}
