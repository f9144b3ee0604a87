#include "SendWasteAll.h"

#include "documents/FormGroups.h"

#include "SelectionParameters.h"
#include "SelectionRow.h"
#include "SelectionSource.h"
#include "transfercards/TransferCardPieces.h"

#include "Markup.h"
#include "Message.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

namespace {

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
    request.text = text("Nie wybrano odbiorcy odpadów!  Aby prawidłowo wygenerować dokument, należy wybrać odbiorcę "
                        "odpadów w polu \"Posiadacz odpadów\".");
    request.buttons = QMessageBox::Ok;
    request.defaultButton = QMessageBox::NoButton;
    Message::show(nullptr, request);
}

} // namespace

QString SendWasteAll::name() const
{
    return QStringLiteral("Odpady przekazane odbiorcy");
}

int SendWasteAll::formGroups() const
{
    return (FormGroups::Wastes | FormGroups::Owners | FormGroups::Period).toInt();
}

Document::PageList SendWasteAll::prepare(const Values &values)
{
    const SelectionParameters parameters(values);
    if (parameters.owners().isEmpty())
        noReceiver();
    return SelectionSource::page(SelectionSource::Transfers, parameters,
                                 receiverHeading(parameters.from(), parameters.to()),
                                 [this](QString &markup, int selection) {
                                     if (selection >= 0 && selection <= 3)
                                         receiverLayout(markup);
                                 });
}

QString SendWasteAll::receiverHeading(const QDate &from, const QDate &to) const
{
    const QSqlRecord holder = company();
    const QString empty = QStringLiteral("<h1 align='center'></h1>");
    return empty + empty + text("<h1 align='center'>ZESTAWIENIE ODPADÓW PRZEKAZANYCH ODBIORCY</h1>") + empty + empty
            + empty + QStringLiteral("<p></p><p></p>")
            + text("<p bold=\"1\">Dane podmiotu przekazującego odpady:</p><p>") + column(holder, "baseName")
            + QStringLiteral("</p><p>") + TransferCardPieces::baseAddress(holder)
            + QStringLiteral("</p><p>Numer NIP: ") + column(holder, "baseNip")
            + QStringLiteral("</p><p>Numer rejestrowy BDO: ") + column(holder, "baseNumber1")
            + QStringLiteral("</p><p></p>")
            + filledIn(QStringLiteral("<p align='right'>\nInformacja za okres od %1 do %2  \n</p>"), from, to);
}

void SendWasteAll::receiverLayout(QString &markup) const
{
    markup += TableMarkup::tableOpen()
            + text("<tr><td width='11%' background-color=\"#e5e5e5\" align='center'><p bold=\"1\">Kod odpadu</p></td>"
                   "<td width='77%' background-color=\"#e5e5e5\" align='left'><p bold=\"1\">Rodzaj odpadu</p></td>"
                   "<td width='12%' background-color=\"#e5e5e5\" align='center'><p bold=\"1\">Masa odpadu</p>"
                   "<p bold=\"1\">[Mg]</p></td></tr>")
            + TableMarkup::tableClose() + TableMarkup::tableOpen();
    const QList<SelectionRow> rows = SelectionRow::read(
            QStringLiteral("SELECT d.waste_id, d.ownerB_id, d.originDate,d.originWeight,"
                           "d.industrialWasteOperationType_id, w.code as wCode, w.name as wName, o.name, o.street, "
                           "o.city, o.postalCode, o.ownerNumber FROM t__selection_detail d, wastes w LEFT JOIN "
                           "owners o ON o.id=d.ownerB_id WHERE w.id=d.waste_id ORDER BY d.waste_id ASC, o.name, "
                           "o.id ASC, d.originDate ASC"),
            QStringLiteral("ownerB_id"));
    double transferred = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SelectionRow &row = rows.at(i);
        // Only transfers count; a waste only accepted prints 0.
        if (row.operationType == 1)
            transferred += row.weight;
        if (i == 0 || rows.at(i - 1).wasteId != row.wasteId)
            markup += QStringLiteral("<tr>")
                    + filledIn(QStringLiteral("<td width='11%' align='center'><p>%1</p></td>"),
                               Markup::escape(valueText(row.code)))
                    + filledIn(QStringLiteral("<td width='77%' align='left'><p>%1</p></td>"),
                               Markup::escape(valueText(row.wasteName)));
        if (i + 1 < rows.size() && rows.at(i + 1).wasteId == row.wasteId)
            continue;
        markup += filledIn(QStringLiteral("<td width='12%' align='center'><p>%1</p></td>"), quantityText(transferred, true))
                + QStringLiteral("</tr>");
        transferred = 0;
    }
    markup += TableMarkup::tableClose();
}
