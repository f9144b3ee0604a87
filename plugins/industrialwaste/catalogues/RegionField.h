#pragma once

#include "CatalogueField.h"

// Picks an area of activity (table regions), showing its name.
class RegionField : public CatalogueField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit RegionField(QWidget *parent = nullptr);

protected:
    // A new chooser of the catalogue; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
