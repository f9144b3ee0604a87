#pragma once

#include "helper_global.h"

#include <QString>

// House and flat numbers as every printed address and address line shows
// them.
class HELPER_EXPORT HouseNumber
{
public:
    // The house and flat numbers joined by one slash: "12" and "3" give
    // "12/3", a flat stored with its own slash ("/3") keeps only one, an
    // empty flat gives the house number alone.
    static QString join(const QString &house, const QString &flat);
};
