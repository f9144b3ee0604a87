#include "ArchiveTransferPieces.h"
#include "Paragraph.h"

#include "Document.h"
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

} // namespace

QString ArchiveTransferPieces::archiveCollectiveCardHeader(
        const QVariant &senderName, const QVariant &senderAddress, const QVariant &senderRegon,
        const QVariant &carrierName, const QVariant &carrierAddress, const QVariant &carrierRegon,
        const QVariant &receiverName, const QVariant &receiverAddress, const QVariant &receiverRegon,
        const QVariant &cardNumber, const QVariant &recordYear, const QString &destination)
{
    return cardHeader("ZBIORCZA ", senderName, senderAddress, senderRegon, carrierName, carrierAddress,
                      carrierRegon, receiverName, receiverAddress, receiverRegon, cardNumber, recordYear,
                      destination);
}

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

QString ArchiveTransferPieces::archiveMassTableHead()
{
    return massTableHead("Okres");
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
    const auto confirmation = [](const char *caption) {
        return partyCell().holding(
                TableCell().alignText(Align::Center).paragraph(text(caption))
                + TableCell().spacingAbove(70).alignText(Align::Center).paragraph(text("data, pieczęć i podpis")));
    };
    return TableMarkup::row(confirmation("Potwierdzam przekazanie odpadu")
                            + confirmation("Potwierdzam wykonanie usługi transportu")
                            + confirmation("Potwierdzam przyjęcie odpadu"))
            + TableMarkup::tableClose();
}
