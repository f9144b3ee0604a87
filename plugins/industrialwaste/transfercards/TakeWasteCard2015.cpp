#include "TakeWasteCard2015.h"

#include "documents/WasteForm.h"

#include "Consignments.h"
#include "TransferCardPieces.h"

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
    return titleTable(values) + TableMarkup::tableOpen()
            + holderRow(values, HolderCaption::WithName)
            + placeAndNumberRows(values)
            + TableMarkup::row(TransferCardPieces::labelled("NIP", 7, 10, values.transferringNip)
            + TransferCardPieces::labelled("REGON", 7, 8, values.transferringRegon)
            + TransferCardPieces::labelled("NIP", 7, 10, values.carrierNip)
            + TransferCardPieces::labelled("REGON", 7, 9, values.carrierRegon)
            + TransferCardPieces::labelled("NIP", 7, 11, values.receivingNip)
                               + TransferCardPieces::labelled("REGON", 8, 9, values.receivingRegon))
            + TableMarkup::tableClose() + targetTables(values);
}

QString TakeWasteCard2015::transferSignatureRow2015() const
{
    return TransferCardPieces::signatureRow(
            {QStringLiteral("Potwierdzam przekazanie odpadu"),
             text("Potwierdzam przyjęcie odpadów do transportu i wykonanie usługi transportu"),
             text("Potwierdzam przyjęcie odpadu")},
            {83, 70, 83}, text("data, pieczęć i podpis"), [](int room) {
                return room == 0 ? TableCell() : TableCell().spacingAbove(room);
            });
}

Consignments::Statements TakeWasteCard2015::statements() const
{
    return Consignments::plainStatements();
}
