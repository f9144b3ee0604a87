#pragma once

#include <QString>

// The texts of one party of a 2020 transfer card, each plain text that its
// cell writes in a small paragraph, a line feed between lines, as they
// print. The transporter's column prints no place of business.
struct CardParty
{
    QString name;
    QString address;
    QString placeNumber;
    QString placeName;
    QString placeAddress;
    QString registerNumber;
    QString nip;
    QString nipEu;
};

// The three parties of a 2020 transfer card: the one who hands the waste
// over (sender), the transporter and the one who takes it over (receiver),
// and the place of waste generation printed in the sender's column.
struct CardParties2020
{
    CardParty sender;
    CardParty transporter;
    CardParty receiver;
    QString wasteGenerationPlace;
    QString wasteGenerationPlaceInfo;
    // True when the sender produces the waste by services or on linear
    // works (the place of such works is given): its box is ticked.
    bool servicesOrLinear = false;
};
