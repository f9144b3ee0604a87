/*
 * Supplies the title, the working table's name, the header and the signature row of one collective
 * card layout. The header is written in a fixed order: the shared start, a single row of NIPs, the
 * shared end.
 */
#include "ComplexTakeWasteCard2019.h"

#include "transfercards/TransferCard.h"
#include "transfercards/TransferCardPieces.h"

#include "PageContent.h"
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

void ComplexTakeWasteCard2019::collectiveCardHeader(PageContent &page, const TransferCardHeaderTexts &texts) const
{
    headerStart(page, texts);
    TransferCard::nipRow(page, texts);
    headerEnd(page, texts);
}

void ComplexTakeWasteCard2019::collectiveSignatureRow(PageContent &page) const
{
    TransferCardPieces::signatureRow(
            page,
            {QStringLiteral("Potwierdzam przekazanie odpadu"),
             text("Potwierdzam przyjęcie odpadów do transportu \ni wykonanie usługi transportu"),
             text("Potwierdzam przyjęcie odpadu")},
            {83, 70, 83}, QStringLiteral("data i podpis"), [](int room) {
                // A room of 0 gives a plain cell with no spacing set; another value, such as 83,
                // becomes the spacing above.
                return room == 0 ? TableCell() : TableCell().spacingAbove(room);
            });
}
