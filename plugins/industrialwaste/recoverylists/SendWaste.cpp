#include "SendWaste.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "storagebalance/CompanyHolder.h"
#include "summarytables/FirstWastes.h"
#include "transfercards/Consignments.h"

#include "CellRow.h"
#include "OpenedDatabase.h"
#include "PageContent.h"
#include "Sql.h"
#include "TableCell.h"

#include "PageEntries.h"
#include "ValuePack.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include "RegisterKinds.h"

namespace {

// The records of a waste and their managements, read through the waste's
// index: a page's transfers without reading the register's others. A file
// without those indexes (one the program could not add them to) leaves the
// way to the planner.
QString transfersOfWaste()
{
    const QSqlDatabase database = QSqlDatabase::database();
    const QString records = OpenedDatabase::indexedBy(database, "i__industrial_wastes__waste_id");
    const QString managements =
            OpenedDatabase::indexedBy(database, "i__industrial_waste_managements__industrialWaste_id");
    if (records.isEmpty() || managements.isEmpty())
        return QStringLiteral("FROM industrial_wastes p JOIN industrial_waste_managements g ON g.industrialWaste_id = p.id ");
    return QStringLiteral("FROM industrial_wastes p ") + records + QStringLiteral("CROSS JOIN industrial_waste_managements g ")
            + managements;
}

// The receivers of a page's waste and content, each with the mass handed to
// it: the transfers (g) the source names that pass the condition, whose
// last two places bind the waste and the content.
QSqlQuery receiversOf(const QString &source, const QString &condition, const QVariant &wasteId,
                      const QVariant &pcb)
{
    QSqlQuery receivers;
    receivers.prepare(QStringLiteral("SELECT o.*, sum(g.weight) as weight ") + source
                      + QStringLiteral("LEFT JOIN owners o ON g.ownerB_id=o.id WHERE ") + condition
                      + QStringLiteral(" GROUP BY o.id"));
    receivers.addBindValue(wasteId);
    receivers.addBindValue(pcb);
    return receivers;
}

} // namespace

QString SendWaste::name() const
{
    return QStringLiteral("Odpady przekazane");
}

Document::FormGroups SendWaste::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Period | WasteForm::PreviousYearChoice |
            WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice |
            WasteForm::PreviousMonthChoice;
}

void SendWaste::transferHeader(PageContent &page, const QVariant &code, const QVariant &kind, const QDate &from,
                               const QDate &to, const QVariant &pcb, const QVariant &holderName,
                               const QVariant &address, const QVariant &bdoNumber, const QVariant &phone)
{
    const TableCell half = TableCell().lightShaded().width(50);
    const TableCell title = TableCell().lightShaded().colSpan(2).boldText();
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center), QStringLiteral("ODPADY PRZEKAZANE"));
    page.beginTable();
    CellRow::writeRows(
            page,
            {{{half, QStringLiteral("Ilość odpadów przekazanych")},
              {half, QStringLiteral("od ") + valueText(from) + QStringLiteral(" do ") + valueText(to)}},
             {{title, QStringLiteral("Kod odpadu: ") + valueText(code)}},
             {{title, QStringLiteral("Rodzaj odpadu: ") + valueText(kind)}},
             {{TableCell().colSpan(2), QStringLiteral("Procentowa zawartość PCB w odpadzie: ") + valueText(pcb)}}});
    page.beginRow();
    page.captionedCell(TableCell(), QStringLiteral("Posiadacz odpadów:"), holderName);
    page.captionedCell(TableCell(), QStringLiteral("Adres:"), address);
    page.endRow();
    page.beginRow();
    page.captionedCell(TableCell(), QStringLiteral("Numer rejestrowy BDO:"), bdoNumber);
    page.captionedCell(TableCell(), QStringLiteral("Telefon/fax:"), phone);
    page.endRow();
    page.endTable();
}

void SendWaste::receiverTableHead(PageContent &page)
{
    const auto head = [](int width, const QString &caption) -> std::pair<TableCell, QVariant> {
        return {TableCell().lightShaded().width(width).boldText(), caption};
    };
    page.beginTable();
    CellRow::write(page, {head(7, QStringLiteral("Lp.")), head(73, QStringLiteral("Nazwa i adres")),
                          head(20, QStringLiteral("Masa odpadów [Mg]"))});
}

