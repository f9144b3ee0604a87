#include "Neutralization.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "CellRow.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "summarytables/WasteWalk.h"
#include "transfercards/Consignments.h"

#include <QHash>
#include <QPair>
#include <QSqlQuery>

#include <algorithm>
#include <utility>
#include <functional>

namespace {

// The produced wastes of one row: four texts, one line per waste in each.
struct ProducedWastes
{
    QStringList codes;
    QStringList kinds;
    QStringList masses;
    QStringList dryMasses;
};

// The produced wastes of every installation and treated waste of the
// period, read in one statement: a row's own statement would read the
// managements of its installation once for every row.
using ProducedByPair = QHash<QPair<int, int>, ProducedWastes>;

ProducedByPair producedWastes(const QDate &from, const QDate &to, bool dateIndex)
{
    ProducedByPair produced;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (Sql::exec(query, Neutralization::producedWastesQuery(from, to, dateIndex))) {
        while (Sql::next(query)) {
            ProducedWastes &wastes = produced[qMakePair(query.value(0).toInt(), query.value(1).toInt())];
            wastes.codes.append(query.value(2).toString());
            wastes.kinds.append(query.value(3).toString());
            wastes.masses.append(Document::quantityText(query.value(4).toDouble(), true));
            wastes.dryMasses.append(Document::quantityText(query.value(5).toDouble(), true));
        }
    }
    return produced;
}

// The least rows of a head: a sheet holds about seven of the table's tall
// rows, and a head of shorter rows must still run past the first sheet.
const int HeadRows = 24;

// The managements of the period treated in an installation by a process
// that is neither landfill nor thermal, of records that are no templates:
// the tables `g`, the record managed `p` and its process `m`, with the
// joins given, and the conditions. The period is looked up in the index of
// the dates only where asked (a period of a small share of the register,
// whose few rows the index finds at once): for a large share that fetches
// the period's managements, and their records, in the order of their
// dates from all over both tables, which takes ever longer a row as the
// register grows; they are read in the order they are stored. Those of a
// pair are read through the records of its waste and their managements
// (the indexes of both), so that they cost what that waste's records do.
//
// How the whole period's managements are found: along any index the
// statement's conditions name (to find a few), in stored order (to read
// them all: along the index of the installation they were fetched from all
// over the table once for each installation), or from the produced wastes,
// few of the records, along the index of the management each came of.
enum class Managements { AnyIndex, Stored, OfProduced };

QString treatedManagements(const QDate &from, const QDate &to, const QString &joins,
                           const Neutralization::Pair &pair, bool byDate = false,
                           Managements managements = Managements::AnyIndex)
{
    QString text;
    if (pair.installation != 0)
        text = QStringLiteral("industrial_wastes p CROSS JOIN industrial_waste_managements g ON g.industrialWaste_id=p.id ");
    else if (managements == Managements::OfProduced)
        text = QStringLiteral("industrial_wastes pp CROSS JOIN industrial_waste_managements g "
                              "ON g.id=pp.industrialWasteManagement_id "
                              "INNER JOIN industrial_wastes p ON p.id=g.industrialWaste_id ");
    else
        text = QStringLiteral("industrial_waste_managements g %1INNER JOIN industrial_wastes p ON p.id=g.industrialWaste_id ")
                       .arg(managements == Managements::Stored && !byDate ? QStringLiteral("NOT INDEXED ") : QString());
    const QString date = byDate ? QStringLiteral("g.date") : QStringLiteral("+g.date");
    text += QStringLiteral("INNER JOIN neutralization_methods m ON g.neutralizationMethod_id=m.id %1"
                           "WHERE m.dump=0 AND m.insterm=0 AND ifnull(p.template,0)=0 "
                           "AND %4>='%2' AND %4<='%3' ")
                    .arg(joins, from.toString(Qt::ISODate), to.toString(Qt::ISODate), date);
    if (pair.installation != 0)
        text += QStringLiteral("AND p.waste_id=%1 AND +g.neutralizationInstallation=%2 ")
                        .arg(pair.waste)
                        .arg(pair.installation);
    return text;
}

// Whether the statement of the whole period looks its period up in the
// index of the dates: where the period holds a small share of the register.
bool byDate(const QDate &from, const QDate &to, const Neutralization::Pair &pair)
{
    return pair.installation == 0 && Consignments::tableScan(from, to).isEmpty();
}

// Calls `visit` with each installation and waste that may have rows in the
// period, in the table's order, until it returns false: the installations
// that treated anything in the period, each with every waste that records
// have, in the order of their ids. A pair reads the records of its waste:
// once the wastes visited hold more than `budget` records, the walk stops
// and returns false (a head that would read more of the register than the
// whole page's one pass through it).
bool walkPairs(const QDate &from, const QDate &to, const std::function<bool(const Neutralization::Pair &)> &visit,
               qint64 budget)
{
    QSqlQuery installations;
    installations.setForwardOnly(true);
    if (!Sql::exec(installations, QStringLiteral("SELECT id FROM neutralization_installations ORDER BY id")))
        return true;
    qint64 read = 0;
    while (Sql::next(installations)) {
        Neutralization::Pair pair;
        pair.installation = installations.value(0).toInt();
        QSqlQuery treated;
        if (!Sql::exec(treated, QStringLiteral("SELECT 1 FROM %1AND g.neutralizationInstallation=%2 LIMIT 1")
                                        .arg(treatedManagements(from, to, QString(), Neutralization::Pair()))
                                        .arg(pair.installation))
            || !Sql::next(treated))
            continue;
        WasteWalk wastes;
        while (wastes.next(pair.waste)) {
            QSqlQuery records;
            if (!Sql::exec(records, QStringLiteral("SELECT count(*) FROM industrial_wastes WHERE waste_id=%1")
                                            .arg(pair.waste))
                || !Sql::next(records))
                return false;
            read += records.value(0).toLongLong();
            if (read > budget)
                return false;
            if (!visit(pair))
                return true;
        }
    }
    return true;
}

// The part of the register a head may read through the records of its
// wastes, row by row along their index; the whole page reads it once in
// stored order. A register of fewer records than the least budget is read
// quickly either way.
const int HeadShare = 2;
const qint64 LeastBudget = 100000;

// Adds the rows of the pair (of every pair where it is none) to the table,
// numbered on from `number`, with the wastes their treatment produced.
void appendRows(PageContent &page, int &number, const QDate &from, const QDate &to, const Neutralization::Pair &pair,
                const ProducedByPair &produced)
{
    const bool dateIndex = byDate(from, to, pair);
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!Sql::exec(query, Neutralization::installationQuery(from, to, pair, dateIndex)))
        return;
    while (Sql::next(query)) {
        auto value = [&query](const char *column) { return query.value(QLatin1String(column)); };
        ProducedWastes wastes = produced.value(qMakePair(value("id").toInt(), value("waste_id").toInt()));
        // Nothing produced still shows a zero mass.
        if (wastes.masses.isEmpty()) {
            wastes.masses.append(Document::quantityText(0, true));
            wastes.dryMasses.append(Document::quantityText(0, true));
        }
        const QString lineFeed = QStringLiteral("\n");
        Neutralization::installationRow(page, {
                number,
                value("name"),
                value("coordinates"),
                value("installationName"),
                value("processingName"),
                Document::quantityText(value("yearWasteAmount").toDouble(), true),
                value("poverPlan"),
                value("process"),
                value("wasteCode"),
                value("wasteName"),
                Document::quantityText(value("weight").toDouble(), true),
                Document::quantityText(value("dryWeight"), true),
                wastes.codes.join(lineFeed),
                wastes.kinds.join(lineFeed),
                wastes.masses.join(lineFeed),
                wastes.dryMasses.join(lineFeed),
        });
        ++number;
    }
}

} // namespace

