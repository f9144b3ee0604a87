#pragma once

#include <QString>

// A text written in the source in UTF-8, such as a caption of a printed form.
inline QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
