#pragma once

#include "CatalogueSwitcher.h"

// The page "Katalogi" of the invoice module: the bank accounts and the owners,
// one at a time. Switching away from unsaved edits asks first.
class Catalogues : public CatalogueSwitcher
{
    Q_OBJECT

public:
    // Builds the switcher and shows the bank accounts.
    explicit Catalogues(QWidget *parent = nullptr);

protected:
    // A new editor, without a parent, for the catalogue of the index; null
    // for an index without an editor.
    QWidget *createEditor(int index) const override;
};
