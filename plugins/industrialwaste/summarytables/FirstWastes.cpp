#include "FirstWastes.h"

#include "transfercards/Consignments.h"

#include "Sql.h"

#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace {

// The part of the register a head may read along the index of waste: the
// whole page reads each record once in stored order, at about the cost of
// reading a sixth of them one by one along an index. A register of fewer
// records reads quickly either way.
const int HeadShare = 6;
const qint64 LeastBudget = 5000;

// The wastes of the register in the order of their ids, one step each:
// those of its records found along the index of their waste, merged with
// those of the corrections, which are few and read at once.
class WasteWalk
{
public:
    explicit WasteWalk(bool corrections)
    {
        m_next.setForwardOnly(true);
        m_next.prepare(QStringLiteral("SELECT min(waste_id) FROM industrial_wastes WHERE waste_id>?"));
        if (!corrections)
            return;
        QSqlQuery query;
        query.setForwardOnly(true);
        if (Sql::exec(query, QStringLiteral("SELECT DISTINCT waste_id FROM corrections "
                                            "WHERE waste_id IS NOT NULL ORDER BY 1"))) {
            while (query.next())
                m_corrected.append(query.value(0).toInt());
        }
    }

    // The next waste after the last one given; false once there is none,
    // or the statement failed.
    bool next(int &waste)
    {
        if (m_lookUp) {
            m_next.bindValue(0, m_after);
            if (!Sql::exec(m_next) || !m_next.next())
                return false;
            m_record = m_next.isNull(0) ? Exhausted : m_next.value(0).toInt();
            m_next.finish();
            m_lookUp = false;
        }
        while (m_corrected.size() > m_nextCorrected && m_corrected.at(m_nextCorrected) <= m_after)
            ++m_nextCorrected;
        const int corrected = m_nextCorrected < m_corrected.size() ? m_corrected.at(m_nextCorrected) : Exhausted;
        waste = std::min(m_record, corrected);
        if (waste == Exhausted)
            return false;
        m_after = waste;
        m_lookUp = waste == m_record;
        return true;
    }

private:
    static constexpr int Exhausted = std::numeric_limits<int>::max();

    QSqlQuery m_next;
    // The next record's waste after m_after, unless it must be looked up.
    int m_record = Exhausted;
    bool m_lookUp = true;
    int m_after = std::numeric_limits<int>::min();
    QList<int> m_corrected;
    int m_nextCorrected = 0;
};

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
    // Rows of no waste stand first in the page: every head has them.
    return QStringLiteral(" AND (%1 IN(%2) OR %1 IS NULL)").arg(column, Sql::idList(m_ids));
}

QString FirstWastes::term(const QString &column) const
{
    return m_first ? QLatin1Char('+') + column : column;
}

QString FirstWastes::managementsJoin() const
{
    return QStringLiteral("%1 industrial_waste_managements g ON g.industrialWaste_id=p.id ")
            .arg(m_first ? QStringLiteral("CROSS JOIN") : QStringLiteral("INNER JOIN"));
}

QString FirstWastes::scan(const QDate &from, const QDate &to) const
{
    return m_first ? QString() : Consignments::tableScan(from, to);
}

QString FirstWastes::head(int rows, const Page &page, const Reads &reads)
{
    QSqlQuery all;
    if (!Sql::exec(all, QStringLiteral("SELECT count(*) FROM industrial_wastes")) || !all.next())
        return QString();
    const qint64 allowed = std::max(LeastBudget, all.value(0).toLongLong() / HeadShare);

    const int wanted = qBound(1, rows, HeadRows);
    WasteWalk walk(reads.corrections);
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
        wastes.m_last = wastes.m_ids.size() + added.size() < take;
        const qint64 records = recordsOf(added);
        if (records < 0)
            return QString();
        read += records * reads.passes;
        if (read > allowed)
            return QString();
        wastes.m_ids += added;
        QString markup;
        const int made = page(wastes, markup);
        if (made >= wanted)
            return markup;
        if (wastes.m_last)
            return QString();
        const qint64 promised = made > 0 ? (qint64(take) * wanted * 5 / 4 + made - 1) / made : 2 * qint64(take);
        take = int(std::min<qint64>(std::max<qint64>(promised, take + 1), std::numeric_limits<int>::max()));
    }
}
