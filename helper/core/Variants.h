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
};
