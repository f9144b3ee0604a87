/*
 * Joins a holder's particulars into one line of text for the layouts.
 */
#include "SelectionRow.h"

#include "Document.h"

namespace {

QString printed(const QVariant &value)
{
    return Document::valueText(value);
}

} // namespace

QString SelectionRow::ownerAddress() const
{
    // The spaces are added even around a part that prints as nothing.
    return printed(ownerName) + QLatin1Char(' ') + printed(street) + QLatin1Char(' ')
            + printed(postalCode) + QLatin1Char(' ') + printed(city);
}

QString SelectionRow::ownerLine() const
{
    return ownerAddress() + QStringLiteral(" |nr BDO: ") + printed(ownerNumber);
}
