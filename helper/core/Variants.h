#pragma once

#include "helper_global.h"

#include <QVariant>

// Value tests that keep the meaning the whole system relies on.
class HELPER_EXPORT Variants
{
public:
    // True for an invalid value, SQL NULL, a null string and a null date,
    // date-time or time. An empty but non-null string is not null.
    static bool isNull(const QVariant &value);
    // The values as the driver binds them, one text: a null of any type
    // (isNull, a null byte array) is "null", every other value its type
    // with its text, so that no value and an empty text, or a number and
    // its digits, are told apart.
    static QString boundKey(const QVariantList &values);
};
