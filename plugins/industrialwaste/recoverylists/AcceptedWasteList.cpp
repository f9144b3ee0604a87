#include "AcceptedWasteList.h"
#include "Paragraph.h"
#include "StoredWasteReport.h"

#include "documents/ParameterKeys.h"
#include "storagebalance/CompanyHolder.h"
#include "storagebalance/MethodMarkup.h"
#include "transfercards/Consignments.h"

#include "Markup.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"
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

Document::FormGroups AcceptedWasteList::formGroups() const
{
    return m_kind.editor;
}

QString AcceptedWasteList::acceptedWasteHeaderTable(const QVariant &holderName,
                                                    const QVariant &address,
                                                    const QVariant &bdoNumber,
                                                    const QVariant &phone, const QDate &from,
                                                    const QDate &to) const
{
    const TableCell shade = TableCell().background(m_kind.grey).boldText();
    const TableCell half = TableCell().width(50);
    return TableMarkup::tableOpen()
            + TableMarkup::row(shade.text(QString::fromUtf8(m_kind.caption))
                               + shade.text(QStringLiteral("od ") + valueText(from) + QStringLiteral(" do ")
                                            + valueText(to)))
            + TableMarkup::row(half.captioned(QStringLiteral("Posiadacz odpadów"), holderName)
                               + half.captioned(QStringLiteral("Adres"), address))
            + TableMarkup::row(TableCell().text(QString::fromUtf8(m_kind.bdoLabel)
                                                      + valueText(Markup::escape(bdoNumber)))
                               + TableCell().text(QStringLiteral("Telefon/fax ")
                                                        + valueText(Markup::escape(phone))))
            + TableMarkup::tableClose();
}

QString AcceptedWasteList::wasteWeightTableHead() const
{
    const auto head = [this](int width, const QString &caption) {
        return TableCell().background(m_kind.grey).width(width).boldText().alignText(TableCell::Align::Center)
                .text(caption);
    };
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    head(7, QStringLiteral("Lp.")) + head(13, QStringLiteral("Kod odpadu"))
                    + head(65, QStringLiteral("Rodzaj odpadu")) + head(15, QStringLiteral("Masa [Mg]"))));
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
    QString markup = filledIn(Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("%1")), QString::fromUtf8(m_kind.title))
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
        for (int number = 1; Sql::next(query); ++number) {
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            markup += MethodMarkup::wasteWeightRow(number, waste.value(QStringLiteral("code")),
                                                   waste.value(QStringLiteral("name")),
                                                   quantityText(query.value(1), true));
            total.add(query.value(1));
        }
    }
    if (m_kind.totalRow) {
        markup += TableMarkup::row(StoredWasteReport::totalCells({quantityText(total.value())}));
    }
    markup += TableMarkup::tableClose();
    return {Page(QStringLiteral("Dokument"), markup)};
}
