#include "Consignments.h"

#include "documents/ParameterKeys.h"

#include "CardRecords.h"

#include "Logging.h"

#include "OpenedDatabase.h"
#include "Sql.h"
#include "ValuePack.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>
#include "RegisterKinds.h"

void Consignments::period(const Document::Values &values, QDate &from, QDate &to)
{
    from = values.value(ParameterKeys::DateFrom).toDate();
    to = values.value(ParameterKeys::DateTo).toDate();
    if (values.value(ParameterKeys::PreviousYear).toBool())
        Document::dateLastYear(from, to);
    if (values.value(ParameterKeys::MonthToDate).toBool())
        Document::dateMonth(from, to);
    if (values.value(ParameterKeys::PreviousMonth).toBool())
        Document::dateLastMonth(from, to);
    if (values.value(ParameterKeys::YearToDate).toBool())
        Document::dateYear(from, to);
    if (values.value(ParameterKeys::Today).toBool())
        Document::dateToday(from, to);
}

QString Consignments::wasteFilter(const Document::Values &values)
{
    return idFilter(values, ParameterKeys::Wastes, "waste_id");
}

QString Consignments::idFilter(const Document::Values &values, const QString &key, const char *column)
{
    const QString ids = Sql::idList(ParameterKeys::idsOf(values, key));
    return ids.isEmpty() ? QString() : QStringLiteral("AND %1 IN(%2) ").arg(QLatin1String(column), ids);
}

QString Consignments::ownerFilter(const Document::Values &values)
{
    const QString ids = Sql::idList(ParameterKeys::idsOf(values, ParameterKeys::Owners));
    return ids.isEmpty() ? QString()
                         : QStringLiteral("AND ( x.ownerA_id IN(%1) OR x.ownerB_id IN(%1) ) ").arg(ids);
}

const char *const Consignments::TablePlaceholder = "{table}";
const char *const Consignments::WorkingTable = "t__complex_take_waste_card";

Consignments::Statements Consignments::Statements::named(const QString &table) const
{
    const QLatin1String placeholder(TablePlaceholder);
    return {QString(create).replace(placeholder, table), QString(receipts).replace(placeholder, table),
            QString(transfers).replace(placeholder, table)};
}

void Consignments::fillWorkingTable(const Statements &statements, const QDate &from, const QDate &to,
                                    const QString &wasteFilter, const QString &ownerFilter, bool alongIndexes,
                                    const QString &table)
{
    // An invalid date gives an empty text, and the period then holds nothing.
    const QString first = from.toString(QStringLiteral("yyyy-MM-dd"));
    const QString last = to.toString(QStringLiteral("yyyy-MM-dd"));
    const Statements named = statements.named(table);
    // Made anew with the caller's columns, whatever another document left
    // under the same name.
    Document::renewTable(table, named.create);
    const QString scan = alongIndexes ? QString() : tableScan(from, to);
    Document::execute(Document::filledIn(named.receipts, first, last, wasteFilter, ownerFilter, scan));
    Document::execute(Document::filledIn(named.transfers, first, last, wasteFilter, ownerFilter,
                                         alongIndexes ? managementsOfOneWaste() : scan));
}

QString Consignments::managementsOfOneWaste()
{
    return OpenedDatabase::indexedBy(QSqlDatabase::database(), "i__industrial_waste_managements__industrialWaste_id");
}

QString Consignments::tableScan(const QDate &from, const QDate &to)
{
    // Both counts read an index alone.
    QSqlQuery count;
    count.prepare(QStringLiteral("SELECT count(*) FROM industrial_wastes WHERE originDate BETWEEN date(?) AND date(?)"));
    count.addBindValue(from.toString(QStringLiteral("yyyy-MM-dd")));
    count.addBindValue(to.toString(QStringLiteral("yyyy-MM-dd")));
    if (!Sql::exec(count) || !Sql::next(count))
        return QString();
    const qint64 inPeriod = count.value(0).toLongLong();
    if (!Sql::exec(count, QStringLiteral("SELECT count(*) FROM industrial_wastes")) || !Sql::next(count))
        return QString();
    // Beyond a third of the rows, reading them all in order costs less.
    return inPeriod * 3 > count.value(0).toLongLong() ? QStringLiteral("NOT INDEXED ") : QString();
}

