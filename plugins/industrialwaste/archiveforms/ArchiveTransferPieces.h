#pragma once

#include <QString>
#include <QVariant>

// The markup of the waste transfer cards of the rules in force until the end
// of 2014, shared by the collective card and the single card: the header
// with the parties, the request for a confirmation of recovery, the waste
// table and the mass table that the signature boxes close.
//
// The pieces insert their values as they are: names, addresses and the
// destination are markup paragraphs by design (the blank card passes
// empty paragraphs of room), so callers escape record texts before handing them over.
class ArchiveTransferPieces
{
public:
    // The heading "ZBIORCZA KARTA PRZEKAZANIA ODPADÓW", the table of the card
    // number and year and the table of the three parties with the destination.
    static QString archiveCollectiveCardHeader(
            const QVariant &senderName, const QVariant &senderAddress, const QVariant &senderRegon,
            const QVariant &carrierName, const QVariant &carrierAddress, const QVariant &carrierRegon,
            const QVariant &receiverName, const QVariant &receiverAddress, const QVariant &receiverRegon,
            const QVariant &cardNumber, const QVariant &recordYear, const QString &destination);
    // The same header of the single card, "KARTA PRZEKAZANIA ODPADÓW".
    static QString archiveTakeCardHeader(
            const QVariant &senderName, const QVariant &senderAddress, const QVariant &senderRegon,
            const QVariant &carrierName, const QVariant &carrierAddress, const QVariant &carrierRegon,
            const QVariant &receiverName, const QVariant &receiverAddress, const QVariant &receiverRegon,
            const QVariant &cardNumber, const QVariant &recordYear, const QString &destination);

    // The request for a document confirming recovery or recycling: "TAK"
    // ticked when the value is 1, "NIE" never.
    static QString recoveryRequest(int requested);
    // A one-row table of the waste code and the kind of waste.
    static QString archiveWasteCodeTable(const QString &wasteCode, const QString &wasteKind);

    // Opens the mass table of the collective card with its head, "Okres" first.
    static QString archiveMassTableHead();
    // Opens the mass table of the single card with its head, "Data/miesiąc" first.
    static QString archiveTakeMassHead();
    // One row of the mass table: three centred values.
    static QString centeredRow3(const QVariant &first, const QVariant &second, const QVariant &third);
    // The confirmations of the three parties; the row closes the mass table.
    static QString archiveSignatureRow();

private:
    static QString cardHeader(
            const char *kind, const QVariant &senderName, const QVariant &senderAddress,
            const QVariant &senderRegon, const QVariant &carrierName, const QVariant &carrierAddress,
            const QVariant &carrierRegon, const QVariant &receiverName, const QVariant &receiverAddress,
            const QVariant &receiverRegon, const QVariant &cardNumber, const QVariant &recordYear,
            const QString &destination);
    static QString massTableHead(const char *firstColumn);
};
