#include "SendWasteAll.h"

#include "documents/WasteForm.h"

#include "ListCells.h"
#include "Paragraph.h"
#include "SelectionParameters.h"
#include "SelectionSource.h"
#include "transfercards/Consignments.h"
#include "summarytables/FirstWastes.h"
#include "transfercards/TransferCardPieces.h"
#include "wastecards/IdRows.h"

#include "Decimal.h"
#include "Markup.h"
#include "Message.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QMap>
#include <QSqlQuery>

namespace {

using Align = TableCell::Align;

// A column of the user's record as text safe for markup.
QString column(const QSqlRecord &user, const char *name)
{
    return Markup::escape(Document::valueText(user.value(QLatin1String(name))));
}

// Tells that no receiver is chosen; the list then covers every holder.
void noReceiver()
{
    Message::Request request;
    request.icon = QMessageBox::Critical;
    request.title = QStringLiteral("Vestrano");
    request.text = text("Nie wybrano odbiorcy odpadów! Aby prawidłowo wygenerować dokument, należy wybrać odbiorcę "
                        "odpadów w polu „Posiadacz odpadów”.");
    request.buttons = QMessageBox::Ok;
    request.defaultButton = QMessageBox::NoButton;
    Message::show(nullptr, request);
}

} // namespace

QString SendWasteAll::name() const
{
    return QStringLiteral("Odpady przekazane odbiorcy");
}

Document::FormGroups SendWasteAll::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Period;
}

Document::PageList SendWasteAll::prepare(const Values &values)
{
    const SelectionParameters parameters(values);
    if (parameters.owners().isEmpty())
        noReceiver();
    QString markup = receiverHeading(parameters.from(), parameters.to());
    if (parameters.selection() >= 0 && parameters.selection() <= 3)
        receiverLayout(markup, parameters);
    return {{QStringLiteral("Dokument"), markup}};
}

QString SendWasteAll::receiverHeading(const QDate &from, const QDate &to) const
{
    const QSqlRecord holder = company();
    const QString empty = Paragraph().heading(1).align(Paragraph::Align::Center).empty();
    return empty + empty + Paragraph().heading(1).align(Paragraph::Align::Center).text(
            text("ZESTAWIENIE ODPADÓW PRZEKAZANYCH ODBIORCY")) + empty + empty
            + empty + Paragraph::blank(2)
            + Paragraph().bold().text(text("Dane podmiotu przekazującego odpady:"))
            + Paragraph().text(column(holder, "baseName")) + TransferCardPieces::baseAddress(holder)
            + Paragraph().text(QStringLiteral("Numer NIP: ") + column(holder, "baseNip"))
            + Paragraph().text(QStringLiteral("Numer rejestrowy BDO: ") + column(holder, "baseNumber1"))
            + Paragraph::blank()
            + Paragraph().align(Paragraph::Align::Right)
                      .text(filledIn(QStringLiteral("\nInformacja za okres od %1 do %2  \n"), from, to));
}

void SendWasteAll::receiverLayout(QString &markup, const SelectionParameters &parameters) const
{
    const auto head = [](int width, Align alignment) {
        return ListCells::boldText(TableCell().width(width).shaded().align(alignment));
    };
    const TableCell massHead = head(12, Align::Center);
    markup += TableMarkup::tableOpen()
            + TableMarkup::row(head(11, Align::Center).text(text("Kod odpadu"))
                               + head(77, Align::Left).text(QStringLiteral("Rodzaj odpadu"))
                               + massHead.holding(massHead.paragraph(QStringLiteral("Masa odpadu"))
                                                  + massHead.paragraph(QStringLiteral("[Mg]"))))
            + TableMarkup::tableClose() + TableMarkup::tableOpen();
    const SelectionSource::Source &source = SelectionSource::Transfers;
    const QString days = QStringLiteral("between date('%1') AND date('%2')")
                                 .arg(parameters.from().toString(QStringLiteral("yyyy-MM-dd")),
                                      parameters.to().toString(QStringLiteral("yyyy-MM-dd")));
    // The mass of each waste's transfers, the exact sum of the masses typed:
    // the managements of the period read as a period's are (along their
    // date where it is short, in stored order from most of the register),
    // each record's waste and template mark from an index, not from the
    // record, which may hold a note of thousands of characters.
    QSqlQuery transfers;
    transfers.setForwardOnly(true);
    if (!Sql::exec(transfers,
                   filledIn(QStringLiteral("SELECT p.waste_id, x.weight FROM %1WHERE ifnull(p.template,0)=0 AND "
                                           "x.industrialWasteManagementType_id=%2 AND x.date %3 %4 %5"),
                            FirstWastes::managementRecords(
                                    FirstWastes::managementsReading(parameters.from(), parameters.to()),
                                    QStringLiteral("x")),
                            source.managementType, days, parameters.wasteFilter(), parameters.ownerFilter()))) {
        markup += TableMarkup::tableClose();
        return;
    }
    QMap<qint64, Decimal> transferred;
    while (Sql::next(transfers)) {
        if (!transfers.isNull(0))
            transferred[transfers.value(0).toLongLong()] += Decimal::fromVariant(transfers.value(1));
    }
    transfers.finish();
    // The wastes of the transfers and of the entries accepted, each once.
    QSqlQuery wastes;
    wastes.setForwardOnly(true);
    wastes.prepare(filledIn(QStringLiteral("SELECT w.id, w.code, w.name FROM wastes w WHERE w.id IN (SELECT value FROM "
                                           "json_each(?) UNION SELECT waste_id FROM industrial_wastes x %1WHERE "
                                           "ifnull(template,0)=0 AND industrialWasteOperationType_id IN (%2) AND "
                                           "originDate %3 %4 %5) ORDER BY w.id"),
                            Consignments::tableScan(parameters.from(), parameters.to()), source.operationType, days,
                            parameters.wasteFilter(), parameters.ownerFilter()));
    wastes.addBindValue(IdRows::jsonArray(transferred.keys()));
    if (!Sql::exec(wastes)) {
        markup += TableMarkup::tableClose();
        return;
    }
    const TableCell code = TableCell().width(11).align(Align::Center);
    const TableCell kind = TableCell().width(77).align(Align::Left);
    const TableCell mass = TableCell().width(12).align(Align::Center);
    while (Sql::next(wastes)) {
        markup += TableMarkup::row(code.text(Markup::escape(valueText(wastes.value(1))))
                                   + kind.text(Markup::escape(valueText(wastes.value(2))))
                                   + mass.text(quantityText(transferred.value(wastes.value(0).toLongLong()))));
    }
    markup += TableMarkup::tableClose();
}
