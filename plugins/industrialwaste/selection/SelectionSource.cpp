#include "SelectionSource.h"

#include "Paragraph.h"
#include "SelectionParameters.h"
#include "transfercards/Consignments.h"

#include "OpenedDatabase.h"
#include "Sql.h"
#include "RegisterKinds.h"
#include "PageContent.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <utility>
#include <vector>

const SelectionSource::Source SelectionSource::Transfers = {"t__selection_detail",
                                                            static_cast<int>(Register::OperationType::Received),
                                                            static_cast<int>(Register::ManagementType::Transfer)};
// No management is of kind 66: the production table takes the register rows alone.
const SelectionSource::Source SelectionSource::Production = {"t__selection_detail_c",
                                                             static_cast<int>(Register::OperationType::Produced), 66};

namespace {

const char *const CreateTable =
        "CREATE TEMP TABLE IF NOT EXISTS '%1' ('user_id' INTEGER,'ownerB_id' INTEGER,'waste_id' INTEGER,"
        "'originDate' DATE,'industrialWasteOperationType_id' INTEGER,'originWeight' REAL,'numberB' TEXT,"
        "'numberA' TEXT,'carNumber' TEXT,'ownerA_id' INTEGER,'place_id' INTEGER,'otherConfirm' INTEGER,"
        "'id' INTEGER)";

// %1 table, %2 operation type, %3 the dates (of originDate), %4 waste
// filter, %5 owner filter, %6 the way the table is read. The rows go in by
// date and id, as the date index gives them; a period of most of the
// register is read through in stored order and sorted. The lists sort by
// date, holder and waste, and a day's entries of one holder and waste stay
// in the order they went in, which the head of a list keeps too.
const char *const RegisterRows =
        "INSERT INTO %1(user_id, ownerB_id, waste_id, originDate, industrialWasteOperationType_id, "
        "originWeight, numberB, numberA, carNumber, ownerA_id, place_id, id)select user_id, ownerB_id, "
        "waste_id, originDate, industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
        "ownerA_id, place_id, id from industrial_wastes x %6WHERE ifnull(template,0)=0 and "
        "industrialWasteOperationType_id in (%2) and %3 %4 %5ORDER BY originDate, id";

// The same with the management type as %2 and the dates of x.date, in the
// order of their ids (of entry), as the index of the type gives them.
const char *const ManagementRows =
        "INSERT INTO %1(user_id, ownerB_id, waste_id, originDate, industrialWasteOperationType_id, "
        "originWeight, numberB, numberA, carNumber, ownerA_id, place_id, id, otherConfirm)select p.user_id, "
        "x.ownerB_id, p.waste_id, x.date, x.industrialWasteManagementType_id, x.weight, x.otherNumberB, "
        "x.otherNumberA, x.otherCarNumber, x.ownerA_id, x.place_id, x.id, x.otherConfirm from "
        "industrial_wastes p, industrial_waste_managements x %6WHERE ifnull(p.template,0)=0 and "
        "x.industrialWaste_id=p.id and x.industrialWasteManagementType_id=%2 and %3 %4 %5ORDER BY x.id";

// The days of the first %6 entries in date order, each list read along its
// date index and stopping there (a sort of the whole period would read all
// of it): the register rows of operation type %1 and the managements of
// type %1, %2 and %3 the period, %4 waste filter, %5 owner filter; the
// register read as %7 says.
const char *const RegisterDays =
        "SELECT originDate FROM industrial_wastes x %7"
        "WHERE ifnull(template,0)=0 and industrialWasteOperationType_id in (%1) and originDate between "
        "date('%2') AND date('%3') %4 %5ORDER BY originDate LIMIT %6";
// The managements' list reads them as %7 says.
const char *const ManagementDays =
        "SELECT x.date FROM industrial_waste_managements x %7CROSS JOIN industrial_wastes p ON "
        "x.industrialWaste_id=p.id WHERE ifnull(p.template,0)=0 and x.industrialWasteManagementType_id=%1 and "
        "x.date between date('%2') AND date('%3') %4 %5ORDER BY x.date LIMIT %6";

// How many managements of type %1 the register holds, counted up to %2,
// read as %3 says.
const char *const ManagementsOfType =
        "SELECT count(*) FROM (SELECT 1 FROM industrial_waste_managements %3WHERE "
        "industrialWasteManagementType_id=%1 LIMIT %2)";

// Managements of a type the register holds fewer of than this many times
// the entries a head looks for are read through the type's index and
// sorted: along the date index, a type that is rare or missing would have
// the whole period read.
const int RareType = 16;

// The temporary table of the holders of one day's entries that a head
// lays out: each holder once (a missing one as null) and whether its
// entries go into the head.
const char *const DayHolders = "t__selection_day_holders";
const char *const CreateDayHolders =
        "CREATE TEMP TABLE IF NOT EXISTS '%1' ('owner' INTEGER UNIQUE, 'kept' INTEGER)";

// The register rows of operation type %1 on the day %2 that pass the
// filters (%3 waste, %4 owner) and the condition %5 on the holder, read as
// %6 says (along the index of day, type and holder).
const char *const RegisterOfHolder =
        "FROM industrial_wastes x %6WHERE industrialWasteOperationType_id=%1 and originDate=date('%2') and %5 and "
        "ifnull(template,0)=0 %3 %4";
// The managements of type %1, the same.
const char *const ManagementOfHolder =
        "FROM industrial_waste_managements x %6CROSS JOIN industrial_wastes p ON x.industrialWaste_id=p.id WHERE "
        "x.industrialWasteManagementType_id=%1 and x.date=date('%2') and %5 and ifnull(p.template,0)=0 %3 %4";

// The kept entries of the day, gathered before they go into the list's
// table (%1) from %2 in the order the page's entries go in: the register
// rows, then the managements (of type %3), each by id.
const char *const DayEntriesTable = "t__selection_day_entries";
const char *const DayEntriesInOrder =
        "INSERT INTO '%1' SELECT * FROM '%2' ORDER BY industrialWasteOperationType_id=%3, id";

// The holders (%2) of the day's entries copied whole into %3, each once.
const char *const HoldersOfTheDay = "INSERT OR IGNORE INTO '%1'(owner, kept) SELECT DISTINCT %2, 0 FROM '%3'";
// Takes out of the day's entries (%1) those of the holders (%2) not kept
// in %3.
const char *const LaterHolders =
        "DELETE FROM '%1' WHERE %2 IS NOT NULL AND %2 NOT IN(SELECT owner FROM '%3' WHERE kept=1 AND owner IS NOT "
        "NULL)";

// The day's holders in the order the layouts list a day: by name and id,
// those without a record (a null name and id) first.
const char *const HoldersInOrder =
        "SELECT h.owner, o.id IS NULL FROM '%1' h LEFT JOIN owners o ON o.id=h.owner ORDER BY o.name, o.id";

// The ways a head reads the register rows and the managements of a few
// days: along their date indexes ("INDEXED BY ..."), or the type's; nothing
// on a file without the index (one the program could not add it to).
QString registerByDate()
{
    return OpenedDatabase::indexedBy(QSqlDatabase::database(), "i__industrial_wastes__originDate");
}
QString managementByDate()
{
    return OpenedDatabase::indexedBy(QSqlDatabase::database(), "i__industrial_waste_managements__date");
}
QString managementByType()
{
    return OpenedDatabase::indexedBy(QSqlDatabase::database(),
                                     "i__industrial_waste_managements__industrialWasteManagementyType_id");
}

// The grouping by date.
const int ByDate = 1;

QString dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

// The days from..to of the date column %1.
QString period(const QDate &from, const QDate &to)
{
    return QStringLiteral("%1 between date('") + dayText(from) + QStringLiteral("') AND date('") + dayText(to)
            + QStringLiteral("')");
}

// Creates the source's table when missing and empties it.
void clearTable(const SelectionSource::Source &source)
{
    const QString table = QLatin1String(source.table);
    Document::execute(Document::filledIn(QLatin1String(CreateTable), table));
    Document::execute(Document::filledIn(QStringLiteral("DELETE FROM '%1'"), table));
}

// Copies the managements whose dates pass `dates` (a condition on the date
// column %1) and the filters, read as managementRead says.
bool copyManagements(const SelectionSource::Source &source, const QString &dates, const QString &wasteFilter,
                     const QString &ownerFilter, const QString &managementRead)
{
    return Document::execute(Document::filledIn(QLatin1String(ManagementRows), QLatin1String(source.table), source.managementType,
                                         dates.arg(QStringLiteral("x.date")), wasteFilter, ownerFilter, managementRead));
}

// Copies the register rows and the managements whose dates pass `dates`
// (a condition on the date column %1) and the filters, each table read as
// registerRead and managementRead say.
bool copyRows(const SelectionSource::Source &source, const QString &dates, const QString &wasteFilter,
              const QString &ownerFilter, const QString &registerRead, const QString &managementRead)
{
    const QString table = QLatin1String(source.table);
    return Document::execute(Document::filledIn(QLatin1String(RegisterRows), table, source.operationType,
                                         dates.arg(QStringLiteral("originDate")), wasteFilter, ownerFilter,
                                         registerRead))
            && copyManagements(source, dates, wasteFilter, ownerFilter, managementRead);
}

// The indexes of day, type and holder that a head reads a day's holders
// along, for the holder column: the register rows' and the managements'.
QStringList holderIndexes(const QString &column)
{
    return {QStringLiteral("i__industrial_wastes__originDate_industrialWasteOperationType_id_") + column,
            QStringLiteral("i__industrial_waste_managements__date_industrialWasteManagementType_id_") + column};
}

// The day's entries of one table: the statement's text from FROM on
// (RegisterOfHolder or ManagementOfHolder), the type of its entries and the
// index of day, type and holder it reads.
struct DayEntries
{
    const char *where;
    int type;
    QString index;
};

// The day's entries of the source's register rows and managements.
QList<DayEntries> dayEntriesOf(const SelectionSource::Source &source, const QString &column)
{
    const QStringList indexes = holderIndexes(column);
    return {{RegisterOfHolder, source.operationType, indexes.at(0)},
            {ManagementOfHolder, source.managementType, indexes.at(1)}};
}

// The way a statement reads along the index.
QString along(const QString &index)
{
    return QStringLiteral("INDEXED BY %1 ").arg(index);
}

// The statement over the day's entries of one table for the condition on
// the holder column (%1 of `holder`).
QString dayEntries(const DayEntries &entries, const SelectionParameters &parameters, const QDate &day,
                   const QString &column, const QString &holder)
{
    return Document::filledIn(QLatin1String(entries.where), entries.type, dayText(day), parameters.wasteFilter(),
                              parameters.ownerFilter(), holder.arg(QStringLiteral("x.") + column),
                              along(entries.index));
}

// Puts into the holders' table each holder of the day's entries of one
// table once, a step per holder along the index of day, type and holder,
// not one per entry; a missing holder (null) when `withNull` says it was
// not found before. False where a statement failed.
bool addHolders(const DayEntries &entries, const SelectionParameters &parameters, const QDate &day,
                const QString &column, bool *withNull)
{
    const QString table = QLatin1String(DayHolders);
    QSqlQuery add;
    add.prepare(Document::filledIn(QStringLiteral("INSERT OR IGNORE INTO '%1'(owner, kept) VALUES(?, 0)"), table));
    // The least holder whose entries meet the condition.
    const auto least = [&](const QString &condition) {
        QSqlQuery query;
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT x.%1 ").arg(column) + dayEntries(entries, parameters, day, column, condition)
                      + QStringLiteral(" ORDER BY x.%1 LIMIT 1").arg(column));
        return query;
    };
    const auto holder = [](QSqlQuery &query, QVariant *found) {
        if (!Sql::exec(query))
            return false;
        *found = Sql::next(query) ? query.value(0) : QVariant();
        query.finish();
        return true;
    };
    const auto first = [&](const QString &condition, QVariant *found) {
        QSqlQuery query = least(condition);
        return holder(query, found);
    };
    // The holder after the one bound, a statement made once for them all.
    QSqlQuery next = least(QStringLiteral("%1>?"));
    QVariant found;
    if (!*withNull) {
        if (!first(QStringLiteral("%1 IS NULL"), &found))
            return false;
        if (found.isValid()) {
            add.addBindValue(QVariant(QMetaType(QMetaType::LongLong)));
            if (!Sql::exec(add))
                return false;
            *withNull = true;
        }
    }
    if (!first(QStringLiteral("%1 IS NOT NULL"), &found))
        return false;
    while (found.isValid()) {
        add.addBindValue(found);
        if (!Sql::exec(add))
            return false;
        next.addBindValue(found);
        if (!holder(next, &found))
            return false;
    }
    return true;
}