Consignments::Statements Consignments::plainStatements()
{
    return {QStringLiteral(
                    "CREATE TEMP TABLE IF NOT EXISTS '{table}' ('user_id' INTEGER,'ownerB_id' INTEGER,"
                    "'waste_id' INTEGER,'originDate' DATE,'industrialWasteOperationType_id' INTEGER,"
                    "'originWeight' REAL,'numberB' TEXT,'numberA' TEXT,'carNumber' TEXT,'ownerA_id' INTEGER,"
                    "'place_id' INTEGER,'otherConfirm' INTEGER,'id' INTEGER)"),
            QStringLiteral(
                    "INSERT INTO {table}(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, ownerA_id, "
                    "place_id, id)select user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, ownerA_id, "
                    "place_id, id from industrial_wastes x %5WHERE ifnull(template,0)=0 and "
                    "industrialWasteOperationType_id in (2,8,9,10,11) and originDate between date('%1') AND "
                    "date('%2') %3 %4"),
            QStringLiteral(
                    "INSERT INTO {table}(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, ownerA_id, "
                    "place_id, id, otherConfirm)select p.user_id, x.ownerB_id, p.waste_id, x.date, "
                    "x.industrialWasteManagementType_id, x.weight, x.otherNumberB, x.otherNumberA, "
                    "x.otherCarNumber, x.ownerA_id, x.place_id, x.id, x.otherConfirm from industrial_wastes p, "
                    "industrial_waste_managements x %5WHERE ifnull(p.template,0)=0 and x.industrialWaste_id=p.id "
                    "and x.industrialWasteManagementType_id=")
                    + sqlId(Register::ManagementType::Transfer)
                    + QStringLiteral(" and x.date between date('%1') AND date('%2') %3 %4")};
}

bool Consignments::readBack(QSqlQuery &rows)
{
    rows.setForwardOnly(true);
    // The rows of one day and kind follow their entry (their ids), not the
    // order an index read them in: a card and its head list them alike.
    return Sql::exec(rows, QStringLiteral("SELECT *FROM ") + QLatin1String(WorkingTable)
                                   + QStringLiteral(" ORDER BY waste_id, ownerB_id, originDate, "
                                                    "industrialWasteOperationType_id, id"));
}

QString Consignments::consignmentTable(const Statements &statements)
{
    return QStringLiteral("t__consignment_card_%1").arg(qHash(statements.create));
}

QSqlRecord Consignments::keptConsignment(const QByteArray &kept, const Statements &named, const QString &own,
                                         const QString &first, const QString &last)
{
    ValuePack pack(kept);
    const int kind = pack.take().toInt();
    const qint64 id = pack.take().toLongLong();
    const QString &copy =
            kind == static_cast<int>(Register::ManagementType::Transfer) ? named.transfers : named.receipts;
    if (!Document::execute(named.create) || !Document::execute(QStringLiteral("DELETE FROM ") + own)
        || !Document::execute(Document::filledIn(copy, first, last, QStringLiteral("AND x.id=%1 ").arg(id),
                                                 QString(), QString()))) {
        return QSqlRecord();
    }
    QSqlQuery row;
    row.setForwardOnly(true);
    if (!Sql::exec(row, QStringLiteral("SELECT * FROM ") + own))
        return QSqlRecord();
    if (!Sql::next(row)) {
        qCWarning(lcHelper) << "the consignment" << id << "of kind" << kind
                            << "is no longer in the period: its card is empty";
        return QSqlRecord();
    }
    const QSqlRecord record = row.record();
    row.finish();
    return record;
}

