#include "SelectionRow.h"

#include "Document.h"
#include "Markup.h"

namespace {

QString escapedValue(const QVariant &value)
{
    return Markup::escape(Document::valueText(value));
}

} // namespace

QString SelectionRow::ownerAddress() const
{
    return escapedValue(ownerName) + QLatin1Char(' ') + escapedValue(street) + QLatin1Char(' ')
            + escapedValue(postalCode) + QLatin1Char(' ') + escapedValue(city);
}

QString SelectionRow::ownerLine() const
{
    return ownerAddress() + QStringLiteral(" |nr BDO: ") + escapedValue(ownerNumber);
}
