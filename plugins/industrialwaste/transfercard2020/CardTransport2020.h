#pragma once

#include <QVariant>

// The values of the lower half of a 2020 transfer card: the mass, the
// transport and the approval of the card. A null value leaves its cell
// empty; texts are as they print.
struct CardTransport2020
{
    QVariant approvalDate;        // "yyyy-MM-dd"
    QVariant wasteMass;           // four decimals
    QVariant transportPerson;     // the person confirming the transport
    QVariant vehicleNumber;
    QVariant approverFirstName;
    QVariant approverSecondName;
    QVariant actualStartTime;
    QVariant actualStartDate;
    QVariant startDate;
    QVariant approvalTime;
    QVariant startTime;
};
