#pragma once

#include <QString>

// A test of the messages the backup program shows: Polish words only, none
// of the English that SQLite, Qt or the system put into their error texts
// ("file is not a database", "Unable to execute statement", "No space left
// on device", "bytes"), and a count of bytes in the noun's Polish form.
class PolishText
{
public:
    // True when the text holds no such English word and no count of bytes
    // in the wrong form ("0 bajty", "5 bajty", "2 bajtów").
    static bool isPolish(const QString &text);
};
