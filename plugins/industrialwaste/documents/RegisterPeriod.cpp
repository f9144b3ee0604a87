/*
 * Turns the form's values into two entries of table, date column and period, both over the same
 * two dates, or into an empty list.
 */
#include "RegisterPeriod.h"

#include "ParameterKeys.h"

QList<Document::DatedRows> RegisterPeriod::rows(const Document::Values &values)
{
    if (values.value(ParameterKeys::PreviousMonth).toBool() || values.value(ParameterKeys::Today).toBool())
        return {};
    QDate from;
    QDate to;
    if (!Document::givenPeriod(values, from, to))
        return {};
    return {{QStringLiteral("industrial_wastes"), QStringLiteral("originDate"), from, to},
            {QStringLiteral("industrial_waste_managements"), QStringLiteral("date"), from, to}};
}
