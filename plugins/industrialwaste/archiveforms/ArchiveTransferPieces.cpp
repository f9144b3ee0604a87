/*
 * Writes the building blocks of the cards straight into the page, in the order they are called.
 * The public header methods all end in cardHeader, where a null parties pointer selects the blank
 * card. The mass table is spread over several calls: one of the two heads opens it, centeredRow3
 * adds rows, and signatureRow adds the last row and closes it, so these must follow one another
 * with no other table in between.
 */
#include "ArchiveTransferPieces.h"

#include "ArchiveCardParties.h"

#include "Document.h"
#include "FormBlocks.h"
#include "PageContent.h"
#include "Paragraph.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QList>
#include <QStringList>

namespace {

using Align = TableCell::Align;

// The cells of the party table, left-aligned.
TableCell partyCell()
{
    return TableCell().align(Align::Left);
}

// The typed form of captioned: the caption's paragraph over the value's
// paragraph, none for an empty value where `noneWhenEmpty`.
void captionedCell(PageContent &page, const TableCell &cell, const char *caption, const QString &value, bool noneWhenEmpty)
{
    page.beginCell(cell);
    page.cellParagraph(TableCell(), text(caption));
    // With `noneWhenEmpty` false an empty value still writes its paragraph, so the cell keeps a
    // line under the caption.
    if (!noneWhenEmpty || !value.isEmpty())
        page.cellParagraph(TableCell(), value);
    page.endCell();
}

// The confirmations' look: each a confirmation over the room to sign.
const char *const Confirmations[] = {"Potwierdzam przekazanie odpadu", "Potwierdzam wykonanie usługi transportu",
                                     "Potwierdzam przyjęcie odpadu"};
const char *const SignatureCaption = "data, pieczęć i podpis";
constexpr int SignatureRoom = 70;
// The empty lines of room under a caption of the blank card.
constexpr int RoomLines = 2;

} // namespace

void ArchiveTransferPieces::collectiveCardHeader(PageContent &page, const ArchiveCardParties &parties,
                                                 const QString &cardNumber, const QVariant &recordYear)
{
    // The space at the end of the prefix parts it from the title, giving "ZBIORCZA KARTA
    // PRZEKAZANIA ODPADÓW"; the other cards pass "" and print the title alone.
    cardHeader(page, "ZBIORCZA ", &parties, cardNumber, recordYear);
}

void ArchiveTransferPieces::takeCardHeader(PageContent &page, const ArchiveCardParties &parties,
                                           const QString &cardNumber, const QVariant &recordYear)
{
    cardHeader(page, "", &parties, cardNumber, recordYear);
}

void ArchiveTransferPieces::blankTakeCardHeader(PageContent &page)
{
    // The null pointer makes the card blank, not the empty number and year: parties with empty
    // strings would still be laid out as a filled card.
    cardHeader(page, "", nullptr, QString(), QVariant());
}