PageEntries SendWaste::entries(const Values &values)
{
    QDate from;
    QDate to;
    Consignments::period(values, from, to);
    const QList<int> wastes = ParameterKeys::idsOf(values, ParameterKeys::Wastes);
    // The pages are those of the contents the working table holds, each
    // made from the register's transfers of its waste when it is shown.
    fillTransfers(from, to, wastes);
    const QString condition = transferCondition(from, to, wastes);
    const QSqlRecord holder = Document::company();
    const QString address = CompanyHolder::address(holder);
    const QString source = transfersOfWaste();
    PageEntries pages = PageEntries::typed([condition, source, holder, address, from, to](const QByteArray &kept) {
        ValuePack pack(kept);
        const QVariant wasteId = pack.take();
        const QVariant pcb = pack.take();
        QSqlQuery receivers = receiversOf(source, condition + QStringLiteral(" AND p.waste_id IS ? AND p.pcb IS ?"),
                                          wasteId, pcb);
        bool cut = false;
        return page(Document::waste(wasteId.toInt()), pcb, from, to, holder, address, receivers, 0, &cut);
    });
    QSqlQuery pairs;
    pairs.setForwardOnly(true);
    if (!Sql::exec(pairs, QStringLiteral("select distinct waste_id, pcb from t__send_waste order by waste_id, pcb")))
        return pages;
    while (Sql::next(pairs) && pages.carryOn()) {
        ValuePack kept;
        kept.add(pairs, 2);
        pages.appendKept(filledIn(QStringLiteral("Dokument %1: %2"), pages.size() + 1,
                                  Document::waste(pairs.value(0).toInt()).value(QStringLiteral("code"))),
                         kept.data());
    }
    return pages;
}

QString SendWaste::headPage(const Values &values, int rows)
{
    QDate from;
    QDate to;
    Consignments::period(values, from, to);
    rows = qMax(rows, 1);
    if (!fillHeadTransfers(from, to, ParameterKeys::idsOf(values, ParameterKeys::Wastes), rows))
        return QString();
    bool cut = false;
    const Kestrion::ReportContent first = firstPage(from, to, rows, &cut);
    // A page of no more rows is made whole at once.
    if (!cut)
        return QString();
    // Written by the pages' own writer, read as the work reads a head.
    return first.contentMarkup();
}

Kestrion::ReportContent SendWaste::firstPage(const QDate &from, const QDate &to, int rows, bool *cut)
{
    QSqlQuery first;
    if (!Sql::exec(first, QStringLiteral("select waste_id, pcb from t__send_waste order by waste_id, pcb limit 1"))
            || !Sql::next(first)) {
        return Kestrion::ReportContent();
    }
    const QVariant wasteId = first.value(0);
    const QVariant pcb = first.value(1);
    // The page's own transfers only, a missing waste or content matching
    // only a missing one.
    QSqlQuery receivers = receiversOf(QStringLiteral("FROM t__send_waste t JOIN industrial_waste_managements g ON g.id=t.id "),
                                      QStringLiteral("t.waste_id IS ? AND t.pcb IS ?"), wasteId, pcb);
    const QSqlRecord holder = Document::company();
    return page(Document::waste(wasteId.toInt()), pcb, from, to, holder, CompanyHolder::address(holder), receivers,
                rows, cut);
}

Kestrion::ReportContent SendWaste::page(const QSqlRecord &waste, const QVariant &pcb, const QDate &from,
                                        const QDate &to, const QSqlRecord &holder, const QString &address,
                                        QSqlQuery &receivers, int rows, bool *cut)
{
    PageContent content;
    transferHeader(content, waste.value(QStringLiteral("code")), waste.value(QStringLiteral("name")), from, to, pcb,
                   holder.value(QStringLiteral("baseName")), address, holder.value(QStringLiteral("baseNumber1")),
                   holder.value(QStringLiteral("basePhone")));
    receiverTableHead(content);
    receiverRows(content, receivers, rows, cut);
    content.endTable();
    return content.takeBody();
}

QString SendWaste::transferCondition(const QDate &from, const QDate &to, const QList<int> &wastes)
{
    QString filter;
    if (!wastes.isEmpty())
        filter = filledIn(QStringLiteral(" AND p.waste_id IN(%1)"), Sql::idList(wastes));
    return filledIn(QStringLiteral("ifnull(p.template,0)=0 and g.industrialWaste_id = p.id "
                                   "and g.industrialWasteManagementType_id=")
                                           + sqlId(Register::ManagementType::Transfer)
                                           + QStringLiteral(" "
                                   "and g.date between date('%1') AND date('%2')%3"),
                    from.toString(Qt::ISODate), to.toString(Qt::ISODate), filter);
}