// Whether the file holds both indexes: one opened read-only lacks those
// it could not make.
bool hasHolderIndexes(const QString &column)
{
    const QSet<QString> held = OpenedDatabase::present(QSqlDatabase::database());
    const QStringList names = holderIndexes(column);
    return std::all_of(names.cbegin(), names.cend(), [&held](const QString &name) { return held.contains(name); });
}

// Copies into the table, of the day's entries, those of its first holders
// in the layout's order whose rows pass `rows` rows of the day's table
// (ownerRows of a holder's entries), the holders without a record, which
// come first, always among them. The day's holders are found a step each
// along the indexes of day, type and holder, and only the entries of
// those laid out are read: a day that is most of the register is not read
// whole. A file without those indexes has the day read whole, the
// managements as managementRead says. False where a statement failed.
bool copyFirstHolders(const SelectionSource::Source &source, const SelectionParameters &parameters, const QDate &day,
                      const SelectionSource::DayLayout &layout, int rows, const QString &managementRead)
{
    const QString holders = QLatin1String(DayHolders);
    const QString &column = layout.ownerColumn;
    const SelectionSource::Source dayTable{DayEntriesTable, source.operationType, source.managementType};
    const QString dayOnly = QStringLiteral("%1=date('") + dayText(day) + QStringLiteral("')");
    const QList<DayEntries> tables = dayEntriesOf(source, column);
    const bool indexed = hasHolderIndexes(column);
    clearTable(dayTable);
    if (!Document::execute(Document::filledIn(QLatin1String(CreateDayHolders), holders))
        || !Document::execute(Document::filledIn(QStringLiteral("DELETE FROM '%1'"), holders))) {
        return false;
    }
    bool withNull = false;
    if (indexed) {
        for (const DayEntries &entries : tables) {
            if (!addHolders(entries, parameters, day, column, &withNull))
                return false;
        }
    } else if (!copyRows(dayTable, dayOnly, parameters.wasteFilter(), parameters.ownerFilter(),
                         registerByDate(), managementRead)
               || !Document::execute(Document::filledIn(QLatin1String(HoldersOfTheDay), holders, column,
                                                        QLatin1String(DayEntriesTable)))) {
        return false;
    }

    // A holder's entries of the day, counted along the indexes or in the
    // copy of the day.
    QStringList counted;
    if (indexed) {
        for (const DayEntries &table : tables)
            counted.append(QStringLiteral("SELECT count(*) ")
                           + dayEntries(table, parameters, day, column, QStringLiteral("%1 IS ?")));
    } else {
        counted.append(Document::filledIn(QStringLiteral("SELECT count(*) FROM '%1' WHERE %2 IS ?"),
                                          QLatin1String(DayEntriesTable), column));
    }
    std::vector<QSqlQuery> counts(size_t(counted.size()));
    for (size_t statement = 0; statement < counts.size(); ++statement) {
        counts[statement].setForwardOnly(true);
        counts[statement].prepare(counted.at(qsizetype(statement)));
    }

    QSqlQuery ordered;
    ordered.setForwardOnly(true);
    if (!Sql::exec(ordered, Document::filledIn(QLatin1String(HoldersInOrder), holders)))
        return false;
    QVariantList kept;
    // The day's heading row.
    qint64 laidOut = 1;
    while (Sql::next(ordered)) {
        const bool withoutRecord = ordered.value(1).toBool();
        if (laidOut > rows && !withoutRecord)
            break;
        const QVariant holder = ordered.value(0);
        kept.append(holder);
        if (laidOut > rows)
            continue;
        qint64 entries = 0;
        for (QSqlQuery &count : counts) {
            count.addBindValue(holder);
            if (!Sql::exec(count) || !Sql::next(count))
                return false;
            entries += count.value(0).toLongLong();
            count.finish();
        }
        laidOut += layout.ownerRows(entries);
    }
    ordered.finish();

    QSqlQuery keep;
    keep.prepare(Document::filledIn(QStringLiteral("UPDATE '%1' SET kept=1 WHERE owner IS ?"), holders));
    for (const QVariant &holder : std::as_const(kept)) {
        keep.addBindValue(holder);
        if (!Sql::exec(keep))
            return false;
    }
    if (indexed) {
        // The kept holders' entries of the day, along the same indexes,
        // those of the missing holder apart ("IN" finds no null).
        QStringList conditions{Document::filledIn(
                QStringLiteral("AND x.%1 IN(SELECT owner FROM '%2' WHERE kept=1) "), column, holders)};
        if (withNull)
            conditions.append(QStringLiteral("AND x.%1 IS NULL ").arg(column));
        for (const QString &condition : std::as_const(conditions)) {
            if (!copyRows(dayTable, dayOnly, parameters.wasteFilter(), parameters.ownerFilter() + condition,
                          along(tables.at(0).index), along(tables.at(1).index))) {
                return false;
            }
        }
    } else if (!Document::execute(Document::filledIn(QLatin1String(LaterHolders), QLatin1String(DayEntriesTable),
                                                     column, holders))) {
        return false;
    }
    // They go in as the page's do: the register rows, then the
    // managements, each in the order of their ids.
    return Document::execute(Document::filledIn(QLatin1String(DayEntriesInOrder), QLatin1String(source.table),
                                                QLatin1String(DayEntriesTable), source.managementType));
}

} // namespace