QString Neutralization::name() const
{
    return QStringLiteral(
            "Dział  7. Instalacje i urządzenia do odzysku lub unieszkodliwiania odpadów");
}

int Neutralization::orientation() const
{
    return 1;
}

Document::FormGroups Neutralization::formGroups() const
{
    return WasteForm::Period | WasteForm::PreviousYearNote;
}

void Neutralization::installationHeading(PageContent &page, const QDate &from, const QDate &to)
{
    const QString period = onlyYear(from, to) != 0
            ? filledIn(QStringLiteral("za rok: %1"), from.year())
            : filledIn(QStringLiteral("za okres: od %1 do %2"), from, to);
    page.paragraph(Paragraph().heading(1),
                   filledIn(QStringLiteral("Dział 7. Zbiorcze zestawienie danych o instalacjach i urządzeniach "
                                           "służących do odzysku lub unieszkodliwiania odpadów, z wyłączeniem "
                                           "składowisk odpadów, obiektów unieszkodliwiania odpadów wydobywczych "
                                           "oraz spalarni i współspalarni odpadów %1"),
                            period));
}

void Neutralization::installationTableHead(PageContent &page)
{
    const auto whole = [](int width, const char *text) -> std::pair<TableCell, QVariant> {
        return {TableCell::label().width(width).rowSpan(3), QString::fromUtf8(text)};
    };
    const auto waste = [](int width, const char *text) -> std::pair<TableCell, QVariant> {
        return {TableCell::label().width(width).rowSpan(2), QString::fromUtf8(text)};
    };
    const auto masses = [](const char *text) -> std::pair<TableCell, QVariant> {
        return {TableCell::label().width(5).colSpan(2), QString::fromUtf8(text)};
    };
    const auto mass = [](const char *text) -> std::pair<TableCell, QVariant> {
        return {TableCell::label().width(5), QString::fromUtf8(text)};
    };
    page.beginTable(1, 2);
    CellRow::writeRows(
            page,
            {// The numbers of a register's thousands of rows keep their
             // column's width: a head of the first rows then lays out the
             // page's first sheet.
             {{TableCell::label().width(4).rowSpan(3).alignText(TableCell::Align::Center), QStringLiteral("Lp.")},
              whole(7, "Nazwa instalacji lub urządzenia"),
              whole(7, "Współrzędne geograficzne"),
              whole(7, "Rodzaj instalacji lub urządzenia"),
              whole(8, "Typ procesu przetwarzania odpadów"),
              whole(8,
                    "Roczna ilość odpadów dopuszczona do odzysku lub unieszkodliwienia "
                    "określona w decyzji [Mg/rok]"),
              whole(7, "Projektowana moc przerobowa [Mg/rok]"),
              {TableCell::label().colSpan(5),
               QStringLiteral("Odpady poddane procesowi odzysku lub unieszkodliwiania w roku sprawozdawczym")},
              {TableCell::label().colSpan(4),
               QStringLiteral("Odpady powstające podczas procesu odzysku lub unieszkodliwiania")}},
             {waste(4, "proces [R lub D]"), waste(6, "kod odpadów"), waste(8, "rodzaj odpadów"),
              masses("masa odpadów [Mg]"), waste(6, "kod odpadów"), waste(8, "rodzaj odpadów"),
              masses("Masa odpadów [Mg]")},
             {mass("masa odpadów"), mass("sucha masa odpadów"), mass("masa odpadów"), mass("sucha masa odpadów")}},
            PageContent::HeadRow);
}

