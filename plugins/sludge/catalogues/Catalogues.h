#pragma once

#include "CatalogueSwitcher.h"

// The page "Katalogi" of the sewage sludge module: the owners and the six
// sludge catalogues, chosen from a combo box.
class Catalogues : public CatalogueSwitcher
{
    Q_OBJECT

public:
    // Builds the switcher and shows the owners.
    explicit Catalogues(QWidget *parent = nullptr);

protected:
    QWidget *createEditor(int index) const override;
};
