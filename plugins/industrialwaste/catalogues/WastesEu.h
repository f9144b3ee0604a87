#pragma once

#include "TableEditor.h"

namespace Ui {
class WastesEu;
}

// The codes of waste in cross-border shipments (such as A1010) with their
// descriptions: a list with its search box only, without form or record
// buttons.
class WastesEu : public TableEditor
{
    Q_OBJECT

public:
    // The list of the codes in ascending order.
    explicit WastesEu(QWidget *parent = nullptr);
    ~WastesEu() override;

    // Code and description.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form and hides the form panel that holds it.
    void setupUi() override;

private:
    Ui::WastesEu *m_ui = nullptr;
};
