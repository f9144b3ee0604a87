#include "Limit.h"
#include "Paragraph.h"

#include "Decimal.h"
#include "Message.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "PrintedPercent.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// One limit as read before any is measured.
struct LimitRow
{
    int id = 0;
    QVariant name;
    double weight = 0;
    int wasteType = 0;
    int operationType = 0;
    int managementType = 0;
    QDate from;
    QDate to;
    QDate managementFrom;
    QDate managementTo;
    bool announced = false;
};

// A stored date; an empty text or one that is no date is none.
QDate storedDate(const QVariant &value)
{
    return QDate::fromString(value.toString(), QStringLiteral("yyyy-MM-dd"));
}

// Every limit in the order of the names; none when they cannot be read.
QList<LimitRow> readLimits()
{
    QList<LimitRow> limits;
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT * FROM limits ORDER BY name ASC")))
        return limits;
    while (Sql::next(query)) {
        const QSqlRecord record = query.record();
        LimitRow limit;
        limit.id = record.value(QStringLiteral("id")).toInt();
        limit.name = record.value(QStringLiteral("name"));
        limit.weight = record.value(QStringLiteral("weight")).toDouble();
        limit.wasteType = record.value(QStringLiteral("wasteType")).toInt();
        limit.operationType = record.value(QStringLiteral("industrialWasteOperationType_id")).toInt();
        limit.managementType = record.value(QStringLiteral("industrialWasteManagementType_id")).toInt();
        limit.from = storedDate(record.value(QStringLiteral("industrialWasteDateFrom")));
        limit.to = storedDate(record.value(QStringLiteral("industrialWasteDateTo")));
        limit.managementFrom = storedDate(record.value(QStringLiteral("industrialWasteManagementDateFrom")));
        limit.managementTo = storedDate(record.value(QStringLiteral("industrialWasteManagementDateTo")));
        limit.announced = record.value(QStringLiteral("message")).toInt() != 0;
        limits.append(limit);
    }
    return limits;
}

// The link lists of one limit, each id as its decimal text.
struct Links
{
    QString codes;
    QStringList wastes;
    QStringList transferringOwners;
    QStringList receivingOwners;
    QStringList regions;
    QStringList places;
    QStringList methods;
    QStringList landfills;
};

// The id of a link row; empty for a row without one, which links nothing.
QString linkId(const QVariant &value)
{
    bool number = false;
    const qlonglong id = value.toLongLong(&number);
    return number ? QString::number(id) : QString();
}

