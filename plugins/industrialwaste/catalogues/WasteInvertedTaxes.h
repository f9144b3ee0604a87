#pragma once

#include "TableEditor.h"

namespace Ui {
class WasteInvertedTaxes;
}

// The goods (by PKWiU symbol) that fall under the reverse charge of VAT: a
// list with its search box only, without form or record buttons.
class WasteInvertedTaxes : public TableEditor
{
    Q_OBJECT

public:
    // The list of the symbols in ascending order.
    explicit WasteInvertedTaxes(QWidget *parent = nullptr);
    ~WasteInvertedTaxes() override;

    // Symbol and goods.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the empty form and hides the form panel.
    void setupUi() override;

private:
    Ui::WasteInvertedTaxes *m_ui = nullptr;
};