void SelectionSource::fillSelectionTable(const Source &source, const QDate &from, const QDate &to,
                                         const QString &wasteFilter, const QString &ownerFilter)
{
    clearTable(source);
    const QString scan = Consignments::tableScan(from, to);
    copyRows(source, period(from, to), wasteFilter, ownerFilter,
             scan.isEmpty() ? registerByDate() : scan, QString());
}

void SelectionSource::fillManagements(const Source &source, const QDate &from, const QDate &to,
                                      const QString &wasteFilter, const QString &ownerFilter)
{
    clearTable(source);
    copyManagements(source, period(from, to), wasteFilter, ownerFilter, QString());
}

void SelectionSource::selectionHeading(PageContent &page, const QString &title, const QDate &from, const QDate &to)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center), title);
    page.paragraph(Paragraph().align(Paragraph::Align::Right),
                   Document::filledIn(QStringLiteral("\nInformacja za okres: %1 - %2\n"), from, to));
}

QString SelectionSource::headPage(const Source &source, const SelectionParameters &parameters,
                                  const QString &title, const DayLayout &layout, int rows)
{
    if (parameters.selection() != ByDate || rows <= 0)
        return QString();
    // A file without the date indexes is read whole (page): along no index,
    // its first days would need the whole period sorted.
    const QString byDate = registerByDate();
    const QString managementDates = managementByDate();
    if (byDate.isEmpty() || managementDates.isEmpty())
        return QString();
    QSqlQuery count;
    const qint64 rare = qint64(RareType) * (rows + 1);
    const QString byType = managementByType();
    if (!Sql::exec(count, Document::filledIn(QLatin1String(ManagementsOfType), source.managementType, rare, byType))
        || !Sql::next(count)) {
        return QString();
    }
    const QString managementRead =
            count.value(0).toLongLong() < rare && !byType.isEmpty() ? byType : managementDates;
    count.finish();
    // The day of the entry after the first `rows`: the two lists merged.
    QStringList days;
    struct DaysRead
    {
        const char *statement;
        int type;
        QString read;
    };
    for (const DaysRead &read : {DaysRead{RegisterDays, source.operationType, byDate},
                                 DaysRead{ManagementDays, source.managementType, managementRead}}) {
        QSqlQuery day;
        day.setForwardOnly(true);
        if (!Sql::exec(day, Document::filledIn(QLatin1String(read.statement), read.type, dayText(parameters.from()),
                                               dayText(parameters.to()), parameters.wasteFilter(), parameters.ownerFilter(),
                                               rows + 1, read.read))) {
            return QString();
        }
        while (Sql::next(day))
            days.append(day.value(0).toString());
    }
    if (days.size() <= rows)
        return QString();
    std::nth_element(days.begin(), days.begin() + rows, days.end());
    const QDate last = QDate::fromString(days.at(rows).left(10), QStringLiteral("yyyy-MM-dd"));
    if (!last.isValid())
        return QString();
    // The entries before that day, and of that day those of its first
    // holders (a day's groups follow its holders).
    clearTable(source);
    if (!copyRows(source, period(parameters.from(), last.addDays(-1)), parameters.wasteFilter(),
                  parameters.ownerFilter(), byDate, managementRead)
        || !copyFirstHolders(source, parameters, last, layout, rows, managementRead)) {
        return QString();
    }
    PageContent page;
    selectionHeading(page, title, parameters.from(), parameters.to());
    layout.layout(page, ByDate);
    return page.takeBody().contentMarkup();
}

PageEntries SelectionSource::page(const Source &source, const SelectionParameters &parameters, const QString &title,
                                  const Layout &layout)
{
    fillSelectionTable(source, parameters.from(), parameters.to(), parameters.wasteFilter(),
                       parameters.ownerFilter());
    // The body is handed over once its writer is gone, so that the list
    // holds the one copy of it.
    Kestrion::ReportContent body;
    {
        PageContent page;
        selectionHeading(page, title, parameters.from(), parameters.to());
        layout(page, parameters.selection());
        body = page.takeBody();
    }
    PageEntries pages;
    pages.append(QStringLiteral("Dokument"), std::move(body));
    return pages;
}
