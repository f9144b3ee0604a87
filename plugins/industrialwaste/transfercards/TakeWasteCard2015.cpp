#include "TakeWasteCard2015.h"

#include "documents/FormGroups.h"

#include "Consignments.h"
#include "frame/SourceText.h"

namespace {

// A NIP or REGON label and its value cell of the given width.
QString labelled(const char *label, const char *labelWidth, const char *valueWidth,
                 const QString &value)
{
    return QStringLiteral("<td width='%1%' background-color='#e5e5e5'><p>%2</p></td>")
                   .arg(QLatin1String(labelWidth), QLatin1String(label))
            + QStringLiteral("<td width='%1%'><p>").arg(QLatin1String(valueWidth)) + value
            + QStringLiteral("</p></td>");
}

} // namespace

TakeWasteCard2015::TakeWasteCard2015(const bool &blank)
    : TransferCard(blank)
{
}

QString TakeWasteCard2015::name() const
{
    return text("Karta przekazania odpadów przed 1 maja 2019");
}

int TakeWasteCard2015::mask() const
{
    // Wastes, owners, the period and its five shortcuts.
    return (FormGroups::Wastes | FormGroups::Owners | FormGroups::Period |
            FormGroups::PeriodChoices).toInt();
}

QString TakeWasteCard2015::header(const TransferCardHeaderValues &values) const
{
    return transferCardHeader2015(values);
}

QString TakeWasteCard2015::signatureRow() const
{
    return transferSignatureRow2015();
}

QString TakeWasteCard2015::transferCardHeader2015(const TransferCardHeaderValues &values) const
{
    return titleTable(values) + QStringLiteral("<table>")
            + holderRow(values, "<p>", "\n\n")
            + placeAndNumberRows(values) + QStringLiteral("<tr>")
            + labelled("NIP", "7", "10", values.transferringNip)
            + labelled("REGON", "7", "8", values.transferringRegon)
            + labelled("NIP", "7", "10", values.carrierNip)
            + labelled("REGON", "7", "9", values.carrierRegon)
            + labelled("NIP", "7", "11", values.receivingNip)
            + labelled("REGON", "8", "9", values.receivingRegon)
            + QStringLiteral("</tr></table>") + targetTables(values);
}

QString TakeWasteCard2015::transferSignatureRow2015() const
{
    return text("<tr>"
                "<td width='32%' align='left'><p>Potwierdzam przekazanie odpadu</p>"
                "<p spacing-top='83'>data, pieczęć i podpis</p></td>"
                "<td width='34%' align='left'><p>Potwierdzam przyjęcie odpadów do transportu i "
                "wykonanie usługi transportu</p><p spacing-top='70'>data, pieczęć i podpis</p></td>"
                "<td align='left' colspan='2'><p>Potwierdzam przyjęcie odpadu</p>"
                "<p spacing-top='83'>data, pieczęć i podpis</p></td>"
                "</tr></table>");
}

QString TakeWasteCard2015::createStatement() const
{
    return Consignments::plainTableStatement();
}

QString TakeWasteCard2015::receiptsStatement() const
{
    return Consignments::plainReceiptsStatement();
}

QString TakeWasteCard2015::transfersStatement() const
{
    return Consignments::plainTransfersStatement();
}
