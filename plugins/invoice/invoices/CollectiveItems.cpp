/*
 * Turns register entries of a period into invoice items. The caller first lets period() settle the
 * two dates, as write() puts them into the query in the order given. The query for the chosen
 * operation yields a waste id and a mass per entry, the waste's code and name are looked up, and
 * one row is inserted for each entry. Reading and inserting share one transaction, so a failure at
 * any entry undoes the rows before it.
 */
#include "CollectiveItems.h"

#include "Collective.h"

#include "CatalogueRecord.h"
#include "Clock.h"
#include "Sql.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include "RegisterKinds.h"

namespace {

// The register entries of a period: the waste and its mass.
QString selection(int operation)
{
    if (operation == Collective::Acceptance)
        return QStringLiteral(
                "SELECT waste_id, originWeight FROM industrial_wastes "
                "WHERE industrialWasteOperationType_id=")
                        + sqlId(Register::OperationType::Received)
                        + QStringLiteral(" AND ifnull(template,0)=0 "
                "AND originDate BETWEEN date('%1') AND date('%2') "
                "AND ownerA_id IS NOT NULL AND ownerB_id=%3");
    // Every operation other than Acceptance lands here. The mass and date come from the transfer,
    // not from its register entry, and the alias originWeight lets write() read both queries
    // alike.
    return QStringLiteral(
            "SELECT iw.waste_id AS waste_id, iwm.weight AS originWeight "
            "FROM industrial_wastes iw, industrial_waste_managements iwm "
            "WHERE iwm.industrialWasteManagementType_id=")
                    + sqlId(Register::ManagementType::Transfer)
                    + QStringLiteral(" AND ifnull(iw.template,0)=0 "
            "AND iw.id=iwm.industrialWaste_id AND iwm.date BETWEEN date('%1') AND date('%2') "
            "AND iwm.ownerB_id IS NOT NULL AND iwm.ownerA_id=%3");
}

} // namespace

QPair<QDate, QDate> CollectiveItems::period(const QDate &from, const QDate &to)
{
    const QDate today = Clock::today();
    // Dates entered the wrong way round are swapped: 20 March to 5 March becomes 5 to 20 March.
    if (!from.isNull() && !to.isNull())
        return { qMin(from, to), qMax(from, to) };
    if (!from.isNull())
        return { from, today };
    if (!to.isNull())
        return { QDate(today.year(), 1, 1), to };
    return { QDate(today.year(), today.month(), 1), today };
}

int CollectiveItems::write(int invoiceId, int sellerId, const QPair<QDate, QDate> &period,
                           int operation)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    int written = 0;
    // The items of one collective invoice are added whole or not at all: a
    // stop between two of them leaves the invoice as it was.
    const bool whole = Sql::transaction([&] {
        // Reset inside the body, so a repeated run would count its own rows only.
        written = 0;
        QSqlQuery entries;
        // The two dates fill %1 and %2 in one call; the seller then takes %3, the lowest marker
        // left.
        if (!Sql::exec(entries, selection(operation)
                                        .arg(period.first.toString(format), period.second.toString(format))
                                        .arg(sellerId)))
            return false;
        QSqlQuery insert;
        if (!insert.prepare(QStringLiteral("INSERT INTO invoice_products(invoice_id, name, unit, count) "
                                           "VALUES(?, ?, ?, ?)"))) {
            Sql::logFailure(insert);
            return false;
        }
        while (Sql::next(entries)) {
            bool read = true;
            const QSqlRecord waste = CatalogueRecord::byId(
                    QStringLiteral("wastes"), entries.value(QStringLiteral("waste_id")).toInt(), &read);
            if (!read)
                return false;
            // Values are bound by position and must follow the column order of the prepared
            // statement.
            insert.addBindValue(invoiceId);
            insert.addBindValue(waste.value(QStringLiteral("code")).toString() + QStringLiteral(" - ")
                                + waste.value(QStringLiteral("name")).toString());
            insert.addBindValue(QStringLiteral("Mg"));
            // The stored mass as it is; a missing one leaves the quantity empty.
            insert.addBindValue(entries.value(QStringLiteral("originWeight")));
            if (!Sql::exec(insert))
                return false;
            ++written;
        }
        // Entries read in part would make part of the invoice.
        return Sql::readToEnd(entries);
    });
    // The counter may be above zero after a failure: a stop at the third entry leaves 2, yet the
    // result is -1.
    return whole ? written : -1;
}
