#pragma once

#include "CatalogueSwitcher.h"

// The page "Katalogi": one catalogue editor at a time, chosen from a combo box
// of eighteen catalogues. Switching away from unsaved edits asks first.
class Catalogues : public CatalogueSwitcher
{
    Q_OBJECT

public:
    // Builds the switcher and shows the first catalogue.
    explicit Catalogues(QWidget *parent = nullptr);

    // The number of catalogues in the combo box.
    static constexpr int CatalogueCount = 18;

protected:
    // A new editor, without a parent, for the catalogue of the index; null
    // for an index without an editor.
    QWidget *createEditor(int index) const override;
};
