#pragma once

#include "helper_global.h"

#include <QString>

// Polish forms of a noun after a count: the form for one ("1 bajt"), the
// form for counts ending in 2 to 4 but not 12 to 14 ("2 bajty", "24 bajty")
// and the form for every other count ("0 bajtów", "5 bajtów", "12 bajtów",
// "25 bajtów"). Negative counts take the forms of their magnitude.
class HELPER_EXPORT Plural
{
public:
    // The form of the noun that follows the count.
    static QString form(qint64 count, const QString &one, const QString &few,
                        const QString &many);
    // The count in the user's notation followed by the noun's form ("5 bajtów").
    static QString count(qint64 count, const QString &one, const QString &few,
                         const QString &many);
    // A count of bytes: "1 bajt", "3 bajty", "0 bajtów".
    static QString bytes(qint64 count);
};
