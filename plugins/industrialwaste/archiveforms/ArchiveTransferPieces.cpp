#include "ArchiveTransferPieces.h"

#include "ArchiveCardParties.h"

#include "Document.h"
#include "FormBlocks.h"
#include "PageContent.h"
#include "Paragraph.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QList>
#include <QStringList>

namespace {

using Align = TableCell::Align;

// A cell of a caption's paragraph over the value, which is markup already:
// its own paragraph, or paragraphs as they stand.
QString captioned(const TableCell &cell, const char *caption, const QVariant &value, bool ownParagraph)
{
    const QString markup = Document::valueText(value);
    return cell.holding(TableCell().paragraph(text(caption))
                        + (ownParagraph ? TableCell().paragraph(markup) : markup));
}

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

QString ArchiveTransferPieces::archiveTakeCardHeader(
        const QVariant &senderName, const QVariant &senderAddress, const QVariant &senderRegon,
        const QVariant &carrierName, const QVariant &carrierAddress, const QVariant &carrierRegon,
        const QVariant &receiverName, const QVariant &receiverAddress, const QVariant &receiverRegon,
        const QVariant &cardNumber, const QVariant &recordYear, const QString &destination)
{
    return cardHeader("", senderName, senderAddress, senderRegon, carrierName, carrierAddress,
                      carrierRegon, receiverName, receiverAddress, receiverRegon, cardNumber, recordYear,
                      destination);
}

QString ArchiveTransferPieces::cardHeader(
        const char *kind, const QVariant &senderName, const QVariant &senderAddress,
        const QVariant &senderRegon, const QVariant &carrierName, const QVariant &carrierAddress,
        const QVariant &carrierRegon, const QVariant &receiverName, const QVariant &receiverAddress,
        const QVariant &receiverRegon, const QVariant &cardNumber, const QVariant &recordYear,
        const QString &destination)
{
    const QString prefix = QLatin1String(kind);
    const TableCell fifth = TableCell().width(20);
    QString markup = Paragraph().heading(1).align(Paragraph::Align::Center).text(
            prefix + text("KARTA PRZEKAZANIA ODPADÓW"));
    markup += TableMarkup::tableOpen();
    markup += TableMarkup::row(TableCell().width(60).text(prefix + QStringLiteral("KARTA PRZEKAZANIA ODPADU"))
                               + captioned(fifth, "Nr karty", cardNumber, true)
                               + captioned(fifth, "Rok ewidencji", recordYear, true));
    markup += TableMarkup::tableClose();

    // Names, addresses and the destination stand behind their captions as
    // paragraphs of their own; the REGON number joins its caption.
    const auto third = [](int width) { return partyCell().width(width); };
    markup += TableMarkup::tableOpen();
    markup += TableMarkup::row(captioned(third(34), "Posiadacz odpadów, który przekazuje odpad", senderName, false)
                               + captioned(third(33), "Transportujący odpad", carrierName, false)
                               + captioned(third(33), "Posiadacz odpadów, który przyjmuje odpad", receiverName,
                                           false));
    QString addresses;
    for (const QVariant *address : {&senderAddress, &carrierAddress, &receiverAddress})
        addresses += captioned(partyCell(), "Adres", *address, false);
    markup += TableMarkup::row(addresses);
    QString regons;
    for (const QVariant *regon : {&senderRegon, &carrierRegon, &receiverRegon})
        regons += partyCell().text(QStringLiteral("Nr regon ") + Document::valueText(*regon));
    markup += TableMarkup::row(regons);
    const TableCell across = TableCell().colSpan(3);
    markup += TableMarkup::row(captioned(across, "Miejsce przeznaczenia odpadów", destination, false));
    markup += TableMarkup::row(
            across.text(text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad")));
    markup += TableMarkup::tableClose();
    return markup;
}

QString ArchiveTransferPieces::recoveryRequest(int requested)
{
    return Document().activities(text("Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling"),
                                 {QStringLiteral("TAK"), QStringLiteral("NIE")}, {requested, 0}, false);
}

QString ArchiveTransferPieces::archiveWasteCodeTable(const QString &wasteCode, const QString &wasteKind)
{
    return TableMarkup::tableOpen()
            + TableMarkup::row(captioned(TableCell().width(25), "Kod odpadu", wasteCode, true)
                               + captioned(TableCell().width(75), "Rodzaj odpadu", wasteKind, true))
            + TableMarkup::tableClose();
}

QString ArchiveTransferPieces::archiveTakeMassHead()
{
    return massTableHead("Data/miesiąc");
}

QString ArchiveTransferPieces::massTableHead(const char *firstColumn)
{
    const TableCell third = TableCell().width(33);
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().width(34).text(text(firstColumn))
                               + third.text(text("Masa przekazanych odpadów [Mg]"))
                               + third.text(text("Numer rejestracyjny pojazdu, przyczepy lub naczepy")));
}

QString ArchiveTransferPieces::centeredRow3(const QVariant &first, const QVariant &second,
                                            const QVariant &third)
{
    QString cells;
    for (const QVariant *value : {&first, &second, &third})
        cells += TableCell().alignText(Align::Center).text(Document::valueText(*value));
    return TableMarkup::row(cells);
}

QString ArchiveTransferPieces::archiveSignatureRow()
{
    QString row;
    for (const char *caption : Confirmations)
        row += partyCell().holding(
                TableCell().alignText(Align::Center).paragraph(text(caption))
                + TableCell().spacingAbove(SignatureRoom).alignText(Align::Center).paragraph(text(SignatureCaption)));
    return TableMarkup::row(row) + TableMarkup::tableClose();
}

void ArchiveTransferPieces::collectiveCardHeader(PageContent &page, const ArchiveCardParties &parties,
                                                 const QString &cardNumber, const QVariant &recordYear)
{
    cardHeader(page, "ZBIORCZA ", &parties, cardNumber, recordYear);
}

void ArchiveTransferPieces::takeCardHeader(PageContent &page, const ArchiveCardParties &parties,
                                           const QString &cardNumber, const QVariant &recordYear)
{
    cardHeader(page, "", &parties, cardNumber, recordYear);
}

void ArchiveTransferPieces::blankTakeCardHeader(PageContent &page)
{
    cardHeader(page, "", nullptr, QString(), QVariant());
}

void ArchiveTransferPieces::cardHeader(PageContent &page, const char *kind, const ArchiveCardParties *parties,
                                       const QString &cardNumber, const QVariant &recordYear)
{
    const QString prefix = QLatin1String(kind);
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   prefix + text("KARTA PRZEKAZANIA ODPADÓW"));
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
    const ArchiveCardParties &written = parties ? *parties : none;
    const auto party = [&page, parties](const TableCell &cell, const char *caption, const QString &value,
                                        bool room, bool noneWhenEmpty) {
        if (parties) {
            captionedCell(page, cell, caption, value, noneWhenEmpty);
            return;
        }
        page.beginCell(cell);
        page.cellParagraph(TableCell(), text(caption));
        for (int line = 0; room && line < RoomLines; ++line)
            page.cellParagraph(TableCell(), QString());
        page.endCell();
    };
    page.beginTable();
    page.beginRow();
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
    for (const QString *regon : {&written.senderRegon, &written.carrierRegon, &written.receiverRegon})
        page.cell(partyCell(), QStringLiteral("Nr regon ") + *regon);
    page.endRow();
    const TableCell across = TableCell().colSpan(3);
    page.beginRow();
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
    massTableHead(page, "Okres");
}

void ArchiveTransferPieces::takeMassTableHead(PageContent &page)
{
    massTableHead(page, "Data/miesiąc");
}

void ArchiveTransferPieces::massTableHead(PageContent &page, const char *firstColumn)
{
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
    for (const QVariant *value : {&first, &second, &third})
        page.valueCell(TableCell().alignText(Align::Center), *value);
    page.endRow();
}

void ArchiveTransferPieces::signatureRow(PageContent &page)
{
    page.beginRow();
    for (const char *caption : Confirmations) {
        page.beginCell(partyCell());
        page.cellParagraph(TableCell().alignText(Align::Center), text(caption));
        page.cellParagraph(TableCell().spacingAbove(SignatureRoom).alignText(Align::Center), text(SignatureCaption));
        page.endCell();
    }
    page.endRow();
    page.endTable();
}
