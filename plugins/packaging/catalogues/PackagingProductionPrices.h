#pragma once

#include "TableEditor.h"

namespace Ui {
class PackagingProductionPrices;
}

// The unit product-fee rates per kind of product: a list with its search box
// only, highest id first; the rows come with the user database and are not
// changed here.
class PackagingProductionPrices : public TableEditor
{
    Q_OBJECT

public:
    explicit PackagingProductionPrices(QWidget *parent = nullptr);
    ~PackagingProductionPrices() override;

    // Kind of product, PKWiU symbol and the rate in złoty per kilogram.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the empty form and hides the panel with the form and the record
    // buttons, so nothing can be added, changed or removed.
    void setupUi() override;

private:
    Ui::PackagingProductionPrices *m_ui = nullptr;
};
