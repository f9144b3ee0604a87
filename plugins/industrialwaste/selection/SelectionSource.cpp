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

// %1 table, %2 operation type, %3 and %4 the period, %5 waste filter, %6
// owner filter, %7 the table scan and %8 its order. A period of most of the
// register is read through in stored order and its rows go in by date, as
// the date index gives them.
const char *const RegisterRows =
        "INSERT INTO %1(user_id, ownerB_id, waste_id, originDate, industrialWasteOperationType_id, "
        "originWeight, numberB, numberA, carNumber, ownerA_id, place_id, id)select user_id, ownerB_id, "
        "waste_id, originDate, industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
        "ownerA_id, place_id, id from industrial_wastes x %7WHERE ifnull(template,0)=0 and "
        "industrialWasteOperationType_id in (%2) and originDate between date('%3') AND date('%4') %5 %6%8";

// The same with the management type as %2.
const char *const ManagementRows =
        "INSERT INTO %1(user_id, ownerB_id, waste_id, originDate, industrialWasteOperationType_id, "
        "originWeight, numberB, numberA, carNumber, ownerA_id, place_id, id, otherConfirm)select p.user_id, "
        "x.ownerB_id, p.waste_id, x.date, x.industrialWasteManagementType_id, x.weight, x.otherNumberB, "
        "x.otherNumberA, x.otherCarNumber, x.ownerA_id, x.place_id, x.id, x.otherConfirm from "
        "industrial_wastes p, industrial_waste_managements x WHERE ifnull(p.template,0)=0 and "
        "x.industrialWaste_id=p.id and x.industrialWasteManagementType_id=%2 and x.date between "
        "date('%3') AND date('%4') %5 %6";

// The days of the first %6 entries in date order, each list read along its
// date index and stopping there (a sort of the whole period would read all
// of it): the register rows of operation type %1 and the managements of
// type %1, %2 and %3 the period, %4 waste filter, %5 owner filter.
const char *const RegisterDays =
        "SELECT originDate FROM industrial_wastes x INDEXED BY i__industrial_wastes__originDate "
        "WHERE ifnull(template,0)=0 and industrialWasteOperationType_id in (%1) and originDate between "
        "date('%2') AND date('%3') %4 %5ORDER BY originDate LIMIT %6";
const char *const ManagementDays =
        "SELECT x.date FROM industrial_waste_managements x INDEXED BY i__industrial_waste_managements__date "
        "CROSS JOIN industrial_wastes p ON x.industrialWaste_id=p.id WHERE ifnull(p.template,0)=0 and "
        "x.industrialWasteManagementType_id=%1 and x.date between date('%2') AND date('%3') %4 %5"
        "ORDER BY x.date LIMIT %6";

// The grouping by date.
const int ByDate = 1;

} // namespace

void SelectionSource::fillSelectionTable(const Source &source, const QDate &from, const QDate &to,
                                         const QString &wasteFilter, const QString &ownerFilter)
{
    const QString table = QLatin1String(source.table);
    const QString first = from.toString(QStringLiteral("yyyy-MM-dd"));
    const QString last = to.toString(QStringLiteral("yyyy-MM-dd"));
    Document::execute(Document::l(QLatin1String(CreateTable), table));
    Document::execute(Document::l(QStringLiteral("DELETE FROM '%1'"), table));
    const QString scan = Consignments::tableScan(from, to);
    const QString order = scan.isEmpty() ? QString() : QStringLiteral(" ORDER BY originDate, id");
    Document::execute(Document::l(QLatin1String(RegisterRows), table, source.operationType, first, last,
                                  wasteFilter, ownerFilter, scan, order));
    Document::execute(Document::l(QLatin1String(ManagementRows), table, source.managementType, first, last,
                                  wasteFilter, ownerFilter));
}

QString SelectionSource::selectionHeading(const QString &title, const QDate &from, const QDate &to)
{
    return QStringLiteral("<h1 align='center'>") + title + QStringLiteral("</h1>")
            + Document::l(QStringLiteral("<p align='right'>\nInformacja za okres: %1 - %2\n</p>"), from, to);
}

QString SelectionSource::headPage(const Source &source, const SelectionParameters &parameters,
                                  const QString &heading, const std::function<void(QString &, int)> &layout,
                                  int rows)
{
    if (parameters.selection() != ByDate || rows <= 0)
        return QString();
    // The day of the entry after the first `rows`: the two lists merged.
    QStringList days;
    for (const auto &[statement, type] :
         {std::pair(RegisterDays, source.operationType), std::pair(ManagementDays, source.managementType)}) {
        QSqlQuery day;
        day.setForwardOnly(true);
        if (!Sql::exec(day, QString::fromLatin1(statement)
                                    .arg(QString::number(type), parameters.from().toString(QStringLiteral("yyyy-MM-dd")),
                                         parameters.to().toString(QStringLiteral("yyyy-MM-dd")),
                                         parameters.wasteFilter(), parameters.ownerFilter(),
                                         QString::number(rows + 1)))) {
            return QString();
        }
        while (day.next())
            days.append(day.value(0).toString());
    }
    if (days.size() <= rows)
        return QString();
    std::nth_element(days.begin(), days.begin() + rows, days.end());
    // The entries of the last day all belong to the head: the page's groups
    // never part a day.
    const QDate last = QDate::fromString(days.at(rows).left(10), QStringLiteral("yyyy-MM-dd"));
    if (!last.isValid())
        return QString();
    fillSelectionTable(source, parameters.from(), last, parameters.wasteFilter(), parameters.ownerFilter());
    QString markup = heading;
    layout(markup, ByDate);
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
