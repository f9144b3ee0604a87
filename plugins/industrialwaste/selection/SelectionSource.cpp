#include "SelectionSource.h"

#include "SelectionParameters.h"
#include "transfercards/Consignments.h"

#include "Sql.h"

#include <QSqlQuery>

#include <algorithm>

const SelectionSource::Source SelectionSource::Transfers = {"t__selection_detail", 2, 1};
const SelectionSource::Source SelectionSource::Production = {"t__selection_detail_c", 5, 66};

namespace {

const char *const CreateTable =
        "CREATE TEMP TABLE IF NOT EXISTS '%1' ('user_id' INTEGER,'ownerB_id' INTEGER,'waste_id' INTEGER,"
        "'originDate' DATE,'industrialWasteOperationType_id' INTEGER,'originWeight' REAL,'numberB' TEXT,"
        "'numberA' TEXT,'carNumber' TEXT,'ownerA_id' INTEGER,'place_id' INTEGER,'otherConfirm' INTEGER,"
        "'id' INTEGER)";

// %1 table, %2 operation type, %3 the dates (of originDate), %4 waste
// filter, %5 owner filter, %6 the way the table is read and %7 its order. A
// period of most of the register is read through in stored order and its
// rows go in by date, as the date index gives them.
const char *const RegisterRows =
        "INSERT INTO %1(user_id, ownerB_id, waste_id, originDate, industrialWasteOperationType_id, "
        "originWeight, numberB, numberA, carNumber, ownerA_id, place_id, id)select user_id, ownerB_id, "
        "waste_id, originDate, industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
        "ownerA_id, place_id, id from industrial_wastes x %6WHERE ifnull(template,0)=0 and "
        "industrialWasteOperationType_id in (%2) and %3 %4 %5%7";

// The same with the management type as %2 and the dates of x.date.
const char *const ManagementRows =
        "INSERT INTO %1(user_id, ownerB_id, waste_id, originDate, industrialWasteOperationType_id, "
        "originWeight, numberB, numberA, carNumber, ownerA_id, place_id, id, otherConfirm)select p.user_id, "
        "x.ownerB_id, p.waste_id, x.date, x.industrialWasteManagementType_id, x.weight, x.otherNumberB, "
        "x.otherNumberA, x.otherCarNumber, x.ownerA_id, x.place_id, x.id, x.otherConfirm from "
        "industrial_wastes p, industrial_waste_managements x %6WHERE ifnull(p.template,0)=0 and "
        "x.industrialWaste_id=p.id and x.industrialWasteManagementType_id=%2 and %3 %4 %5";

// The days of the first %6 entries in date order, each list read along its
// date index and stopping there (a sort of the whole period would read all
// of it): the register rows of operation type %1 and the managements of
// type %1, %2 and %3 the period, %4 waste filter, %5 owner filter.
const char *const RegisterDays =
        "SELECT originDate FROM industrial_wastes x INDEXED BY i__industrial_wastes__originDate "
        "WHERE ifnull(template,0)=0 and industrialWasteOperationType_id in (%1) and originDate between "
        "date('%2') AND date('%3') %4 %5ORDER BY originDate LIMIT %6";
// The managements' list reads them as %7 says.
const char *const ManagementDays =
        "SELECT x.date FROM industrial_waste_managements x %7CROSS JOIN industrial_wastes p ON "
        "x.industrialWaste_id=p.id WHERE ifnull(p.template,0)=0 and x.industrialWasteManagementType_id=%1 and "
        "x.date between date('%2') AND date('%3') %4 %5ORDER BY x.date LIMIT %6";

// How many managements of type %1 the register holds, counted up to %2.
const char *const ManagementsOfType =
        "SELECT count(*) FROM (SELECT 1 FROM industrial_waste_managements INDEXED BY "
        "i__industrial_waste_managements__industrialWasteManagementyType_id WHERE "
        "industrialWasteManagementType_id=%1 LIMIT %2)";

// Managements of a type the register holds fewer of than this many times
// the entries a head looks for are read through the type's index and
// sorted: along the date index, a type that is rare or missing would have
// the whole period read.
const int RareType = 16;

// The holders of a day's entries in the table, each with the number of its
// entries, in the order the layouts list a day: by name and id, those
// without a record (a null name and id) first. %1 the table, %2 the owner
// column, %3 the day.
const char *const DayOwners =
        "SELECT g.owner, g.entries, o.id IS NULL FROM (SELECT %2 AS owner, count(*) AS entries FROM '%1' "
        "WHERE originDate=date('%3') GROUP BY %2) g LEFT JOIN owners o ON o.id=g.owner ORDER BY o.name, o.id";

// Takes out of the table the entries of the day (%3) whose holder (%2) has
// a record and is none of %4.
const char *const LaterOwners =
        "DELETE FROM %1 WHERE originDate=date('%3') AND %2 NOT IN(%4) AND EXISTS(SELECT 1 FROM owners o "
        "WHERE o.id=%1.%2)";

// The ways a head reads the register rows and the managements of a few
// days: along their date indexes.
const char *const RegisterByDate = "INDEXED BY i__industrial_wastes__originDate ";
const char *const ManagementByDate = "INDEXED BY i__industrial_waste_managements__date ";
const char *const ManagementByType =
        "INDEXED BY i__industrial_waste_managements__industrialWasteManagementyType_id ";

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

// Copies the register rows and the managements whose dates pass `dates`
// (a condition on the date column %1) and the filters, each table read as
// registerRead and managementRead say, the register rows in `order`.
void copyRows(const SelectionSource::Source &source, const QString &dates, const QString &wasteFilter,
              const QString &ownerFilter, const QString &registerRead, const QString &order,
              const QString &managementRead)
{
    const QString table = QLatin1String(source.table);
    Document::execute(Document::filledIn(QLatin1String(RegisterRows), table, source.operationType,
                                         dates.arg(QStringLiteral("originDate")), wasteFilter, ownerFilter, registerRead,
                                         order));
    Document::execute(Document::filledIn(QLatin1String(ManagementRows), table, source.managementType,
                                         dates.arg(QStringLiteral("x.date")), wasteFilter, ownerFilter, managementRead));
}

// Leaves in the table, of the day's entries, those of its first holders in
// the layout's order whose rows pass `rows` rows of the day's table
// (ownerRows of a holder's entries), the holders without a record, which
// come first, always among them. False where a statement failed.
bool keepFirstOwners(const SelectionSource::Source &source, const QDate &day,
                     const SelectionSource::DayLayout &layout, int rows)
{
    const QString table = QLatin1String(source.table);
    QSqlQuery owners;
    owners.setForwardOnly(true);
    if (!Sql::exec(owners, Document::filledIn(QLatin1String(DayOwners), table, layout.ownerColumn, dayText(day))))
        return false;
    QStringList ids;
    // The day's heading row.
    qint64 laidOut = 1;
    while (owners.next()) {
        if (laidOut > rows) {
            owners.finish();
            return Document::execute(Document::filledIn(QLatin1String(LaterOwners), table, layout.ownerColumn,
                                                        dayText(day), ids.join(QLatin1Char(','))));
        }
        if (!owners.value(2).toBool())
            ids.append(QString::number(owners.value(0).toLongLong()));
        laidOut += layout.ownerRows(owners.value(1).toLongLong());
    }
    return true;
}

} // namespace