void SendWaste::clearTransfers()
{
    // The PCB column's integer affinity stores a whole content as an
    // integer, so that the header prints 2 and 2,50.
    execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS t__send_waste "
                           "(waste_id INTEGER, pcb INTEGER, id INTEGER)"));
    // Each page reads its own transfers: found by its key, not by a scan of all.
    execute(QStringLiteral("CREATE INDEX IF NOT EXISTS t__send_waste__key ON t__send_waste (waste_id, pcb)"));
    execute(QStringLiteral("DELETE FROM t__send_waste"));
}

void SendWaste::fillTransfers(const QDate &from, const QDate &to, const QList<int> &wastes)
{
    clearTransfers();
    // The period's transfers along their dates or in stored order, each
    // record's waste and PCB content from an index, not from the record.
    execute(QStringLiteral("INSERT INTO t__send_waste(waste_id, pcb, id) select p.waste_id, p.pcb, g.id from ")
            + FirstWastes().managementsOfPeriod(from, to) + QStringLiteral("WHERE ")
            + transferCondition(from, to, wastes));
}

bool SendWaste::fillHeadTransfers(const QDate &from, const QDate &to, const QList<int> &wastes, int rows)
{
    // Each statement reads the register through the index named, in its
    // order, and stops where it has what it looks for: the planner, which
    // knows nothing of how many rows a key has, would read a whole period
    // through the management type or the date.
    // A file without the indexes they read along is read whole (entries).
    const QSqlDatabase database = QSqlDatabase::database();
    const QString byReceiver = OpenedDatabase::indexedBy(database, "i__industrial_waste_managements__ownerB_id");
    if (byReceiver.isEmpty() || OpenedDatabase::indexedBy(database, "i__industrial_wastes__waste_id").isEmpty()
        || OpenedDatabase::indexedBy(database, "i__industrial_waste_managements__industrialWaste_id").isEmpty()) {
        return false;
    }
    const QString condition = transferCondition(from, to, wastes);
    const QString byWaste = transfersOfWaste() + QStringLiteral("WHERE ");

    // The first page's waste: the records in the order of their waste, up to
    // the first transferred; its PCB content: none where a transfer of it has
    // none (the pages order that first), else the least.
    QSqlQuery first;
    first.setForwardOnly(true);
    if (!Sql::exec(first, QStringLiteral("SELECT p.waste_id ") + byWaste + condition
                           + QStringLiteral(" ORDER BY p.waste_id LIMIT 1"))
            || !Sql::next(first)) {
        return false;
    }
    const QVariant waste = first.value(0);
    const QString page = condition + QStringLiteral(" AND p.waste_id IS ? AND p.pcb IS ?");
    QVariant pcb;
    QSqlQuery content;
    content.setForwardOnly(true);
    content.prepare(QStringLiteral("SELECT 1 ") + byWaste + page + QStringLiteral(" LIMIT 1"));
    content.addBindValue(waste);
    content.addBindValue(QVariant());
    if (!Sql::exec(content))
        return false;
    if (!Sql::next(content)) {
        content.prepare(QStringLiteral("SELECT p.pcb ") + byWaste + condition
                        + QStringLiteral(" AND p.waste_id IS ? ORDER BY p.pcb LIMIT 1"));
        content.addBindValue(waste);
        if (!Sql::exec(content) || !Sql::next(content))
            return false;
        pcb = content.value(0);
    }

    // The receivers in the order the page prints them, that of their ids,
    // read off the managements' index of receivers until the one after the
    // last row. The head reads the managements filed under them, a bounded
    // number a receiver: where the receivers have more, their masses are
    // sums over much of the period, and the page has few rows.
    const int perReceiver = 128;
    QSqlQuery receivers;
    receivers.setForwardOnly(true);
    receivers.prepare(QStringLiteral("SELECT g.ownerB_id, (%1) FROM industrial_waste_managements g %2"
                                     "LEFT JOIN industrial_wastes p ON p.id = g.industrialWaste_id "
                                     "WHERE g.ownerB_id IS NOT NULL ORDER BY g.ownerB_id")
                              .arg(page, byReceiver));
    receivers.addBindValue(waste);
    receivers.addBindValue(pcb);
    if (!Sql::exec(receivers))
        return false;
    QVariant last;
    int found = 0;
    for (qint64 read = 1; found <= rows && Sql::next(receivers); ++read) {
        if (read > qint64(perReceiver) * (found + 1)) {
            // Receivers of many transfers each: the page's own transfers,
            // read through the waste's index, are what its sums need.
            receivers.finish();
            return fillPageTransfers(byWaste + page, waste, pcb);
        }
        if (receivers.value(1).toInt() != 1 || (found > 0 && receivers.value(0) == last))
            continue;
        last = receivers.value(0);
        ++found;
    }
    if (found <= rows)
        return false;
    receivers.finish();

    // Transfers to no known owner make the page's first row, wherever their
    // receiver's id falls: the ranges of ids above the last receiver read
    // that no owner has, found in the owners' ids alone (those with no next
    // id after them), or at both ends where the owners' ids leave no gap.
    execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS t__send_waste_gaps (low, high)"));
    execute(QStringLiteral("DELETE FROM t__send_waste_gaps"));
    QSqlQuery owners;
    if (!Sql::exec(owners, QStringLiteral("SELECT (SELECT count(*) FROM owners), "
                                          "(SELECT max(id) - min(id) + 1 FROM owners)"))
            || !Sql::next(owners)) {
        return false;
    }
    const bool noGap = owners.value(0).toLongLong() == owners.value(1).toLongLong();
    QSqlQuery gaps;
    gaps.prepare(QStringLiteral("INSERT INTO t__send_waste_gaps (low, high) ")
                 + (noGap ? QStringLiteral("SELECT ?, ifnull((SELECT min(id) FROM owners), x'') "
                                           "UNION ALL SELECT max(?, (SELECT max(id) FROM owners)), x''")
                          : QStringLiteral("SELECT id, ifnull((SELECT min(n.id) FROM owners n "
                                           "WHERE n.id > s.id), x'') FROM (SELECT ? AS id UNION ALL "
                                           "SELECT id FROM owners WHERE id > ?) s WHERE typeof(s.id) <> 'integer' "
                                           "OR NOT EXISTS (SELECT 1 FROM owners n WHERE n.id = s.id + 1)")));
    gaps.addBindValue(last);
    gaps.addBindValue(last);
    if (!Sql::exec(gaps))
        return false;

    clearTransfers();
    QSqlQuery fill;
    fill.prepare(QStringLiteral("INSERT INTO t__send_waste(waste_id, pcb, id) "
                                "SELECT p.waste_id, p.pcb, g.id FROM ("
                                "SELECT id FROM industrial_waste_managements %1 WHERE ownerB_id <= ? "
                                "UNION ALL SELECT id FROM industrial_waste_managements %1 "
                                "WHERE ownerB_id IS NULL "
                                "UNION ALL SELECT m.id FROM t__send_waste_gaps r "
                                "CROSS JOIN industrial_waste_managements m %1 "
                                "WHERE m.ownerB_id > r.low AND m.ownerB_id < r.high) k "
                                "CROSS JOIN industrial_waste_managements g CROSS JOIN industrial_wastes p "
                                "WHERE g.id = k.id AND %2 ORDER BY g.id")
                         .arg(byReceiver, page));
    fill.addBindValue(last);
    fill.addBindValue(waste);
    fill.addBindValue(pcb);
    return Sql::exec(fill);
}

