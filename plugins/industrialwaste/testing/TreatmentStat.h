#pragma once

#include "Document.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The statistics of the waste the holder treated itself (recovered or
// neutralised), as their tests prepare them over a common register.
namespace TreatmentStat {

// The pages of the statistic over the wastes (every waste for none) and the period.
template <class Statistic>
Document::PageList prepare(const QList<int> &wastes, const QDate &from, const QDate &to)
{
    return Statistic().prepare({{QStringLiteral("wastes"), QVariant::fromValue(wastes)},
                                {QStringLiteral("dateFrom"), from},
                                {QStringLiteral("dateTo"), to}});
}

// The statements that leave two program users, the former holder 1 in
// Bytom and the holder 3 "Firma <Test> & Syn" in Katowice with the flat,
// each with its activities (production, picking, transport, recycling,
// disposal) as SQL values; and add the wastes 9001 "01 01 01" and 9002
// "02 02 02" and the method 9901 with its name and description.
inline QStringList holdersAndWastes(const char *flat, const char *formerActivities,
                                    const char *activities, const char *method,
                                    const char *description)
{
    return {
            QStringLiteral("DELETE FROM users"),
            QString::fromUtf8("INSERT INTO users (id, baseName, baseStreet, baseLocaleNumberA, "
                              "baseLocaleNumberB, baseCode, baseCity, basePhone, baseRegon, "
                              "baseProduction, basePicking, baseTransport, baseRecycling, "
                              "baseDisposal) VALUES "
                              "(1, 'Stary', 'ul. Polna', '1', NULL, '00-001', 'Bytom', '1', '1', "
                              "%1), "
                              "(3, 'Firma <Test> & Syn', 'ul. Leśna', '12', '%2', '40-001', "
                              "'Katowice', '32 100', '123', %3)")
                    .arg(QLatin1String(formerActivities), QLatin1String(flat),
                         QLatin1String(activities)),
            QStringLiteral("INSERT INTO wastes (id, code, name) VALUES "
                           "(9001, '01 01 01', 'Odpad <A>'), (9002, '02 02 02', 'Odpad B')"),
            QStringLiteral("INSERT INTO neutralization_methods (id, name, description) VALUES "
                           "(9901, '%1', '%2')")
                    .arg(QLatin1String(method), QString::fromUtf8(description)),
    };
}

} // namespace TreatmentStat
