#pragma once

#include "WasteRecordCard.h"

// The waste record card in the layout used from 2020: each row dated by
// day, masses with four decimals, and the form's notice on paper records.
class WasteCard2020 : public WasteRecordCard
{
public:
    explicit WasteCard2020(const bool &blank);

    QString name() const override;

protected:
    FormGroups mask() const override;
    QString dateCaption() const override;
    QString mass(const QVariant &value) const override;
    QVariant firstColumn(const QDate &date) const override;
};
