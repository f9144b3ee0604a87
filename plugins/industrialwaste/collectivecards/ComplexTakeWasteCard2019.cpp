#include "ComplexTakeWasteCard2019.h"

#include "transfercards/TransferCard.h"
#include "frame/SourceText.h"

QString ComplexTakeWasteCard2019::name() const
{
    return text("Zbiorcza karta przekazania odpadów do 31 grudnia 2019");
}

QString ComplexTakeWasteCard2019::tableName() const
{
    return QStringLiteral("t__complex_take_waste_card_2019");
}

QString ComplexTakeWasteCard2019::collectiveCardHeader(const TransferCardHeaderValues &values) const
{
    return headerStart(values) + TransferCard::nipRow(values) + headerEnd(values);
}

QString ComplexTakeWasteCard2019::collectiveSignatureRow() const
{
    return text("<tr>"
                "<td width='32%' align='left'><p>Potwierdzam przekazanie odpadu</p>"
                "<p spacing-top='83'>data i podpis</p></td>"
                "<td width='34%' align='left'><p>Potwierdzam przyjęcie odpadów do transportu \n"
                "i wykonanie usługi transportu</p><p spacing-top='70'>data i podpis</p></td>"
                "<td align='left' colspan='2'><p>Potwierdzam przyjęcie odpadu</p>"
                "<p spacing-top='83'>data i podpis</p></td>"
                "</tr></table>");
}
