/*
 * Supplies the title, the working table's name, the header and the signature row of one collective
 * card layout. Its header writes its own row of tax numbers between the shared start and end,
 * where the 2019 layout calls a ready NIP row.
 */
#include "ComplexTakeWasteCard2105.h"

#include "transfercards/TransferCardPieces.h"

#include "PageContent.h"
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

void ComplexTakeWasteCard2105::collectiveCardHeader(PageContent &page, const TransferCardHeaderTexts &texts) const
{
    headerStart(page, texts);
    page.beginRow();
    // The widths are percentages of one row and must add up to 100: 7+10+8+7 = 32 for the first
    // holder, 7+10+8+8 = 33 for the carrier, 7+11+8+9 = 35 for the receiver.
    TransferCardPieces::labelled(page, "NIP", 7, 10, texts.transferringNip);
    TransferCardPieces::labelled(page, "REGON", 8, 7, texts.transferringRegon);
    TransferCardPieces::labelled(page, "NIP", 7, 10, texts.carrierNip);
    TransferCardPieces::labelled(page, "REGON", 8, 8, texts.carrierRegon);
    TransferCardPieces::labelled(page, "NIP", 7, 11, texts.receivingNip);
    TransferCardPieces::labelled(page, "REGON", 8, 9, texts.receivingRegon);
    page.endRow();
    headerEnd(page, texts);
}

void ComplexTakeWasteCard2105::collectiveSignatureRow(PageContent &page) const
{
    TransferCardPieces::signatureRow(
            page,
            {QStringLiteral("Potwierdzam przekazanie odpadu"),
             text("Potwierdzam przyjęcie odpadów do transportu i wykonanie usługi transportu"),
             text("Potwierdzam przyjęcie odpadu")},
            {83, 70, 83}, text("data, pieczęć i podpis"), [](int room) {
                TableCell paragraph;
                if (room > 0)
                    paragraph.spacingAbove(room);
                // Left alignment is set whatever the room, also for 0.
                return paragraph.alignText(TableCell::Align::Left);
            });
}
