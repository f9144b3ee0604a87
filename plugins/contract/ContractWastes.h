#pragma once

#include "TableEditor.h"

namespace Ui {
class ContractWastes;
}

// The wastes a contract covers: each a waste of the catalogue with the
// quantity collected in a week, month or year. It lists the wastes of the
// contract that its master editor shows and edits one in a modal dialog.
class ContractWastes : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table contract_wastes, following contract_id.
    explicit ContractWastes(QWidget *parent = nullptr);
    ~ContractWastes() override;

    // The waste, the quantity and the scale.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the waste form shown in the edit dialog.
    void setupUi() override;

private:
    Ui::ContractWastes *m_ui = nullptr;
};
