#pragma once

#include "helper_global.h"

#include <QString>

// The forms of the Polish identifiers the records hold: a tax number (NIP),
// a statistical number (REGON), a personal number (PESEL), a postal code and
// a bank account number. Each has its length and, but for the postal code,
// its check digits; a number that breaks them was mistyped. Spaces and
// dashes between the digits of the numbers are allowed, as they are printed.
class HELPER_EXPORT Identifiers
{
public:
    enum Kind {
        Nip,          // 10 digits, the last a check digit
        Regon,        // 9 or 14 digits with their check digits
        Pesel,        // 11 digits, the last a check digit
        PostalCode,   // "NN-NNN"
        BankAccount,  // 26 digits (an IBAN without "PL", which may precede)
    };

    // True when the text has the form of the kind; an empty text has none.
    static bool valid(Kind kind, const QString &text);
    // The form of the kind as a message names it after "nie ma postaci":
    // "numeru NIP (10 cyfr z cyfrą kontrolną)".
    static QString form(Kind kind);
};
