#include "AcceptedWasteList.h"

#include "documents/ParameterKeys.h"
#include "storagebalance/CompanyHolder.h"
#include "storagebalance/MethodMarkup.h"
#include "transfercards/Consignments.h"

#include "Markup.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableMarkup.h"

#include <QSqlQuery>

AcceptedWasteList::AcceptedWasteList(const Kind &kind)
    : m_kind(kind)
{
}

QString AcceptedWasteList::name() const
{
    return QString::fromUtf8(m_kind.title);
}

int AcceptedWasteList::formGroups() const
{
    return m_kind.editor;
}

QString AcceptedWasteList::acceptedWasteHeaderTable(const QVariant &holderName,
                                                    const QVariant &address,
                                                    const QVariant &bdoNumber,
                                                    const QVariant &phone, const QDate &from,
                                                    const QDate &to) const
{
    const QString grey = QString::fromUtf8(m_kind.grey);
    return filledIn(QStringLiteral("<table><tr><td background-color=\"%1\"><p bold=\"1\">%2</p></td>"
                                   "<td background-color=\"%1\"><p bold=\"1\">od %3 do %4</p></td></tr>"),
                    grey, QString::fromUtf8(m_kind.caption), from, to)
            + filledIn(QStringLiteral("<tr><td width=\"50%\"><p>Posiadacz odpadów</p><p>%1</p></td>"),
                       Markup::escape(holderName))
            + filledIn(QStringLiteral("<td width=\"50%\"><p>Adres</p><p>%1</p></td></tr>"),
                       Markup::escape(address))
            + filledIn(QStringLiteral("<tr><td><p>%1%2</p></td>"), QString::fromUtf8(m_kind.bdoLabel),
                       Markup::escape(bdoNumber))
            + filledIn(QStringLiteral("<td><p>Telefon/fax %1</p></td></tr>"), Markup::escape(phone))
            + TableMarkup::tableClose();
}

QString AcceptedWasteList::wasteWeightTableHead() const
{
    const QString cell = QStringLiteral("<td background-color=\"%1\" width=\"%2\">"
                                        "<p bold=\"1\" align=\"center\">%3</p></td>");
    const QString grey = QString::fromUtf8(m_kind.grey);
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    cell.arg(grey, QStringLiteral("7%"), QStringLiteral("Lp."))
                    + cell.arg(grey, QStringLiteral("13%"), QStringLiteral("Kod odpadu"))
                    + cell.arg(grey, QStringLiteral("65%"), QStringLiteral("Rodzaj odpadu"))
                    + cell.arg(grey, QStringLiteral("15%"), QStringLiteral("Masa [Mg]"))));
}

Document::PageList AcceptedWasteList::prepare(const Values &values)
{
    const QString filter = Consignments::wasteFilter(values);
    QDate from;
    QDate to;
    if (m_kind.periodButtons) {
        Consignments::period(values, from, to);
    } else {
        from = values.value(ParameterKeys::DateFrom).toDate();
        to = values.value(ParameterKeys::DateTo).toDate();
        dateYear(from, to);
    }

    const QSqlRecord holder = Document::company();
    QString markup = filledIn(QStringLiteral("<h1 align=\"center\">%1</h1>"), QString::fromUtf8(m_kind.title))
            + acceptedWasteHeaderTable(holder.value(QStringLiteral("baseName")),
                                       CompanyHolder::address(holder),
                                       holder.value(QStringLiteral("baseNumber1")),
                                       holder.value(QStringLiteral("basePhone")), from, to)
            + wasteWeightTableHead();

    // An open period (a date missing) compares with an empty date and
    // finds nothing.
    const QString statement = filledIn(
            QStringLiteral("SELECT o.waste_id as waste_id, SUM(o.originWeight) as weight "
                           "FROM industrial_wastes o WHERE ifnull(o.template,0) =0 %3 "
                           "AND o.waste_id not null AND o.originDate between date('%1') "
                           "AND date('%2') AND o.industrialWasteOperationType_id = %4 "
                           "GROUP BY waste_id"),
            from.toString(Qt::ISODate), to.toString(Qt::ISODate), filter, m_kind.operationType);
    // The total of the masses as their rows print them.
    PrintedSum total = PrintedSum::ofMasses();
    QSqlQuery query;
    if (Sql::exec(query, statement)) {
        for (int number = 1; query.next(); ++number) {
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            markup += MethodMarkup::wasteWeightRow(number, waste.value(QStringLiteral("code")),
                                                   waste.value(QStringLiteral("name")),
                                                   quantityText(query.value(1), true));
            total.add(query.value(1));
        }
    }
    if (m_kind.totalRow) {
        markup += QStringLiteral("<tr><td background-color=\"#e5e5e5\" colspan=\"3\">"
                                 "<p bold=\"1\" align=\"right\" >Razem:</p></td>")
                + filledIn(QStringLiteral("<td><p align=\"right\">%1</p></td>"), quantityText(total.value(), true))
                + QStringLiteral("</tr>");
    }
    markup += TableMarkup::tableClose();
    return {Page(QStringLiteral("Dokument"), markup)};
}
