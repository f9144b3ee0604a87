#pragma once

#include "CatalogueColumnField.h"

// Picks a decision on sludge (table sewage_decisions),
// showing its about; the picker is the catalogue's own editor in list mode.
class SewageDecisionField : public CatalogueColumnField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit SewageDecisionField(QWidget *parent = nullptr);

protected:
    // A new SewageDecisions editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