TableCell Neutralization::rowCell(Column column)
{
    TableCell cell = TableCell();
    switch (column) {
    case Number:
    case Process:
    case WasteCode:
    case ProducedCodes:
        return cell.alignText(TableCell::Align::Center);
    case AdmittedAmount:
    case Capacity:
    case Mass:
    case DryMass:
    case ProducedMasses:
    case ProducedDryMasses:
        return cell.alignText(TableCell::Align::Right);
    case ProducedKinds:
        return cell.alignText(TableCell::Align::Left);
    case Installation:
    case Coordinates:
    case InstallationKind:
    case ProcessingType:
    case WasteKind:
    case ColumnCount:
        break;
    }
    return cell;
}

void Neutralization::installationRow(PageContent &page, const QVariantList &values)
{
    page.beginRow();
    for (int column = 0; column < ColumnCount; ++column)
        page.valueCell(rowCell(Column(column)), values.value(column));
    page.endRow();
}

QString Neutralization::installationQuery(const QDate &from, const QDate &to, const Pair &pair, bool dateIndex)
{
    // The masses of a row are added up in the order of their dates, then of
    // their entry, whichever way the statement reads them: the last digit
    // of a sum depends on that order, and a pair's rows read alone are
    // those of the whole period.
    return QStringLiteral(
                   "SELECT i.id, i.poverPlan, i.name as name, i.yearWasteAmount as yearWasteAmount, "
                   "i.coordinates as coordinates, t.name as installationName, "
                   "b.name as processingName, r.code as wasteCode, r.name as wasteName, r.water, "
                   "s.weight AS weight, s.dryWeight AS dryWeight, m.name AS process, r.id as waste_id "
                   "FROM (SELECT installation, waste, method, SUM(weight) AS weight, "
                   "SUM(dryWeight) AS dryWeight FROM (SELECT g.neutralizationInstallation AS installation, "
                   "p.waste_id AS waste, g.neutralizationMethod_id AS method, g.weight AS weight, "
                   "g.dryWeight AS dryWeight FROM %1ORDER BY 1, 2, 3, g.date, g.id) GROUP BY 1, 2, 3) s "
                   "INNER JOIN neutralization_installations i ON i.id=s.installation "
                   "INNER JOIN wastes r ON r.id=s.waste "
                   "INNER JOIN neutralization_methods m ON m.id=s.method "
                   "LEFT JOIN installation_types t ON i.installationType_id=t.id "
                   "LEFT JOIN waste_processing_types b ON i.wasteProcessingType_id=b.id "
                   "ORDER BY i.id, r.id, m.id")
            .arg(treatedManagements(from, to, QString(), pair, dateIndex, Managements::Stored));
}

