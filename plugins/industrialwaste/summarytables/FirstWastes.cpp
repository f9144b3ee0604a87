#include "FirstWastes.h"

#include "WasteWalk.h"
#include "transfercards/Consignments.h"

#include "HeadBudget.h"
#include "OpenedDatabase.h"
#include "Sql.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The part of the register a head may read along the index of waste: the
// whole page reads each record once in stored order, at about the cost of
// reading a sixth of them one by one along an index. A register of fewer
// records reads quickly either way.
const int HeadShare = 6;
const qint64 LeastBudget = 5000;
// The last rows entered of a table whose kinds tell their share.
const qint64 SampleRows = 1024;
// The first try takes this part of the rows wanted as wastes, where a
// waste may give several.
const int ProbeShare = 8;
// The most wastes a head takes for each of its rows.
const int SparseWastes = 4;

// The indexes a head reads along, the records by their waste and their
// managements by their record: a file without them (one opened read-only)
// makes no head.
const char RecordsByWaste[] = "i__industrial_wastes__waste_id";
const char ManagementsByRecord[] = "i__industrial_waste_managements__industrialWaste_id";
const char ManagementsByDate[] = "i__industrial_waste_managements__date";
const char RecordWastes[] = "i__industrial_wastes__id_waste_id_pcb_template";
// About how many managements a page of the file holds.
const int ManagementsOnAPage = 20;

// How many rows of the table fall in the period by the date column, and
// how many it has, both counted along an index alone; false where a
// statement failed.
bool periodRows(const char *table, const char *date, const QDate &from, const QDate &to, qint64 &inPeriod,
                qint64 &all)
{
    QSqlQuery count;
    count.setForwardOnly(true);
    count.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 BETWEEN date(?) AND date(?)")
                          .arg(QLatin1String(table), QLatin1String(date)));
    count.addBindValue((from.isValid() ? from : QDate(1, 1, 1)).toString(Qt::ISODate));
    count.addBindValue(to.toString(Qt::ISODate));
    if (!Sql::exec(count) || !Sql::next(count))
        return false;
    inPeriod = count.value(0).toLongLong();
    if (!Sql::exec(count, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))) || !Sql::next(count))
        return false;
    all = count.value(0).toLongLong();
    return true;
}

// The rows of the table's kinds scaled to the period's share of the days
// from the table's first date to its last (two steps along the index of
// the dates, where counting the period's rows would step through them
// all), where the page reads its period alone.
qint64 inPeriod(qint64 rows, const char *table, const char *date, const FirstWastes::Reads &reads)
{
    if (!reads.periodOnly || !reads.from.isValid() || !reads.to.isValid())
        return rows;
    QSqlQuery ends;
    if (!Sql::exec(ends, QStringLiteral("SELECT (SELECT min(%2) FROM %1), (SELECT max(%2) FROM %1)")
                                 .arg(QLatin1String(table), QLatin1String(date)))
        || !Sql::next(ends))
        return -1;
    const QDate first = ends.value(0).toDate();
    const QDate last = ends.value(1).toDate();
    if (!first.isValid() || !last.isValid())
        return rows;
    const qint64 span = first.daysTo(last) + 1;
    const qint64 overlap = std::max(first, reads.from).daysTo(std::min(last, reads.to)) + 1;
    return rows * std::clamp<qint64>(overlap, 0, span) / span;
}

// How many records a waste has, one waste at a time.
class RecordCount
{
public:
    RecordCount()
    {
        m_count.setForwardOnly(true);
        m_count.prepare(QStringLiteral("SELECT count(*) FROM industrial_wastes WHERE waste_id=?"));
    }

    // -1 where the statement failed.
    qint64 of(int waste)
    {
        m_count.bindValue(0, waste);
        if (!Sql::exec(m_count) || !Sql::next(m_count))
            return -1;
        const qint64 records = m_count.value(0).toLongLong();
        m_count.finish();
        return records;
    }

private:
    QSqlQuery m_count;
};

// The kinds of a page's rows: its managements' types and its records'
// operations, each with its table and the column of its date.
struct Kinds
{
    const char *table;
    const char *type;
    const char *date;
    const QList<int> &types;
};

std::array<Kinds, 2> kindsOf(const FirstWastes::Reads &reads)
{
    return {{{"industrial_waste_managements", "industrialWasteManagementType_id", "date", reads.managementTypes},
             {"industrial_wastes", "industrialWasteOperationType_id", "originDate", reads.recordTypes}}};
}

