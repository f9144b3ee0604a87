#pragma once

#include <QSqlRecord>
#include <QString>

class CardRecords;

// The parties and the destination of an archive transfer card as the card
// header prints them: each the words it prints, the lines of an address
// parted by line feeds, the destination "" without a place.
struct ArchiveCardParties
{
    QString senderName;
    QString senderAddress;
    QString senderRegon;
    QString carrierName;
    QString carrierAddress;
    QString carrierRegon;
    QString receiverName;
    QString receiverAddress;
    QString receiverRegon;
    QString destination;

    // The parties of a card: a transfer (operation type 1) goes from the
    // record keeper to the other holder, a receipt the other way round; the
    // transporter always stands in the middle.
    static ArchiveCardParties of(bool transfer, const QSqlRecord &keeper, const QSqlRecord &transporter,
                                 const QSqlRecord &holder, const QSqlRecord &place);
    // The parties of a row of the cards' working table (or of one of its
    // groups): its direction, record keeper, transporter, other holder and
    // place, read with the look-ups of the run.
    static ArchiveCardParties ofRow(const QSqlRecord &row, CardRecords &lookUps);
};
