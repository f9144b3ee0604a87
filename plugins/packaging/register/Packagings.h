#pragma once

#include "TableEditor.h"

namespace Ui {
class Packagings;
}

// The page "Opakowania": the register of packaging placed on the market, one
// record per operation (production, import, export) with the kind, the
// material, the date and the masses in kilograms. The part of the mass that
// fails the heavy-metal restrictions and the heavy-metal content are hidden
// for exports; hidden values are still saved.
class Packagings : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table "packagings", newest first.
    explicit Packagings(QWidget *parent = nullptr);
    ~Packagings() override;

    // Kind, material, operation, mass and date.
    QList<TableEditorField> fields() const override;

protected slots:
    // Shows the restriction fields unless the operation is the export at
    // position 2 of the combo box or none is chosen.
    void packagingOperationChanged();

protected:
    // Builds the form with its units.
    void setupUi() override;

private:
    Ui::Packagings *m_ui = nullptr;
};
