#pragma once

#include <QString>
#include <QVariant>

class PageContent;
struct ArchiveCardParties;

// The pieces of the waste transfer cards of the rules in force until the end
// of 2014, shared by the collective card and the single card: the header
// with the parties, the request for a confirmation of recovery, the waste
// table and the mass table that the signature boxes close.
//
// Each writes its piece on a typed page (PageContent), its values the
// texts as they print.
class ArchiveTransferPieces
{
public:
    // The collective card's heading "ZBIORCZA KARTA PRZEKAZANIA ODPADÓW",
    // the table of the card number and year and the table of the three
    // parties (ArchiveCardParties) with the destination;
    static void collectiveCardHeader(PageContent &page, const ArchiveCardParties &parties,
                                     const QString &cardNumber, const QVariant &recordYear);
    // the same header of the single card, "KARTA PRZEKAZANIA ODPADÓW";
    static void takeCardHeader(PageContent &page, const ArchiveCardParties &parties, const QString &cardNumber,
                               const QVariant &recordYear);
    // the header of the blank single card, room to write in by hand under
    // the sender's name, the carrier's address and the destination;
    static void blankTakeCardHeader(PageContent &page);
    // the request for a document confirming recovery or recycling ("TAK"
    // ticked when the value is 1, "NIE" never);
    static void recoveryRequest(PageContent &page, int requested);
    // the one-row table of the waste code and the kind of waste;
    static void wasteCodeTable(PageContent &page, const QString &wasteCode, const QString &wasteKind);
    // the opening of the mass table with its head, "Okres" first;
    static void collectiveMassTableHead(PageContent &page);
    // the opening of the mass table of the single card, "Data/miesiąc" first;
    static void takeMassTableHead(PageContent &page);
    // one row of the mass table, three centred values;
    static void centeredRow3(PageContent &page, const QVariant &first, const QVariant &second,
                             const QVariant &third);
    // the confirmations of the three parties, closing the mass table.
    static void signatureRow(PageContent &page);

private:
    // The typed header: the parties' texts, or the blank card's room where
    // there are none.
    static void cardHeader(PageContent &page, const char *kind, const ArchiveCardParties *parties,
                           const QString &cardNumber, const QVariant &recordYear);
    static void massTableHead(PageContent &page, const char *firstColumn);
};
