#pragma once

#include "helper_global.h"

#include <QString>

class QSqlDatabase;

// Case-insensitive search for every letter, the Polish ones (ą ć ę ł ń ó ś ź
// ż and their capitals) included, where SQLite's LIKE folds only ASCII
// letters. The SQL function fold(text), registered on the connection, lowers
// a column's text as fold() lowers the typed text, which goes in as a bound
// value; Filter::condition() and Filter::pattern() build every search box's
// and picker's comparison with them.
class HELPER_EXPORT SearchFold
{
public:
    // The text with every letter in its lower-case form; the SQL function
    // fold() gives the same.
    static QString fold(const QString &text);

    // Registers fold() on the connection (again, harmlessly, where it is
    // registered); false when the connection is not an open SQLite one.
    static bool install(const QSqlDatabase &database);

    // True when a search of the match type (Filter::Begin, Like, Exactly)
    // for the text must compare folded texts; false where SQLite's LIKE
    // already finds the same (a pattern of ASCII characters only) and for
    // an exact text without letters.
    static bool needed(int type, const QString &text);
};
