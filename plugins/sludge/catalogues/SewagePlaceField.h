#pragma once

#include "CatalogueColumnField.h"

// Picks a place where sludge is applied (table sewage_places),
// showing its province; the picker is the catalogue's own editor in list mode.
class SewagePlaceField : public CatalogueColumnField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit SewagePlaceField(QWidget *parent = nullptr);

protected:
    // A new SewagePlaces editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
