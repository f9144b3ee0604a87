/*
 * Finds the lowest waste_id over several SQL statements and tells whether they yield a row at all.
 * Both look-ups go through firstValue, which runs one bound statement and reads a single row, and
 * a failed statement ends them with false at once. In find the lowest id so far narrows the next
 * statement, provided lines of no waste are left out.
 */
#include "LowestWaste.h"

#include "Sql.h"

#include <QSqlQuery>

namespace {

// The first row's first value of a statement bound to the values: `row`
// false without a row. False where it failed (logged).
bool firstValue(const QString &statement, const QVariantList &bound, bool &row, QVariant &value)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(statement);
    for (const QVariant &one : bound)
        query.addBindValue(one);
    if (!Sql::exec(query))
        return false;
    row = Sql::next(query);
    value = row ? query.value(0) : QVariant();
    return true;
}

} // namespace

bool LowestWaste::find(const QList<Statement> &statements, const QVariantList &bound, NoWaste noWaste, Ids ids,
                       QVariant &waste, bool &noneFirst)
{
    waste = QVariant();
    noneFirst = false;
    QVariant lowest;
    for (const Statement &statement : statements) {
        QString conditions;
        if (noWaste == NoWaste::LeftOut) {
            // With 7 found so far the next statement gets "AND waste_id<7 AND waste_id IS NOT NULL
            // ", so it can yield only a lower id or no row.
            if (!lowest.isNull())
                conditions = QStringLiteral("AND waste_id<%1 ").arg(lowest.toLongLong());
            conditions += QStringLiteral("AND waste_id IS NOT NULL ");
        }
        bool row = false;
        QVariant found;
        if (!firstValue(statement(QStringLiteral("waste_id"), conditions, QStringLiteral("ORDER BY waste_id LIMIT 1")),
                        bound, row, found))
            return false;
        if (row && found.isNull()) {
            // Only where lines of no waste are not left out.
            noneFirst = true;
            return true;
        }
        // Under ComesFirst nothing narrows the statements, so a later one may give an equal or
        // higher id: after 7, a 9 is passed over.
        if (found.isNull() || (!lowest.isNull() && found.toLongLong() >= lowest.toLongLong()))
            continue;
        lowest = found;
    }
    const int type = lowest.metaType().id();
    if (ids == Ids::AsStored || type == QMetaType::LongLong || type == QMetaType::Int)
        waste = lowest;
    return true;
}

bool LowestWaste::holdsAny(const QList<Statement> &statements, const QVariantList &bound, bool &any)
{
    any = false;
    for (const Statement &statement : statements) {
        bool row = false;
        QVariant found;
        if (!firstValue(statement(QStringLiteral("1"), QString(), QStringLiteral("LIMIT 1")), bound, row, found))
            return false;
        if (row) {
            any = true;
            return true;
        }
    }
    return true;
}
