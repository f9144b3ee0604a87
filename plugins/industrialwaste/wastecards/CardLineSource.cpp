#include "CardLineSource.h"

#include "Document.h"
#include "OpenedDatabase.h"
#include "Sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include "RegisterKinds.h"
#include "documents/LowestWaste.h"

namespace {

// Register records of these operation types give no row of their own:
// waste taken from storage, accepted for recovery, accepted for recycling.
// The managements of the last two give none either. Each statement selects
// the columns of the card table named below it, the line's own id as `line`
// and its date as `date`;
// %1 and %2 are the first and the last day, %3 to %5 further conditions
// ("AND ... "), %6 the way the register is read ("NOT INDEXED ",
// "INDEXED BY ... " or nothing) and, of the managements, %7 the way the
// records are read.
QString recordLinesOfPeriod()
{
    return QStringLiteral(
        "select user_id, waste_id, pcb, id AS line, id, originDate, originDate AS `date` "
        "from industrial_wastes p %6"
        "WHERE ifnull(template,0)=0 and p.industrialWasteOperationType_id NOT IN (")
                + sqlIds({Register::OperationType::FromStorage,
                          Register::OperationType::ReceivedForRecovery,
                          Register::OperationType::ReceivedForRecycling})
                + QStringLiteral(") "
        "and originDate between date('%1') and date('%2') %3 %4 %5");
}
const char *const RecordColumns =
        "INSERT INTO `%1`(user_id, waste_id, pcb, iw_id, index_a, index_b, `date`) ";
QString managementLinesOfPeriod()
{
    return QStringLiteral(
        "select p.user_id, p.waste_id, p.pcb, g.id AS line, p.id, p.originDate, g.date "
        "from industrial_wastes p %7, industrial_waste_managements g %6"
        "WHERE ifnull(p.template,0)=0 and p.industrialWasteOperationType_id NOT IN (")
                + sqlIds({Register::OperationType::ReceivedForRecovery,
                          Register::OperationType::ReceivedForRecycling})
                + QStringLiteral(") "
        "and g.industrialWaste_id=p.id and g.date between date('%1') and date('%2') %3 %4 %5");
}
// A further condition of the managements that leaves out waste storage
// (management type 7) and managements of no type.
QString withoutStorage()
{
    return QStringLiteral(" AND industrialWasteManagementType_id NOT IN (") + sqlId(Register::ManagementType::Storage)
            + QStringLiteral(") ");
}
const char *const ManagementColumns =
        "INSERT INTO `%1`(user_id, waste_id, pcb, iwm_id, index_a, index_b, `date`) ";

const char *const InStoredOrder = "NOT INDEXED ";
// The indexes the reading by waste goes along; it is chosen only where the
// file holds both (see firstWaste), and a file without them is read whole.
const char *const RecordsByWaste = "i__industrial_wastes__waste_id";
const char *const ManagementsByRecord = "i__industrial_waste_managements__industrialWaste_id";

// "INDEXED BY" the index, or nothing where the file lacks it.
QString along(const char *index)
{
    return OpenedDatabase::indexedBy(QSqlDatabase::database(), index);
}

QString day(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

CardLineSource::CardLineSource(const QDate &from, const QDate &to, bool withoutStorage,
                               const QString &wastes, const QString &places,
                               const QString &regions)
    : m_from(from)
    , m_to(to)
    , m_withoutStorage(withoutStorage)
    , m_wastes(wastes)
    , m_places(places)
    , m_regions(regions)
{
}

void CardLineSource::fill() const
{
    Document::renewTable(m_table, QStringLiteral(
            "CREATE TEMP TABLE `%1` ('user_id' INTEGER,'waste_id' INTEGER,'pcb' REAL,"
            "'iw_id' INTEGER,'iwm_id' INTEGER,'index_a' INTEGER,'index_b' DATE,'date' DATE)")
                                           .arg(m_table));
    Document::execute(QString::fromLatin1(RecordColumns).arg(m_table) + recordLines());
    Document::execute(QString::fromLatin1(ManagementColumns).arg(m_table) + managementLines());
}

bool CardLineSource::firstWaste(qint64 &waste) const
{
    // A file without the indexes the reading by waste names (one the
    // program could not add them to) is not asked.
    const QSqlDatabase database = QSqlDatabase::database();
    if (OpenedDatabase::indexedBy(database, RecordsByWaste).isEmpty()
        || OpenedDatabase::indexedBy(database, ManagementsByRecord).isEmpty())
        return false;
    // The records' lines and the managements', each read along the index
    // of the wastes.
    CardLineSource byWaste = *this;
    byWaste.setReading(Reading::ByWaste);
    const auto linesOf = [byWaste](bool records) -> LowestWaste::Statement {
        return [byWaste, records](const QString &column, const QString &conditions, const QString &end) {
            CardLineSource source = byWaste;
            source.m_wastes += conditions;
            return QStringLiteral("SELECT %1 FROM (%2) %3")
                    .arg(column, records ? source.recordLines() : source.managementLines(), end);
        };
    };
    QVariant lowest;
    bool noneFirst = false;
    if (!LowestWaste::find({linesOf(true), linesOf(false)}, QVariantList(), LowestWaste::NoWaste::ComesFirst,
                           LowestWaste::Ids::AsStored, lowest, noneFirst)
        || noneFirst || lowest.isNull())
        return false;
    waste = lowest.toLongLong();
    return true;
}

bool CardLineSource::fillFirstWaste(QString &others)
{
    qint64 waste = 0;
    if (!firstWaste(waste))
        return false;
    const QString wastes = m_wastes;
    m_wastes += QStringLiteral("AND p.waste_id=%1 ").arg(waste);
    m_reading = Reading::ByWaste;
    fill();
    m_wastes = wastes;
    others = QStringLiteral("AND p.waste_id<>%1 ").arg(waste);
    return true;
}

QString CardLineSource::recordLines() const
{
    QString scan;
    if (m_reading == Reading::InStoredOrder)
        scan = QLatin1String(InStoredOrder);
    else if (m_reading == Reading::ByWaste)
        scan = along(RecordsByWaste);
    return Document::filledIn(recordLinesOfPeriod(), day(m_from), day(m_to), m_wastes, m_places,
                              m_regions, scan);
}

QString CardLineSource::managementLines() const
{
    QString scan;
    QString recordScan;
    if (m_reading == Reading::InStoredOrder) {
        scan = QLatin1String(InStoredOrder);
    } else if (m_reading == Reading::ByWaste) {
        scan = along(ManagementsByRecord);
        recordScan = along(RecordsByWaste);
    }
    QString wastes = m_wastes;
    if (m_withoutStorage)
        wastes += withoutStorage();
    return Document::filledIn(managementLinesOfPeriod(), day(m_from), day(m_to), wastes, m_places,
                              m_regions, scan, recordScan);
}
