#include "ComplexTakeWasteCard2105.h"

#include "transfercards/TransferCardPieces.h"

#include "TableCell.h"
#include "frame/SourceText.h"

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
    return headerStart(values)
            + TableMarkup::row(TransferCardPieces::labelled("NIP", 7, 10, values.transferringNip)
            + TransferCardPieces::labelled("REGON", 8, 7, values.transferringRegon)
            + TransferCardPieces::labelled("NIP", 7, 10, values.carrierNip)
            + TransferCardPieces::labelled("REGON", 8, 8, values.carrierRegon)
            + TransferCardPieces::labelled("NIP", 7, 11, values.receivingNip)
                               + TransferCardPieces::labelled("REGON", 8, 9, values.receivingRegon))
            + headerEnd(values);
}

QString ComplexTakeWasteCard2105::collectiveSignatureRow() const
{
    return TransferCardPieces::signatureRow(
            {QStringLiteral("Potwierdzam przekazanie odpadu"),
             text("Potwierdzam przyjęcie odpadów do transportu i wykonanie usługi transportu"),
             text("Potwierdzam przyjęcie odpadu")},
            {83, 70, 83}, text("data, pieczęć i podpis"), [](int room) {
                TableCell paragraph;
                if (room > 0)
                    paragraph.spacingAbove(room);
                return paragraph.alignText(TableCell::Align::Left);
            });
}