bool SendWaste::fillPageTransfers(const QString &fromPage, const QVariant &waste, const QVariant &pcb)
{
    clearTransfers();
    QSqlQuery fill;
    fill.prepare(QStringLiteral("INSERT INTO t__send_waste(waste_id, pcb, id) SELECT p.waste_id, p.pcb, g.id ")
                 + fromPage + QStringLiteral(" ORDER BY g.id"));
    fill.addBindValue(waste);
    fill.addBindValue(pcb);
    return Sql::exec(fill);
}

void SendWaste::receiverRows(PageContent &page, QSqlQuery &receivers, int rows, bool *cut)
{
    // Transfers to no known owner group together first.
    if (!Sql::exec(receivers))
        return;
    for (int number = 1; Sql::next(receivers); ++number) {
        if (rows > 0 && number > rows) {
            *cut = true;
            break;
        }
        const QSqlRecord receiver = receivers.record();
        page.plainRow({number, receiverText(receiver), quantityText(receiver.value(QStringLiteral("weight")), true)});
    }
}

QString SendWaste::receiverText(const QSqlRecord &receiver)
{
    const auto text = [&receiver](const char *column) {
        return receiver.value(QLatin1String(column)).toString();
    };
    const QString name = text("name");
    const QString street = text("street");
    const QString postalCode = text("postalCode");
    const QString city = text("city");
    const QString number = text("ownerNumber");
    if (name.isEmpty() && street.isEmpty() && postalCode.isEmpty() && city.isEmpty()
        && number.isEmpty()) {
        return QStringLiteral("...");
    }
    // Joined piece by piece: a record's text is never a template.
    return name + QStringLiteral("; ") + street + QStringLiteral("; ") + postalCode
            + QLatin1Char(' ') + city + QStringLiteral("; Numer rejestrowy BDO:") + number;
}

QList<Document::DatedRows> SendWaste::pageSources(const Values &values) const
{
    // The transfers of the period.
    return RegisterPeriod::rows(values);
}
