#pragma once

#include "helper_global.h"

#include <QString>

// Text operations on English nouns, with which record editors derive the
// related table of a foreign-key widget from the widget's object name.
class HELPER_EXPORT TableNames
{
public:
    // The singular of a plural noun ("boxes" gives "box", "cities" gives "city").
    static QString singular(const QString &word);
    // The plural of a noun ("box" gives "boxes", "city" gives "cities").
    static QString plural(const QString &word);
    // An object name in lower case with words parted by "_": "wasteCode"
    // gives "waste_code".
    static QString snakeName(const QString &name);
    // The table name of an object name: "wasteCode" gives "waste_codes".
    static QString tableName(const QString &name);
};
