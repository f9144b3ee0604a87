#pragma once

#include <QString>
#include <QVariant>

// The text of a mass in megagrams as the record and transfer cards print it:
// fixed decimals, a decimal comma, and no positive mass shown smaller than
// the last decimal place.
class MassTexts
{
public:
    // Three decimals ("2,500"); a positive mass below 0.001 prints as 0,001.
    // With the flag a null mass gives "", without it "0,000".
    static QString massText(const QVariant &mass, const bool &emptyWhenNull);
    // Four decimals ("0,5000"); a positive mass below 0.0001 prints as 0,0001.
    static QString massText4(const QVariant &mass, const bool &emptyWhenNull);

private:
    static QString format(const QVariant &mass, const bool &emptyWhenNull, int decimals);
};