// How many rows of its kinds the page reads, about: the share of the kinds
// among the last rows entered, whatever the register's size, times the
// rows of each table. The rows are counted, not reckoned from the span of
// their ids: a register whose ids leave gaps (rows deleted, ids given
// sparsely) would otherwise seem to hold few of its kinds, and a head
// would give up where it pays. -1 where a statement failed.
qint64 kindRows(const FirstWastes::Reads &reads)
{
    const std::array<Kinds, 2> kinds = kindsOf(reads);
    qint64 rows = 0;
    for (const auto &kind : kinds) {
        if (kind.types.isEmpty())
            continue;
        QSqlQuery count;
        if (!Sql::exec(count, QStringLiteral("SELECT count(*), sum(+%2 IN(%3)) FROM "
                                             "(SELECT %2 FROM %1 ORDER BY id DESC LIMIT %4)")
                                      .arg(QLatin1String(kind.table), QLatin1String(kind.type),
                                           Sql::idList(kind.types))
                                      .arg(SampleRows))
            || !Sql::next(count))
            return -1;
        const qint64 sample = count.value(0).toLongLong();
        if (sample == 0)
            continue;
        const qint64 ofKinds = count.value(1).toLongLong();
        QSqlQuery all;
        if (!Sql::exec(all, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(kind.table)))
            || !Sql::next(all))
            return -1;
        const qint64 kindRows = inPeriod(ofKinds * all.value(0).toLongLong() / sample, kind.table, kind.date, reads);
        if (kindRows < 0)
            return -1;
        rows += kindRows;
    }
    return rows;
}

// Whether the period holds a row of the page's kinds, looked up along the
// index of the dates: a page of none has no head to read wastes for, and
// says it found nothing as soon as its own statements answer. True where
// the page reads no kinds or no period of its own, or a statement failed.
bool kindsInPeriod(const FirstWastes::Reads &reads)
{
    if (!reads.periodOnly || !reads.from.isValid() || !reads.to.isValid()
        || (reads.managementTypes.isEmpty() && reads.recordTypes.isEmpty()))
        return true;
    const std::array<Kinds, 2> kinds = kindsOf(reads);
    for (const auto &kind : kinds) {
        if (kind.types.isEmpty())
            continue;
        QSqlQuery any;
        any.setForwardOnly(true);
        any.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 BETWEEN date(?) AND date(?) AND %3 IN(%4) LIMIT 1")
                            .arg(QLatin1String(kind.table), QLatin1String(kind.date), QLatin1String(kind.type),
                                 Sql::idList(kind.types)));
        any.addBindValue(reads.from.toString(Qt::ISODate));
        any.addBindValue(reads.to.toString(Qt::ISODate));
        if (!Sql::exec(any) || Sql::next(any))
            return true;
    }
    return false;
}

// The records, times the passes of its statements, that a head may read.
qint64 budget(const FirstWastes::Reads &reads)
{
    if (reads.managementTypes.isEmpty() && reads.recordTypes.isEmpty()) {
        QSqlQuery all;
        if (!Sql::exec(all, QStringLiteral("SELECT count(*) FROM industrial_wastes")) || !Sql::next(all))
            return -1;
        const qint64 records = inPeriod(all.value(0).toLongLong(), "industrial_wastes", "originDate", reads);
        if (records < 0)
            return -1;
        return std::max(LeastBudget, records / HeadShare);
    }
    // What the page pays for the rows of its kinds, rather than for the
    // register's records.
    const qint64 rows = kindRows(reads);
    if (rows < 0)
        return rows;
    return std::max(LeastBudget, rows * reads.kindPercent / 100);
}

} // namespace

QString FirstWastes::condition(const QString &column) const
{
    if (!m_first)
        return QString();
    return QStringLiteral(" AND %1 IN(%2)").arg(column, Sql::idList(m_ids));
}

QString FirstWastes::withNone(const QString &select, const QString &column) const
{
    if (!m_first)
        return select;
    return select + condition(column) + QStringLiteral(" UNION ALL ") + select
            + QStringLiteral(" AND %1 IS NULL").arg(column);
}

QString FirstWastes::byWaste() const
{
    return m_first ? QStringLiteral("INDEXED BY [%1] ").arg(QLatin1String(RecordsByWaste)) : QString();
}

QString FirstWastes::managementsJoin() const
{
    if (!m_first)
        return QStringLiteral("INNER JOIN industrial_waste_managements g ON g.industrialWaste_id=p.id ");
    // Named, or the planner may look the managements up by a kind that the
    // statement's conditions compare: every management of the kind for
    // each record.
    return QStringLiteral("CROSS JOIN industrial_waste_managements g INDEXED BY [%1] ON g.industrialWaste_id=p.id ")
            .arg(QLatin1String(ManagementsByRecord));
}