// The ids of the first column of a link query over the limit.
QStringList linkIds(const char *statement, int limit)
{
    QStringList ids;
    QSqlQuery query;
    if (!Sql::exec(query, Document::filledIn(QLatin1String(statement), limit)))
        return ids;
    while (Sql::next(query)) {
        const QString id = linkId(query.value(0));
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}

Links readLinks(int limit)
{
    Links links;
    QSqlQuery query;
    if (Sql::exec(query, Document::filledIn(QStringLiteral("SELECT w.code, w.id FROM limit_wastes l, wastes w "
                                                           "WHERE w.id=l.waste_id AND l.limit_id=%1"),
                                            limit))) {
        while (Sql::next(query)) {
            const QString id = linkId(query.value(1));
            if (id.isEmpty())
                continue;
            links.wastes.append(id);
            if (!links.codes.isEmpty())
                links.codes += QLatin1Char('\n');
            links.codes += query.value(0).toString();
        }
    }
    if (Sql::exec(query, Document::filledIn(QStringLiteral("SELECT l.owner_id, l.type FROM limit_owners l "
                                                           "WHERE l.limit_id=%1"),
                                            limit))) {
        while (Sql::next(query)) {
            const QString id = linkId(query.value(0));
            if (id.isEmpty())
                continue;
            // Type 0 hands the waste over, any other type accepts it.
            if (query.value(1).toInt() == 0)
                links.transferringOwners.append(id);
            else
                links.receivingOwners.append(id);
        }
    }
    links.regions = linkIds("SELECT l.region_id FROM limit_regions l WHERE l.limit_id=%1", limit);
    links.places = linkIds("SELECT l.place_id FROM limit_places l WHERE l.limit_id=%1", limit);
    links.methods = linkIds("SELECT l.neutralizationMethod_id FROM limit_neutralization_methods l "
                            "WHERE l.limit_id=%1",
                            limit);
    links.landfills = linkIds("SELECT l.dumpingGround_id FROM limit_dumping_grounds l WHERE l.limit_id=%1", limit);
    return links;
}

// The text of a kind of waste in the code column.
QString wasteTypeText(int wasteType)
{
    switch (wasteType) {
    case 0:
        return QStringLiteral("wszystkie");
    case 1:
        return QStringLiteral("niebezpieczne");
    case 2:
        return QStringLiteral("inne niż niebezpieczne");
    default:
        return QStringLiteral("");
    }
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// " AND column IN(ids) " for a list that is not empty.
QString inList(const char *column, const QStringList &ids)
{
    if (ids.isEmpty())
        return QString();
    return QStringLiteral(" AND %1 IN(%2) ").arg(QLatin1String(column), ids.join(QLatin1Char(',')));
}

// The mass of the register entries that fall under the limit. An entry
// counts once however many of its managements meet the management
// conditions, and not at all without such a management.
QString sumStatement(const LimitRow &limit, const Links &links)
{
    const bool wastesJoin = links.wastes.isEmpty() && limit.wasteType != 0;
    QString statement = QStringLiteral("SELECT SUM(iw.originWeight) as weight FROM industrial_wastes iw ");
    if (wastesJoin)
        statement += QStringLiteral(", wastes w ");
    statement += QStringLiteral("WHERE ifnull(iw.template,0) = 0 ");
    if (limit.operationType != 0)
        statement += Document::filledIn(QStringLiteral(" AND iw.industrialWasteOperationType_id=%1"), limit.operationType);
    if (limit.from.isValid() && limit.to.isValid())
        statement += Document::filledIn(QStringLiteral(" AND iw.originDate BETWEEN date('%1') AND date('%2')"),
                                        dateText(limit.from), dateText(limit.to));
    if (wastesJoin) {
        statement += QStringLiteral(" AND w.id=iw.waste_id ");
        if (limit.wasteType == 1)
            statement += QStringLiteral(" AND w.dangerous=1 ");
        else if (limit.wasteType == 2)
            statement += QStringLiteral(" AND w.dangerous=0 ");
    }
    statement += inList("iw.waste_id", links.wastes);
    statement += inList("iw.ownerB_id", links.transferringOwners);
    statement += inList("iw.ownerA_id", links.receivingOwners);
    statement += inList("iw.region_id", links.regions);

    // One management date alone brings the condition on managements, the
    // period needs both.
    const bool managementJoin = !links.methods.isEmpty() || !links.places.isEmpty() || !links.landfills.isEmpty()
            || limit.managementType != 0 || limit.managementFrom.isValid() || limit.managementTo.isValid();
    if (managementJoin) {
        statement += QStringLiteral(" AND EXISTS (SELECT 1 FROM industrial_waste_managements iwm "
                                    "WHERE iwm.industrialWaste_id = iw.id ");
        if (limit.managementType != 0)
            statement += Document::filledIn(QStringLiteral(" AND iwm.industrialWasteManagementType_id=%1"),
                                            limit.managementType);
        if (limit.managementFrom.isValid() && limit.managementTo.isValid())
            statement += Document::filledIn(QStringLiteral(" AND iwm.date BETWEEN date('%1') AND date('%2')"),
                                            dateText(limit.managementFrom), dateText(limit.managementTo));
        statement += inList("iwm.neutralizationMethod_id", links.methods);
        statement += inList("iwm.place_id", links.places);
        statement += inList("iwm.dumpingGround_id", links.landfills);
        statement += QLatin1Char(')');
    }
    return statement;
}

void announce(const QVariant &name)
{
    Message::Request request;
    request.icon = QMessageBox::Information;
    request.title = QStringLiteral("Limity");
    request.text = Document::filledIn(QStringLiteral("Przekroczono limit <b>%1</b>."), name.toString().toHtmlEscaped());
    request.textFormat = Qt::RichText;
    Message::show(nullptr, request);
}

} // namespace

QString Limit::name() const
{
    return QStringLiteral("Wykorzystane limity");
}

Document::FormGroups Limit::formGroups() const
{
    return {};
}

void Limit::check(const bool &notify)
{
    execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS 't__limit' ('number' INTEGER,'name' TEXT,'code' TEXT,"
                           "'amountA' real,'amountB' real,'amountC' real)"));
    execute(QStringLiteral("DELETE FROM 't__limit'"));

    // Every limit is read before any is measured: the flags change meanwhile.
    const QList<LimitRow> limits = readLimits();
    QSqlQuery insert;
    insert.prepare(QStringLiteral("INSERT INTO `t__limit`(`number`, `name`, `code`, `amountA`, `amountB`, "
                                  "`amountC`) VALUES(:number,:name,:code,:amountA,:amountB,:amountC)"));
    for (int number = 0; number < limits.size(); ++number) {
        const LimitRow &limit = limits.at(number);
        const Links links = readLinks(limit.id);
        const QString code = links.codes.isEmpty() ? wasteTypeText(limit.wasteType) : links.codes;

        // A limit that cannot be measured keeps its flag and gets no row.
        QSqlQuery sum;
        if (!Sql::exec(sum, sumStatement(limit, links)))
            continue;
        const QVariant summed = Sql::next(sum) ? sum.value(0) : QVariant();
        const double mass = summed.toDouble();
        // Within the limit, the usage at most 100 %: the mass at most the
        // limit (at least a limit below zero), compared as the decimals
        // typed; a limit of 0 is never exceeded.
        const Decimal summedMass = Decimal::fromVariant(summed);
        const Decimal limitMass = Decimal::fromDouble(limit.weight);
        const bool within = limitMass.isZero()
                || (limitMass.sign() > 0 ? !(limitMass < summedMass) : !(summedMass < limitMass));
        // The usage printed: of the two masses as they print beside it.
        const QVariant printedUsage =
                PrintedPercent::ofMasses(Decimal::fromVariant(summed), Decimal::fromDouble(limit.weight));

        insert.bindValue(QStringLiteral(":number"), number);
        insert.bindValue(QStringLiteral(":name"), limit.name.toString());
        insert.bindValue(QStringLiteral(":code"), code);
        insert.bindValue(QStringLiteral(":amountA"), limit.weight);
        insert.bindValue(QStringLiteral(":amountB"), mass);
        insert.bindValue(QStringLiteral(":amountC"), Decimal::fromVariant(printedUsage).toDouble());
        Sql::exec(insert);

        if (within) {
            execute(filledIn(QStringLiteral("UPDATE limits SET message=0 WHERE id=%1"), limit.id));
        } else if (!limit.announced) {
            execute(filledIn(QStringLiteral("UPDATE limits SET message=1 WHERE id=%1"), limit.id));
            if (notify)
                announce(limit.name);
        }
    }
}

