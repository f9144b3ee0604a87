#pragma once

#include "CatalogueField.h"

// Picks a landfill (table dumping_grounds), showing its name.
class DumpingGroundField : public CatalogueField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit DumpingGroundField(QWidget *parent = nullptr);

protected:
    // A new chooser of the catalogue; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