bool Consignments::listReadBack(PageEntries &entries, CardRecords &records, QHash<int, QString> &codes)
{
    QSqlQuery rows;
    if (!readBack(rows))
        return false;
    const QSqlRecord columns = rows.record();
    const int waste = columns.indexOf(QStringLiteral("waste_id"));
    const int type = columns.indexOf(QStringLiteral("industrialWasteOperationType_id"));
    const int id = columns.indexOf(QStringLiteral("id"));
    // The caption's waste code, read once per waste.
    while (Sql::next(rows) && entries.carryOn()) {
        const int wasteId = rows.value(waste).toInt();
        auto code = codes.constFind(wasteId);
        if (code == codes.constEnd())
            code = codes.insert(wasteId, records.waste(wasteId).value(QStringLiteral("code")).toString());
        ValuePack kept;
        kept.add(rows.value(type));
        kept.add(rows.value(id));
        entries.appendKept(QStringLiteral("Dokument ") + QString::number(entries.size() + 1) + QStringLiteral(": ")
                                   + *code,
                           kept.data());
    }
    return true;
}

PageEntries Consignments::cards(const ContentMaker &card, const Statements &statements, const QDate &from,
                                const QDate &to)
{
    // The wastes and parties are few: each is read once for all cards.
    const auto records = std::make_shared<CardRecords>();
    const QString first = from.toString(QStringLiteral("yyyy-MM-dd"));
    const QString last = to.toString(QStringLiteral("yyyy-MM-dd"));
    // The consignment's row as the working table would hold it, alone in a
    // table of the card's columns, made once and emptied for each row.
    const QString own = consignmentTable(statements);
    const Statements named = statements.named(own);
    PageEntries entries = PageEntries::typed([card, records, own, named, first, last](const QByteArray &kept) {
        const QSqlRecord record = keptConsignment(kept, named, own, first, last);
        if (record.isEmpty())
            return Kestrion::ReportContent();
        return card(record, *records);
    });
    QHash<int, QString> codes;
    if (!listReadBack(entries, *records, codes))
        return PageEntries();
    return entries;
}

PageEntries Consignments::typedCards(const ContentMaker &card, const Statements &statements,
                                     const Document::Values &values)
{
    QDate from;
    QDate to;
    period(values, from, to);
    const QString wastes = wasteFilter(values);
    const QString owners = ownerFilter(values);
    const auto records = std::make_shared<CardRecords>();
    const QString first = from.toString(QStringLiteral("yyyy-MM-dd"));
    const QString last = to.toString(QStringLiteral("yyyy-MM-dd"));
    // Each card reads its consignment anew, as `cards` does.
    const QString own = consignmentTable(statements);
    const Statements named = statements.named(own);
    PageEntries entries = PageEntries::typed([card, records, own, named, first, last](const QByteArray &kept) {
        const QSqlRecord record = keptConsignment(kept, named, own, first, last);
        if (record.isEmpty())
            return Kestrion::ReportContent();
        return card(record, *records);
    });
    QHash<int, QString> codes;
    // The card order starts with the waste, a consignment of none first.
    bool ofNoWaste = false;
    QVariant waste;
    if (!firstWaste(from, to, wastes, owners, ofNoWaste, waste)) {
        // The first group not found (a file without its indexes, or a failed
        // statement, logged): the whole period in one part.
        fillWorkingTable(statements, from, to, wastes, owners);
        return listReadBack(entries, *records, codes) ? entries : PageEntries();
    }
    if (!ofNoWaste && waste.isNull())
        return entries;
    // The first group alone, read along the index of the wastes.
    const QString group = ofNoWaste ? QStringLiteral("AND waste_id IS NULL ")
                                    : wastes + QStringLiteral("AND waste_id IN(%1) ").arg(waste.toLongLong());
    fillWorkingTable(statements, from, to, group, owners, true);
    if (!listReadBack(entries, *records, codes))
        return PageEntries();
    if (!entries.carryOn())
        return entries;
    // Then every other, all of a waste and, where the first group was of
    // the lowest waste, of a higher one.
    const QString rest = ofNoWaste ? wastes + QStringLiteral("AND waste_id IS NOT NULL ")
                                   : wastes + QStringLiteral("AND waste_id>%1 ").arg(waste.toLongLong());
    fillWorkingTable(statements, from, to, rest, owners);
    if (!listReadBack(entries, *records, codes))
        return PageEntries();
    return entries;
}

