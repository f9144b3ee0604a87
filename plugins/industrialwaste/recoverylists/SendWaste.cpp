#include "SendWaste.h"

#include "storagebalance/CompanyHolder.h"
#include "transfercards/Consignments.h"

#include "Markup.h"
#include "Sql.h"
#include "TableMarkup.h"

#include <QSqlQuery>

QString SendWaste::name() const
{
    return QStringLiteral("Odpady przekazane");
}

int SendWaste::editor() const
{
    return 0x0F000021;
}

QString SendWaste::transferHeaderTable(const QVariant &code, const QVariant &kind,
                                       const QDate &from, const QDate &to, const QVariant &pcb,
                                       const QVariant &holderName, const QVariant &address,
                                       const QVariant &bdoNumber, const QVariant &phone)
{
    return QStringLiteral("<h1 align=\"center\">ODPADY PRZEKAZANE</h1><table>")
            + l(QStringLiteral("<tr><td background-color=\"#f7f7f7\" width=\"50%\"><p>Ilość odpadów "
                               "przekazanych</p></td><td background-color=\"#f7f7f7\" width=\"50%\">"
                               "<p>od %1 do %2</p></td></tr>"),
                from, to)
            + l(QStringLiteral("<tr><td background-color=\"#f7f7f7\" colspan=\"2\"><p bold=\"1\">Kod "
                               "odpadu: %1</p></td></tr>"),
                Markup::escape(code))
            + l(QStringLiteral("<tr><td background-color=\"#f7f7f7\" colspan=\"2\"><p bold=\"1\">Rodzaj "
                               "odpadu: %1</p></td></tr>"),
                Markup::escape(kind))
            + l(QStringLiteral("<tr><td colspan=\"2\"><p>Procentowa zawartość PCB w odpadzie: %1</p>"
                               "</td></tr>"),
                pcb)
            + l(QStringLiteral("<tr><td><p>Posiadacz odpadów:</p><p>%1</p></td>"),
                Markup::escape(holderName))
            + l(QStringLiteral("<td><p>Adres:</p><p>%1</p></td></tr>"), Markup::escape(address))
            + l(QStringLiteral("<tr><td><p>Numer rejestrowy BDO:</p><p>%1</p></td>"),
                Markup::escape(bdoNumber))
            + l(QStringLiteral("<td><p>Telefon/fax:</p><p>%1</p></td></tr>"), Markup::escape(phone))
            + TableMarkup::tableClose();
}

QString SendWaste::receiverTableHead()
{
    return QStringLiteral("<table><tr>"
                          "<td background-color=\"#f7f7f7\" width=\"7%\"><p bold=\"1\">Lp.</p></td>"
                          "<td background-color=\"#f7f7f7\" width=\"73%\"><p bold=\"1\">Nazwa i adres</p></td>"
                          "<td background-color=\"#f7f7f7\" width=\"20%\"><p bold=\"1\">Masa odpadów [Mg]</p></td>"
                          "</tr>");
}

Document::PageList SendWaste::prepare(const Values &values)
{
    QDate from;
    QDate to;
    Consignments::period(values, from, to);
    const QSqlRecord holder = Document::company();
    const QString address = CompanyHolder::address(holder);
    fillTransfers(from, to, values.value(QStringLiteral("wastes")).value<QList<int>>());

    PageList pages;
    QSqlQuery pairs;
    if (!Sql::exec(pairs, QStringLiteral("select distinct waste_id, pcb from t__send_waste "
                                         "order by waste_id, pcb"))) {
        return pages;
    }
    while (pairs.next()) {
        const QVariant wasteId = pairs.value(0);
        const QVariant pcb = pairs.value(1);
        const QSqlRecord waste = Document::waste(wasteId.toInt());
        const QString page
                = transferHeaderTable(waste.value(QStringLiteral("code")),
                                      waste.value(QStringLiteral("name")), from, to, pcb,
                                      holder.value(QStringLiteral("baseName")), address,
                                      holder.value(QStringLiteral("baseNumber1")),
                                      holder.value(QStringLiteral("basePhone")))
                + receiverTableHead() + receiverRows(wasteId, pcb) + TableMarkup::tableClose();
        pages.append(Page(l(QStringLiteral("Dokument %1: %2"), int(pages.size() + 1),
                            waste.value(QStringLiteral("code"))),
                          page));
    }
    return pages;
}

void SendWaste::fillTransfers(const QDate &from, const QDate &to, const QList<int> &wastes)
{
    QString filter;
    if (!wastes.isEmpty()) {
        QStringList ids;
        for (const int id : wastes)
            ids.append(QString::number(id));
        filter = l(QStringLiteral(" AND p.waste_id IN(%1)"), ids.join(QLatin1Char(',')));
    }
    // The PCB column's integer affinity stores a whole content as an
    // integer, so that the header prints 2 and 2,50.
    execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS t__send_waste "
                           "(waste_id INTEGER, pcb INTEGER, id INTEGER)"));
    // Each page reads its own transfers: found by its key, not by a scan of all.
    execute(QStringLiteral("CREATE INDEX IF NOT EXISTS t__send_waste__key ON t__send_waste (waste_id, pcb)"));
    execute(QStringLiteral("DELETE FROM t__send_waste"));
    execute(l(QStringLiteral("INSERT INTO t__send_waste(waste_id, pcb, id) "
                             "select waste_id, pcb, g.id from industrial_wastes p, "
                             "industrial_waste_managements g WHERE ifnull(p.template,0)=0 "
                             "and g.industrialWaste_id = p.id and g.industrialWasteManagementType_id=1 "
                             "and g.date between date('%1') AND date('%2')%3"),
              from.toString(Qt::ISODate), to.toString(Qt::ISODate), filter));
}

QString SendWaste::receiverRows(const QVariant &wasteId, const QVariant &pcb)
{
    // The page's own transfers only, a missing waste or content matching
    // only a missing one; transfers to no known owner group together first.
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT o.*, sum(g.weight) as weight FROM t__send_waste t "
                                 "JOIN industrial_waste_managements g ON g.id=t.id "
                                 "LEFT JOIN owners o ON g.ownerB_id=o.id "
                                 "WHERE t.waste_id IS ? AND t.pcb IS ? GROUP BY o.id"));
    query.addBindValue(wasteId);
    query.addBindValue(pcb);
    QString rows;
    if (!Sql::exec(query))
        return rows;
    for (int number = 1; query.next(); ++number) {
        const QSqlRecord receiver = query.record();
        rows += TableMarkup::plainRow(
                {number, receiverText(receiver), d(receiver.value(QStringLiteral("weight")), true)});
    }
    return rows;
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
