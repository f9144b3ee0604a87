#include "ComplexTakeWasteCard2105.h"
#include "frame/SourceText.h"

namespace {

// A grey label cell and the value cell beside it, each one grid column.
QString labelled(const char *label, const char *labelWidth, const char *valueWidth,
                 const QString &value)
{
    return QStringLiteral("<td width='") + QLatin1String(labelWidth)
            + QStringLiteral("%' background-color='#e5e5e5'><p>") + QLatin1String(label)
            + QStringLiteral("</p></td><td width='") + QLatin1String(valueWidth) + QStringLiteral("%'><p>")
            + value + QStringLiteral("</p></td>");
}

} // namespace

QString ComplexTakeWasteCard2105::name() const
{
    return text("Zbiorcza karta przekazania odpadów przed 1 maja 2019");
}

QString ComplexTakeWasteCard2105::tableName() const
{
    return QStringLiteral("t__complex_take_waste_card_2015");
}

QString ComplexTakeWasteCard2105::collectiveCardHeader(const TransferCardHeaderValues &values) const
{
    return headerStart(values) + QStringLiteral("<tr>")
            + labelled("NIP", "7", "10", values.transferringNip)
            + labelled("REGON", "8", "7", values.transferringRegon)
            + labelled("NIP", "7", "10", values.carrierNip)
            + labelled("REGON", "8", "8", values.carrierRegon)
            + labelled("NIP", "7", "11", values.receivingNip)
            + labelled("REGON", "8", "9", values.receivingRegon) + QStringLiteral("</tr>")
            + headerEnd(values);
}

QString ComplexTakeWasteCard2105::collectiveSignatureRow() const
{
    return text("<tr>"
                "<td width='32%' align='left'><p align='left'>Potwierdzam przekazanie odpadu</p>"
                "<p spacing-top='83' align='left'>data, pieczęć i podpis</p></td>"
                "<td width='34%' align='left'><p align='left'>Potwierdzam przyjęcie odpadów do transportu "
                "i wykonanie usługi transportu</p><p spacing-top='70' align='left'>data, pieczęć i "
                "podpis</p></td>"
                "<td align='left' colspan='2'><p align='left'>Potwierdzam przyjęcie odpadu</p>"
                "<p spacing-top='83' align='left'>data, pieczęć i podpis</p></td>"
                "</tr></table>");
}
