#pragma once

#include <QString>

// Every character a user may store that XML 1.0 does not allow: the control
// characters but tab and line feed, U+FFFE and U+FFFF.
inline QString forbiddenCharacters()
{
    QString text;
    for (char16_t code = 0; code < 0x20; ++code) {
        if (code != u'\t' && code != u'\n')
            text += QChar(code);
    }
    return text + QChar(0xFFFE) + QChar(0xFFFF);
}
