#include "FirstWastes.h"

#include "WasteWalk.h"
#include "transfercards/Consignments.h"

#include "OpenedDatabase.h"
#include "Sql.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The part of the register a head may read along the index of waste: the
// whole page reads each record once in stored order, at about the cost of
// reading a sixth of them one by one along an index. A register of fewer
// records reads quickly either way.
const int HeadShare = 6;
const qint64 LeastBudget = 5000;
// The most wastes a head takes for each of its rows.
const int SparseWastes = 4;

// The index a head reads along: a file without it (one opened read-only)
// makes no head.
const char RecordsByWaste[] = "i__industrial_wastes__waste_id";

// How many records the wastes have.
qint64 recordsOf(const QList<int> &wastes)
{
    if (wastes.isEmpty())
        return 0;
    QSqlQuery count;
    if (!Sql::exec(count, QStringLiteral("SELECT count(*) FROM industrial_wastes WHERE waste_id IN(%1)")
                                  .arg(Sql::idList(wastes)))
        || !count.next())
        return -1;
    return count.value(0).toLongLong();
}

} // namespace

QString FirstWastes::condition(const QString &column) const
{
    if (!m_first)
        return QString();
    return QStringLiteral(" AND %1 IN(%2)").arg(column, Sql::idList(m_ids));
}

QString FirstWastes::term(const QString &column) const
{
    return m_first ? QLatin1Char('+') + column : column;
}

QString FirstWastes::scan(const QDate &from, const QDate &to) const
{
    return m_first ? QString() : Consignments::tableScan(from, to);
}

QString FirstWastes::head(int rows, const Page &page)
{
    if (!OpenedDatabase::present(QSqlDatabase::database()).contains(QLatin1String(RecordsByWaste)))
        return QString();
    QSqlQuery all;
    if (!Sql::exec(all, QStringLiteral("SELECT count(*) FROM industrial_wastes")) || !all.next())
        return QString();
    const qint64 allowed = std::max(LeastBudget, all.value(0).toLongLong() / HeadShare);

    const int wanted = qBound(1, rows, HeadRows);
    WasteWalk walk;
    FirstWastes wastes;
    wastes.m_first = true;
    qint64 read = 0;
    // More wastes at each try, as many as the rows of the last one promise
    // (twice as many after one of no rows): the page of the last try costs
    // about as much as those of all the tries before it.
    for (int take = wanted;;) {
        QList<int> added;
        int waste = 0;
        while (wastes.m_ids.size() + added.size() < take && walk.next(waste))
            added.append(waste);
        const bool last = wastes.m_ids.size() + added.size() < take;
        const qint64 records = recordsOf(added);
        if (records < 0)
            return QString();
        read += records;
        if (read > allowed)
            return QString();
        wastes.m_ids += added;
        QString markup;
        const int made = page(wastes, markup);
        if (made >= wanted)
            return markup;
        if (last)
            return QString();
        const qint64 promised = made > 0 ? (qint64(take) * wanted * 5 / 4 + made - 1) / made : 2 * qint64(take);
        // Rows this sparse among the wastes pay no head: a page of them has
        // a few hundred rows at most, which its whole statement reads at
        // less cost than the records of the wastes that hold them.
        if (promised > SparseWastes * wanted)
            return QString();
        take = int(std::max<qint64>(promised, take + 1));
    }
}
