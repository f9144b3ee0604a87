#pragma once

#include <QSqlRecord>
#include <QString>

class CardRecords;

// The parties and the destination of an archive transfer card as the card
// header takes them: in markup, names, addresses and the destination as
// paragraphs, REGON numbers as plain text, every record text made safe for
// markup; as texts (a typed page), each the words it prints, the lines of an
// address parted by line feeds, the destination "" without a place.
struct ArchiveCardParties
{
    enum class Form { Markup, Text };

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
                                 const QSqlRecord &holder, const QSqlRecord &place, Form form = Form::Markup);
    // The parties of a row of the cards' working table (or of one of its
    // groups): its direction, record keeper, transporter, other holder and
    // place, read with the look-ups of the run.
    static ArchiveCardParties ofRow(const QSqlRecord &row, CardRecords &lookUps, Form form = Form::Markup);

    // A paragraph of the name of the record keeper (a users row).
    static QString keeperName(const QSqlRecord &keeper);
    // A paragraph of the record keeper's address: "street house/flat",
    // then "postcode city" on a line of its own.
    static QString keeperAddress(const QSqlRecord &keeper);
    // A paragraph of the name of an owner.
    static QString ownerName(const QSqlRecord &owner);
    // A paragraph of an owner's street, then "postcode city" on its own line.
    static QString ownerAddress(const QSqlRecord &owner);
    // A paragraph of a place's address, commune and district, a line each;
    // "" without a place row.
    static QString destinationText(const QSqlRecord &place);

private:
    // The parties as texts (Form::Text).
    static ArchiveCardParties texts(bool transfer, const QSqlRecord &keeper, const QSqlRecord &transporter,
                                    const QSqlRecord &holder, const QSqlRecord &place);
};
