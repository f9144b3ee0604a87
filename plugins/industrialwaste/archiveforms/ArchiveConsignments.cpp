#include "ArchiveConsignments.h"

#include "documents/ParameterKeys.h"

#include "Sql.h"

#include <QSqlQuery>

void ArchiveConsignments::period(const Document::Values &values, QDate &from, QDate &to)
{
    from = values.value(ParameterKeys::DateFrom).toDate();
    to = values.value(ParameterKeys::DateTo).toDate();
    Document::dateYear(from, to);
}

QString ArchiveConsignments::firstCard(const Document::Values &values, const QString &withoutWaste,
                                       const Consignments::Fill &fill,
                                       const std::function<QString(const QDate &from, const QDate &to)> &first)
{
    QDate from;
    QDate to;
    period(values, from, to);
    // The cards are in the order of their waste, a missing one first; the
    // waste's index tells at once whether the register has such records.
    QSqlQuery missing;
    if (Sql::exec(missing, QStringLiteral("SELECT 1 FROM industrial_wastes WHERE %1 LIMIT 1").arg(withoutWaste))
        && Sql::next(missing)) {
        missing.finish();
        fill(from, to, Consignments::wasteFilter(values) + QStringLiteral("AND %1 ").arg(withoutWaste),
             Consignments::ownerFilter(values));
        const QString card = first(from, to);
        if (!card.isEmpty())
            return card;
    }
    // The settled period as dates alone, so that Consignments reads the
    // same days the whole document does.
    const Document::Values settled = {{ParameterKeys::DateFrom, from},
                                      {ParameterKeys::DateTo, to},
                                      {ParameterKeys::Wastes, values.value(ParameterKeys::Wastes)},
                                      {ParameterKeys::Owners, values.value(ParameterKeys::Owners)}};
    return Consignments::firstCard(settled, fill, [&first, to](const QDate &start) { return first(start, to); });
}