void SelectionSource::fillSelectionTable(const Source &source, const QDate &from, const QDate &to,
                                         const QString &wasteFilter, const QString &ownerFilter)
{
    clearTable(source);
    const QString scan = Consignments::tableScan(from, to);
    const QString order = scan.isEmpty() ? QString() : QStringLiteral(" ORDER BY originDate, id");
    copyRows(source, period(from, to), wasteFilter, ownerFilter, scan, order, QString());
}

QString SelectionSource::selectionHeading(const QString &title, const QDate &from, const QDate &to)
{
    return QStringLiteral("<h1 align='center'>") + title + QStringLiteral("</h1>")
            + Document::filledIn(QStringLiteral("<p align='right'>\nInformacja za okres: %1 - %2\n</p>"), from, to);
}

QString SelectionSource::headPage(const Source &source, const SelectionParameters &parameters,
                                  const QString &heading, const DayLayout &layout, int rows)
{
    if (parameters.selection() != ByDate || rows <= 0)
        return QString();
    QSqlQuery count;
    const qint64 rare = qint64(RareType) * (rows + 1);
    if (!Sql::exec(count, Document::filledIn(QLatin1String(ManagementsOfType), source.managementType, rare))
        || !count.next()) {
        return QString();
    }
    const QString managementRead =
            QLatin1String(count.value(0).toLongLong() < rare ? ManagementByType : ManagementByDate);
    count.finish();
    // The day of the entry after the first `rows`: the two lists merged.
    QStringList days;
    for (const auto &[statement, type] :
         {std::pair(RegisterDays, source.operationType), std::pair(ManagementDays, source.managementType)}) {
        QSqlQuery day;
        day.setForwardOnly(true);
        if (!Sql::exec(day, Document::filledIn(QLatin1String(statement), type, dayText(parameters.from()),
                                               dayText(parameters.to()), parameters.wasteFilter(), parameters.ownerFilter(),
                                               rows + 1, managementRead))) {
            return QString();
        }
        while (day.next())
            days.append(day.value(0).toString());
    }
    if (days.size() <= rows)
        return QString();
    std::nth_element(days.begin(), days.begin() + rows, days.end());
    const QDate last = QDate::fromString(days.at(rows).left(10), QStringLiteral("yyyy-MM-dd"));
    if (!last.isValid())
        return QString();
    // The entries up to that day, of which that day's first holders (a
    // day's groups follow its holders) are laid out: a day of many entries
    // is read once, but only the start of its table is made.
    clearTable(source);
    copyRows(source, period(parameters.from(), last), parameters.wasteFilter(), parameters.ownerFilter(),
             QLatin1String(RegisterByDate), QString(), managementRead);
    if (!keepFirstOwners(source, last, layout, rows))
        return QString();
    QString markup = heading;
    layout.layout(markup, ByDate);
    return markup;
}

Document::PageList SelectionSource::page(const Source &source, const SelectionParameters &parameters,
                                         const QString &heading, const std::function<void(QString &, int)> &layout)
{
    fillSelectionTable(source, parameters.from(), parameters.to(), parameters.wasteFilter(),
                       parameters.ownerFilter());
    QString markup = heading;
    layout(markup, parameters.selection());
    return {{QStringLiteral("Dokument"), markup}};
}
