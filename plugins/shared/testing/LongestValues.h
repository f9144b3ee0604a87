#pragma once

#include <QStringList>

// The full fixture (FullFixture) with the longest value every field takes
// written over its rows: a REGON of 14 digits, a NIP of 13 characters with
// its dashes, a PESEL, a BDO number, postal codes, bank accounts, PKWiU, and
// the largest number every mass, amount and measure field accepts
// (999 999 999,9999; an invoice's items as large as its total allows). The
// values a document prints longest, to show that each prints whole.
class LongestValues
{
public:
    // Writes the values into the rows of the default connection's database
    // (a column already NULL stays NULL); false (with a warning naming the
    // column) when one could not be written.
    static bool apply();

    // The values as the documents print them, each of which must stand
    // whole on one line: the identifiers and codes written, the largest
    // number with every count of decimals the documents print, the
    // fixture's dates in the forms the documents print, the waste codes of
    // the fixture's rows and the written date forms of the forms' headings.
    static QStringList printed();
};