PageEntries Limit::entries(const Values &)
{
    check(false);
    PageContent page;
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center), QStringLiteral("WYKORZYSTANE LIMITY"));
    page.beginTable();
    // The column heads head every sheet of a long register of limits.
    const char *const captions[ColumnCount] = {"Nazwa", "Kod odpadu", "Kwota limitu [Mg]",
                                               "Masa odpadów zewidencjonowanych w ramach limitu [Mg]",
                                               "Wykorzystanie limitu [%]"};
    const int widths[ColumnCount] = {58, 9, 11, 11, 11};
    page.beginRow(PageContent::HeadRow);
    for (int column = Name; column < ColumnCount; ++column)
        page.cell(TableCell::label().width(widths[column]), QString::fromUtf8(captions[column]));
    page.endRow();
    int rows = 0;
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT * FROM t__limit"))) {
        while (Sql::next(query)) {
            const QSqlRecord record = query.record();
            const auto mass = [&record](const char *column) {
                return quantityText(record.value(QLatin1String(column)), true);
            };
            // The columns in the order of Column.
            const TableCell right = TableCell().alignText(TableCell::Align::Right);
            page.beginRow();
            page.valueCell(TableCell(), record.value(QStringLiteral("name")));
            page.valueCell(TableCell(), record.value(QStringLiteral("code")));
            page.cell(right, mass("amountA"));
            page.cell(right, mass("amountB"));
            page.cell(right, mass("amountC") + QLatin1Char('%'));
            page.endRow();
            ++rows;
        }
    }
    page.endTable();
    PageEntries pages;
    if (rows > 0)
        pages.append(QStringLiteral("Dokument"), page.takeBody());
    return pages;
}
