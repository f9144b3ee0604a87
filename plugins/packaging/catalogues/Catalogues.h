#pragma once

#include "CatalogueSwitcher.h"

// The page "Katalogi" of the packaging module: the required recovery and
// recycling levels or the product-fee rates, chosen from a combo box.
class Catalogues : public CatalogueSwitcher
{
    Q_OBJECT

public:
    // Builds the switcher and shows the levels.
    explicit Catalogues(QWidget *parent = nullptr);

protected:
    QWidget *createEditor(int index) const override;
};
