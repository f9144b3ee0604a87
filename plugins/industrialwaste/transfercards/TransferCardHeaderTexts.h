#pragma once

#include <QString>
#include <QVariant>

// The values of a transfer card's header as they print, by the role of each
// holder: for the typed header pieces of TransferCard.
struct TransferCardHeaderTexts
{
    QString transferringName;
    QString transferringAddress;  // street, a line feed, postal code and town
    QString transferringRegon;
    QString carrierName;
    QString carrierAddress;
    QString carrierRegon;
    QString receivingName;
    QString receivingAddress;
    QString receivingRegon;
    QString cardNumber;
    QVariant year;                // an integer; empty on the blank form
    QString transferringPlace;    // place of business, two lines
    QString receivingPlace;
    QString receivingPlaceLine;   // the place line beside "Posiadacz odpadów, któremu ..."
    QString transferringNip;
    QString carrierNip;
    QString receivingNip;
    QString transferringNumber;
    QString carrierNumber;
    QString receivingNumber;
    // The blank form: the names and addresses leave room to write in by hand
    // (all texts then empty).
    bool blank = false;
};