QString Neutralization::producedWastesQuery(const QDate &from, const QDate &to, bool dateIndex)
{
    // The masses of a produced waste are added up in the order of its
    // records. Read from the managements, the statement looked up every
    // record of the period for what it produced.
    return QStringLiteral(
                   "SELECT installation, waste, code, name, SUM(weight) AS weight, SUM(dryWeight) AS dryWeight "
                   "FROM (SELECT g.neutralizationInstallation AS installation, p.waste_id AS waste, "
                   "r.id AS produced, r.code AS code, r.name AS name, pp.originWeight AS weight, "
                   "pp.dryWeightA AS dryWeight FROM %1"
                   "AND pp.industrialWasteManagement_id IS NOT NULL "
                   "AND g.neutralizationInstallation IS NOT NULL AND p.waste_id IS NOT NULL "
                   "ORDER BY 1, 2, 3, pp.id) GROUP BY 1, 2, 3 ORDER BY 1, 2, 3")
            .arg(treatedManagements(from, to, QStringLiteral("INNER JOIN wastes r ON pp.waste_id=r.id "), Pair(),
                                    dateIndex, Managements::OfProduced));
}

Kestrion::ReportContent Neutralization::page(const Values &values, int rows)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateLastYear(from, to);

    PageContent page;
    installationHeading(page, from, to);
    installationTableHead(page);
    int number = 1;
    // The produced wastes of every pair, read once from the produced
    // records (few of the register's), for the page and its head alike.
    const ProducedByPair produced = producedWastes(from, to, byDate(from, to, Pair()));
    if (rows == 0) {
        appendRows(page, number, from, to, Pair(), produced);
    } else {
        QSqlQuery all;
        if (!Sql::exec(all, QStringLiteral("SELECT count(*) FROM industrial_wastes")) || !Sql::next(all))
            return Kestrion::ReportContent();
        const bool walked = walkPairs(
                from, to,
                [&](const Pair &pair) {
                    appendRows(page, number, from, to, pair, produced);
                    return number <= rows;
                },
                std::max(LeastBudget, all.value(0).toLongLong() / HeadShare));
        if (!walked)
            return Kestrion::ReportContent();
    }
    if (number == 1)
        return Kestrion::ReportContent();
    page.endTable();
    return page.takeBody();
}

PageEntries Neutralization::entries(const Values &values)
{
    PageEntries pages;
    Kestrion::ReportContent body = page(values, 0);
    if (!body.isEmpty())
        pages.append(QStringLiteral("Dokument"), std::move(body));
    return pages;
}

QString Neutralization::headPage(const Values &values, int rows)
{
    const Kestrion::ReportContent head = page(values, qBound(1, rows, HeadRows));
    return head.isEmpty() ? QString() : head.contentMarkup();
}

QList<Document::DatedRows> Neutralization::pageSources(const Values &values) const
{
    // The managements of the period and the records they produced.
    return RegisterPeriod::rows(values);
}