bool Consignments::firstWaste(const QDate &from, const QDate &to, const QString &wasteFilter,
                              const QString &ownerFilter, bool &ofNoWaste, QVariant &waste)
{
    // The receipts and the transfers as the working tables take them, each
    // read along the index of the wastes: those of no waste alone, and the
    // lowest waste from the lowest up to its first consignment, so that the
    // read costs no more than the lines of the wastes below it (the
    // period's lines of every waste, along the type or the date, would be
    // read whole). The transfers look below the receipts' lowest waste only.
    // A file without those indexes (one the program could not add them to)
    // is not asked: its consignments are read whole.
    const QSqlDatabase database = QSqlDatabase::database();
    const QString records = OpenedDatabase::indexedBy(database, "i__industrial_wastes__waste_id");
    const QString managements = managementsOfOneWaste();
    if (records.isEmpty() || managements.isEmpty())
        return false;
    const QString receipts = QStringLiteral("SELECT %3 FROM industrial_wastes x ") + records + QStringLiteral(
            "WHERE ifnull(template,0)=0 AND industrialWasteOperationType_id IN (")
                    + sqlIds({Register::OperationType::Received,
                              Register::OperationType::ReceivedMetals,
                              Register::OperationType::ReceivedForRecovery,
                              Register::OperationType::ReceivedForRecycling,
                              Register::OperationType::MunicipalCollection})
                    + QStringLiteral(") "
            "AND originDate BETWEEN date(?) AND date(?) %1 %2");
    const QString transfers = QStringLiteral("SELECT %3 FROM industrial_wastes p ") + records
            + QStringLiteral(", industrial_waste_managements x ") + managements + QStringLiteral(
            "WHERE ifnull(p.template,0)=0 AND x.industrialWaste_id=p.id AND x.industrialWasteManagementType_id=")
                    + sqlId(Register::ManagementType::Transfer)
                    + QStringLiteral(" "
            "AND x.date BETWEEN date(?) AND date(?) %1 %2");
    const auto read = [&from, &to](const QString &statement, QVariant &value) {
        QSqlQuery query;
        query.setForwardOnly(true);
        query.prepare(statement);
        query.addBindValue(from.toString(QStringLiteral("yyyy-MM-dd")));
        query.addBindValue(to.toString(QStringLiteral("yyyy-MM-dd")));
        if (!Sql::exec(query))
            return false;
        value = Sql::next(query) ? query.value(0) : QVariant();
        return true;
    };
    ofNoWaste = false;
    waste = QVariant();
    for (const QString &statement : {receipts, transfers}) {
        QVariant found;
        // Wastes picked leave out those of no waste.
        if (wasteFilter.isEmpty() && !ofNoWaste) {
            if (!read(Document::filledIn(statement, QStringLiteral("AND waste_id IS NULL"), ownerFilter + QStringLiteral("LIMIT 1"),
                                         QStringLiteral("1")),
                      found))
                return false;
            ofNoWaste = !found.isNull();
        }
        const QString below = waste.isNull() ? QString() : QStringLiteral("AND waste_id<%1 ").arg(waste.toLongLong());
        if (!read(Document::filledIn(statement, wasteFilter + below, ownerFilter, QStringLiteral("MIN(waste_id)")), found))
            return false;
        if (!found.isNull())
            waste = found;
    }
    return true;
}