void ArchiveTransferPieces::cardHeader(PageContent &page, const char *kind, const ArchiveCardParties *parties,
                                       const QString &cardNumber, const QVariant &recordYear)
{
    const QString prefix = QLatin1String(kind);
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   prefix + text("KARTA PRZEKAZANIA ODPADÓW"));
    // Two cells of 20 beside the title's 60 fill the row to 100.
    const TableCell fifth = TableCell().width(20);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().width(60), prefix + QStringLiteral("KARTA PRZEKAZANIA ODPADU"));
    captionedCell(page, fifth, "Nr karty", cardNumber, false);
    captionedCell(page, fifth, "Rok ewidencji", Document::valueText(recordYear), false);
    page.endRow();
    page.endTable();

    // Names, addresses and the destination stand behind their captions as
    // paragraphs of their own; the REGON number joins its caption. The
    // blank card (no parties) leaves two empty lines of room under the
    // sender's name, the carrier's address and the destination, and no
    // line under the other captions.
    const ArchiveCardParties none;
    // On the blank card this refers to the empty `none`, so the fields below can be read without a
    // null check. It is a reference, so `none` must stay alive as long as it is used.
    const ArchiveCardParties &written = parties ? *parties : none;
    // Each flag counts for one kind of card only: `noneWhenEmpty` for a filled card, `room` for a
    // blank one.
    const auto party = [&page, parties](const TableCell &cell, const char *caption, const QString &value,
                                        bool room, bool noneWhenEmpty) {
        if (parties) {
            captionedCell(page, cell, caption, value, noneWhenEmpty);
            return;
        }
        page.beginCell(cell);
        page.cellParagraph(TableCell(), text(caption));
        // With `room` set this writes two empty paragraphs, without it none.
        for (int line = 0; room && line < RoomLines; ++line)
            page.cellParagraph(TableCell(), QString());
        page.endCell();
    };
    page.beginTable();
    page.beginRow();
    // The widths 34, 33 and 33 add up to 100 and are given in this first row only; the rows below
    // leave them out.
    party(partyCell().width(34), "Posiadacz odpadów, który przekazuje odpad", written.senderName, true, false);
    party(partyCell().width(33), "Transportujący odpad", written.carrierName, false, false);
    party(partyCell().width(33), "Posiadacz odpadów, który przyjmuje odpad", written.receiverName, false, false);
    page.endRow();
    page.beginRow();
    party(partyCell(), "Adres", written.senderAddress, false, false);
    party(partyCell(), "Adres", written.carrierAddress, true, false);
    party(partyCell(), "Adres", written.receiverAddress, false, false);
    page.endRow();
    page.beginRow();
    // This row does not go through `party`, as the number shares its caption's line; on the blank
    // card the caption is left with nothing after it. The loop takes pointers to avoid copying the
    // strings.
    for (const QString *regon : {&written.senderRegon, &written.carrierRegon, &written.receiverRegon})
        page.cell(partyCell(), QStringLiteral("Nr regon ") + *regon);
    page.endRow();
    // The last two rows each hold one cell over all three columns, so the span must change with
    // the number of parties.
    const TableCell across = TableCell().colSpan(3);
    page.beginRow();
    // The only cell with `noneWhenEmpty` set: a filled card without a place shows just the
    // caption, while the blank card gets its two lines.
    party(across, "Miejsce przeznaczenia odpadów", written.destination, true, true);
    page.endRow();
    page.cellRow(across, text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad"));
    page.endTable();
}

void ArchiveTransferPieces::recoveryRequest(PageContent &page, int requested)
{
    FormBlocks::activities(page, text("Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling"),
                           {QStringLiteral("TAK"), QStringLiteral("NIE")}, {requested, 0}, false);
}

void ArchiveTransferPieces::wasteCodeTable(PageContent &page, const QString &wasteCode, const QString &wasteKind)
{
    page.beginTable();
    page.beginRow();
    captionedCell(page, TableCell().width(25), "Kod odpadu", wasteCode, false);
    captionedCell(page, TableCell().width(75), "Rodzaj odpadu", wasteKind, false);
    page.endRow();
    page.endTable();
}

void ArchiveTransferPieces::collectiveMassTableHead(PageContent &page)
{
    // The table is left open for the rows that follow.
    massTableHead(page, "Okres");
}

void ArchiveTransferPieces::takeMassTableHead(PageContent &page)
{
    massTableHead(page, "Data/miesiąc");
}

void ArchiveTransferPieces::massTableHead(PageContent &page, const char *firstColumn)
{
    // With the first column's 34 the widths come to 100, and the three columns match the cells of
    // centeredRow3 and signatureRow.
    const TableCell third = TableCell().width(33);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().width(34), text(firstColumn));
    page.cell(third, text("Masa przekazanych odpadów [Mg]"));
    page.cell(third, text("Numer rejestracyjny pojazdu, przyczepy lub naczepy"));
    page.endRow();
}

void ArchiveTransferPieces::centeredRow3(PageContent &page, const QVariant &first, const QVariant &second,
                                         const QVariant &third)
{
    page.beginRow();
    // The values go to valueCell as variants, not turned into text here.
    for (const QVariant *value : {&first, &second, &third})
        page.valueCell(TableCell().alignText(Align::Center), *value);
    page.endRow();
}

void ArchiveTransferPieces::signatureRow(PageContent &page)
{
    page.beginRow();
    // One cell per confirmation, so the array must keep as many entries as the mass table has
    // columns.
    for (const char *caption : Confirmations) {
        page.beginCell(partyCell());
        page.cellParagraph(TableCell().alignText(Align::Center), text(caption));
        // The spacing above this caption is what leaves the room to sign; no empty paragraphs are
        // written for it.
        page.cellParagraph(TableCell().spacingAbove(SignatureRoom).alignText(Align::Center), text(SignatureCaption));
        page.endCell();
    }
    page.endRow();
    // Ends the table that massTableHead began, so no more rows can follow and each head needs
    // exactly one call of this method.
    page.endTable();
}
