#pragma once

#include "CatalogueColumnField.h"

// Picks a sludge type (table sewage_types),
// showing its name; the picker is the catalogue's own editor in list mode.
class SewageTypeField : public CatalogueColumnField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit SewageTypeField(QWidget *parent = nullptr);

protected:
    // A new SewageTypes editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
