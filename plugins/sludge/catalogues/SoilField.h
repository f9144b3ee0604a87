#pragma once

#include "CatalogueColumnField.h"

// Picks a soil type (table soils),
// showing its name; the picker is the catalogue's own editor in list mode.
class SoilField : public CatalogueColumnField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit SoilField(QWidget *parent = nullptr);

protected:
    // A new Soils editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
