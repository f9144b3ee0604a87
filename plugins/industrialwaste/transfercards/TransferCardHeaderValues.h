#pragma once

#include <QString>
#include <QVariant>

// The values of a transfer card's header, by the role of each holder: the
// one who transfers the waste, the carrier and the one who takes it over.
// Names, addresses, NIP and register numbers are paragraphs of markup;
// record texts in them are already escaped.
struct TransferCardHeaderValues
{
    QString transferringName;     // a paragraph of the name
    QString transferringAddress;  // a paragraph of street, code and town
    QString transferringRegon;
    QString carrierName;
    QString carrierAddress;
    QString carrierRegon;
    QString receivingName;
    QString receivingAddress;
    QString receivingRegon;
    QString cardNumber;
    QVariant year;                // an integer; empty on the blank form
    QString transferringPlace;    // place of business, plain text of two lines
    QString receivingPlace;
    QString receivingPlaceLine;   // the place line beside "Posiadacz odpadów, któremu ..."
    QString transferringNip;      // escaped text
    QString carrierNip;
    QString receivingNip;
    QString transferringNumber;   // escaped text
    QString carrierNumber;
    QString receivingNumber;
};
