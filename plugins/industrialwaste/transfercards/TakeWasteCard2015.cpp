/*
 * Supplies what the layout before May 2019 adds to the shared card: its form groups, header,
 * signature boxes and SQL. The base class calls the protected overrides while it builds a page;
 * header() and signatureRow() only forward to public methods, which other code can therefore call
 * too. The header closes each table it opens, while the signature row ends a table that the base
 * class has opened.
 */
#include "TakeWasteCard2015.h"

#include "documents/WasteForm.h"

#include "Consignments.h"
#include "TransferCardPieces.h"

#include "PageContent.h"
#include "TableCell.h"
#include "frame/SourceText.h"

TakeWasteCard2015::TakeWasteCard2015(const bool &blank)
    : TransferCard(blank)
{
}

QString TakeWasteCard2015::name() const
{
    return text("Karta przekazania odpadów przed 1 maja 2019");
}

Document::FormGroups TakeWasteCard2015::mask() const
{
    // Wastes, owners, the period and its five shortcuts.
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Period |
            WasteForm::PeriodChoices;
}

void TakeWasteCard2015::header(PageContent &page, const TransferCardHeaderTexts &texts) const
{
    transferCardHeader2015(page, texts);
}

void TakeWasteCard2015::signatureRow(PageContent &page) const
{
    transferSignatureRow2015(page);
}

void TakeWasteCard2015::transferCardHeader2015(PageContent &page, const TransferCardHeaderTexts &texts) const
{
    titleTable(page, texts);
    page.beginTable();
    holderRow(page, texts, HolderCaption::WithName);
    placeAndNumberRows(page, texts);
    // Six label and value pairs fill the twelve grid columns, four under each holder. The widths
    // add up to 100: 7+10+7+8 = 32, 7+10+7+9 = 33 and 7+11+8+9 = 35.
    page.beginRow();
    TransferCardPieces::labelled(page, "NIP", 7, 10, texts.transferringNip);
    TransferCardPieces::labelled(page, "REGON", 7, 8, texts.transferringRegon);
    TransferCardPieces::labelled(page, "NIP", 7, 10, texts.carrierNip);
    TransferCardPieces::labelled(page, "REGON", 7, 9, texts.carrierRegon);
    TransferCardPieces::labelled(page, "NIP", 7, 11, texts.receivingNip);
    TransferCardPieces::labelled(page, "REGON", 8, 9, texts.receivingRegon);
    page.endRow();
    page.endTable();
    targetTables(page, texts);
}

void TakeWasteCard2015::transferSignatureRow2015(PageContent &page) const
{
    TransferCardPieces::signatureRow(
            page,
            {QStringLiteral("Potwierdzam przekazanie odpadu"),
             text("Potwierdzam przyjęcie odpadów do transportu i wykonanie usługi transportu"),
             text("Potwierdzam przyjęcie odpadu")},
            {83, 70, 83}, text("data, pieczęć i podpis"), [](int room) {
                // Room 0 is asked for the confirmation text, the numbers above for the caption
                // under it.
                return room == 0 ? TableCell() : TableCell().spacingAbove(room);
            });
}

Consignments::Statements TakeWasteCard2015::statements() const
{
    return Consignments::plainStatements();
}
