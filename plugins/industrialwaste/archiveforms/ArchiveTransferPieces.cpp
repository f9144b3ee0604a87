#include "ArchiveTransferPieces.h"

#include "Document.h"
#include "frame/SourceText.h"

#include <QList>
#include <QStringList>

namespace {

// The template filled with one value, as Document::filledIn fills a template
// whose only marker is "%1".
QString filled(const char *utf8, const QVariant &value)
{
    return text(utf8).arg(Document::valueText(value));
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
    QString markup = QStringLiteral("<h1 align=\"center\">") + prefix + text("KARTA PRZEKAZANIA ODPADÓW</h1>");
    markup += QStringLiteral("<table><tr><td width=\"60%\"><p>") + prefix
            + QStringLiteral("KARTA PRZEKAZANIA ODPADU</p></td>");
    markup += filled("<td width=\"20%\"><p>Nr karty</p><p>%1</p></td>", cardNumber);
    markup += filled("<td width=\"20%\"><p>Rok ewidencji</p><p>%1</p></td>", recordYear);
    markup += QStringLiteral("</tr></table>");

    // Names, addresses and the destination stand behind their captions as
    // paragraphs of their own; the REGON number joins its caption.
    markup += QStringLiteral("<table><tr>");
    markup += filled("<td align='left' width=\"34%\"><p>Posiadacz odpadów, który przekazuje odpad</p>%1</td>",
                     senderName);
    markup += filled("<td align='left' width=\"33%\"><p>Transportujący odpad</p>%1</td>", carrierName);
    markup += filled("<td align='left' width=\"33%\"><p>Posiadacz odpadów, który przyjmuje odpad</p>%1</td>",
                     receiverName);
    markup += QStringLiteral("</tr><tr>");
    for (const QVariant *address : {&senderAddress, &carrierAddress, &receiverAddress})
        markup += filled("<td align='left'><p>Adres</p>%1</td>", *address);
    markup += QStringLiteral("</tr><tr>");
    for (const QVariant *regon : {&senderRegon, &carrierRegon, &receiverRegon})
        markup += filled("<td align='left'><p>Nr regon %1</p></td>", *regon);
    markup += QStringLiteral("</tr>");
    markup += filled("<tr><td colspan=\"3\"><p>Miejsce przeznaczenia odpadów</p>%1</td></tr>", destination);
    markup += text("<tr><td colspan=\"3\"><p>Rodzaj procesu przetwarzania, któremu powinien zostać poddany "
                   "odpad</p></td></tr></table>");
    return markup;
}

QString ArchiveTransferPieces::recoveryRequest(int requested)
{
    return Document().activities(text("Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling"),
                                 {QStringLiteral("TAK"), QStringLiteral("NIE")}, {requested, 0}, false);
}

QString ArchiveTransferPieces::archiveWasteCodeTable(const QString &wasteCode, const QString &wasteKind)
{
    return QStringLiteral("<table><tr>")
            + filled("<td width=\"25%\"><p>Kod odpadu</p><p>%1</p></td>", wasteCode)
            + filled("<td width=\"75%\"><p>Rodzaj odpadu</p><p>%1</p></td>", wasteKind)
            + QStringLiteral("</tr></table>");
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
    return QStringLiteral("<table><tr><td width=\"34%\"><p>") + text(firstColumn)
            + text("</p></td><td width=\"33%\"><p>Masa przekazanych odpadów [Mg]</p></td>"
                   "<td width=\"33%\"><p>Numer rejestracyjny pojazdu, przyczepy lub naczepy</p></td></tr>");
}

QString ArchiveTransferPieces::centeredRow3(const QVariant &first, const QVariant &second,
                                            const QVariant &third)
{
    QString markup = QStringLiteral("<tr>");
    for (const QVariant *value : {&first, &second, &third})
        markup += filled("<td><p align='center'>%1</p></td>", *value);
    return markup + QStringLiteral("</tr>");
}

QString ArchiveTransferPieces::archiveSignatureRow()
{
    return text("<tr>"
                "<td align='left'><p align='center'>Potwierdzam przekazanie odpadu</p>"
                "<p spacing-top='70' align='center'>data, pieczęć i podpis</p></td>"
                "<td align='left'><p align='center'>Potwierdzam wykonanie usługi transportu</p>"
                "<p spacing-top='70' align='center'>data, pieczęć i podpis</p></td>"
                "<td align='left'><p align='center'>Potwierdzam przyjęcie odpadu</p>"
                "<p spacing-top='70' align='center'>data, pieczęć i podpis</p></td>"
                "</tr></table>");
}
