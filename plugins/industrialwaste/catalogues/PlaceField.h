#pragma once

#include "CatalogueField.h"

// Picks a place (table places), showing its address.
class PlaceField : public CatalogueField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit PlaceField(QWidget *parent = nullptr);

protected:
    // A new chooser of the catalogue; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
