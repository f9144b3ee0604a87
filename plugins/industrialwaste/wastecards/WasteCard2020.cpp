/*
 * Overrides the base card's form, date column and mass format, leaving the building of the card to
 * WasteRecordCard.
 */
#include "WasteCard2020.h"

#include "documents/WasteForm.h"

#include "MassTexts.h"

WasteCard2020::WasteCard2020(const bool &blank)
    : WasteRecordCard(blank)
{
}

QString WasteCard2020::name() const
{
    return QString::fromUtf8("Karta ewidencji odpadów");
}

Document::FormGroups WasteCard2020::mask() const
{
    // The older layouts' form with the notice on paper records.
    return WasteRecordCard::mask() | WasteForm::PaperRecordsNote;
}

QString WasteCard2020::dateCaption() const
{
    return QStringLiteral("data (dd-mm-rrrr)");
}

QString WasteCard2020::mass(const QVariant &value) const
{
    // The flag leaves a null mass empty instead of printing a zero.
    return MassTexts::massText4(value, true);
}

QVariant WasteCard2020::firstColumn(const QDate &date) const
{
    // The base card gives the month's name here; this must agree with dateCaption.
    return date;
}
