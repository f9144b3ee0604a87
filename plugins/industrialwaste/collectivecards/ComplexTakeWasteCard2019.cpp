#include "ComplexTakeWasteCard2019.h"

#include "transfercards/TransferCard.h"
#include "transfercards/TransferCardPieces.h"

#include "TableCell.h"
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
    return TransferCardPieces::signatureRow(
            {QStringLiteral("Potwierdzam przekazanie odpadu"),
             text("Potwierdzam przyjęcie odpadów do transportu \ni wykonanie usługi transportu"),
             text("Potwierdzam przyjęcie odpadu")},
            {83, 70, 83}, QStringLiteral("data i podpis"), [](int room) {
                return room == 0 ? TableCell() : TableCell().spacingAbove(room);
            });
}