QString FirstWastes::managementsOfPeriod(const QDate &from, const QDate &to) const
{
    if (m_first)
        return QStringLiteral("industrial_wastes p ") + byWaste() + managementsJoin();
    return managementRecords(managementsReading(from, to));
}

QString FirstWastes::managementsReading(const QDate &from, const QDate &to)
{
    // A page of the table holds some twenty managements: below a twentieth
    // of them, the period's are fetched along the index of their date
    // (beyond, that reads about every page). From the register's start (a
    // stock), most of them are read: in stored order. A period of most of
    // them is left to the planner, which may find them along the index of
    // a kind. A file without the index leaves the way to the planner.
    qint64 period = 0;
    qint64 all = 0;
    QString managements = from.isValid() ? QString() : QStringLiteral("NOT INDEXED ");
    if (to.isValid() && periodRows("industrial_waste_managements", "date", from, to, period, all)
        && period * ManagementsOnAPage <= all) {
        const QString byDate = OpenedDatabase::indexedBy(QSqlDatabase::database(), ManagementsByDate);
        if (!byDate.isEmpty())
            managements = byDate;
    }
    return managements;
}

QString FirstWastes::managementRecords(const QString &reading, const QString &managements)
{
    const QString records = OpenedDatabase::indexedBy(QSqlDatabase::database(), RecordWastes);
    return QStringLiteral("industrial_waste_managements %1 %2CROSS JOIN industrial_wastes p %3ON p.id=%1.industrialWaste_id ")
            .arg(managements, reading, records);
}

QString FirstWastes::scan(const QDate &from, const QDate &to) const
{
    return m_first ? byWaste() : Consignments::tableScan(from, to);
}

QString FirstWastes::head(int rows, const Page &page)
{
    return head(rows, page, Reads());
}

QString FirstWastes::head(int rows, const Page &page, const Reads &reads)
{
    const QSet<QString> present = OpenedDatabase::present(QSqlDatabase::database());
    if (!present.contains(QLatin1String(RecordsByWaste)) || !present.contains(QLatin1String(ManagementsByRecord)))
        return QString();
    if (!kindsInPeriod(reads))
        return QString();
    // Without the bound, a head of as many wastes as its rows need.
    const bool bounded = HeadBudget::bounded();
    const qint64 allowed = bounded ? budget(reads) : std::numeric_limits<qint64>::max() / 4;
    if (allowed <= 0)
        return QString();

    const int wanted = qBound(1, rows, HeadRows);
    const qint64 passes = std::max(1, reads.passes);
    WasteWalk walk(reads.corrections ? WasteWalk::Corrections::Merged : WasteWalk::Corrections::Left);
    RecordCount count;
    FirstWastes wastes;
    wastes.m_first = true;
    const FirstWastes every;
    bool last = false;
    // The records (times the passes) of the wastes taken, which the next
    // try reads, and those that the tries so far have read: each reads
    // every waste taken again.
    qint64 read = 0;
    qint64 tried = 0;
    // At first a waste for each row wanted, and an eighth more, where a
    // waste gives one row at most; a few where it gives several, to learn
    // how many. Then at each try as many as the rows of the last one promise
    // (twice as many after one of no rows). A try takes the wastes whose
    // records the budget still allows, after the tries before it.
    const int first = reads.rowsOfAWaste == Reads::RowsOfAWaste::One ? wanted + wanted / 8 : wanted / ProbeShare;
    for (int take = std::max(1, first);;) {
        bool spent = false;
        int waste = 0;
        while (wastes.m_ids.size() < take) {
            if (!walk.next(waste)) {
                if (walk.failed())
                    return QString();
                last = true;
                break;
            }
            const qint64 records = count.of(waste);
            if (records < 0)
                return QString();
            if (tried + read + records * passes > allowed) {
                spent = true;
                break;
            }
            read += records * passes;
            wastes.m_ids.append(waste);
        }
        if (wastes.m_ids.isEmpty())
            return QString();
        // The register's wastes all: the head is the whole page, with its
        // later tables and its totals.
        QString markup;
        const int made = page(last ? every : wastes, markup);
        if (made >= wanted)
            return markup;
        tried += read;
        if (last || spent)
            return QString();
        const qint64 taken = wastes.m_ids.size();
        const qint64 promised = made > 0 ? (taken * wanted * 5 / 4 + made - 1) / made : 2 * taken;
        // Rows this sparse among the wastes pay no head: a page of them has
        // a few hundred rows at most, which its whole statement reads at
        // less cost than the records of the wastes that hold them. Nor does
        // a try of wastes whose records, as many for each as so far, would
        // pass what the budget leaves.
        if (bounded && (promised > SparseWastes * wanted || tried + read * promised / taken > allowed))
            return QString();
        take = int(std::max<qint64>(promised, take + 1));
    }
}
