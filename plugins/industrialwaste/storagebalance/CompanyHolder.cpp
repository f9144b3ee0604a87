#include "CompanyHolder.h"

#include "HouseNumber.h"

#include <QVariant>

namespace {

QString text(const QSqlRecord &record, const char *column)
{
    return record.value(QLatin1String(column)).toString();
}

} // namespace

QString CompanyHolder::address(const QSqlRecord &holder)
{
    // Joined piece by piece: a record's text is never a template.
    return text(holder, "baseStreet") + QLatin1Char(' ')
            + HouseNumber::join(text(holder, "baseLocaleNumberA"), text(holder, "baseLocaleNumberB"))
            + QLatin1Char('\n') + text(holder, "baseCode") + QLatin1Char(' ')
            + text(holder, "baseCity");
}
