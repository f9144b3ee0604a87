#pragma once

#include "TableEditor.h"

namespace Ui {
class ElectronicWasteOperations;
}

// The operations on one waste arising from used equipment: the kind of
// operation, the designation of the process, its date and the mass.
class ElectronicWasteOperations : public TableEditor
{
    Q_OBJECT

public:
    // The detail editor of table "electronic_waste_operations", newest first.
    explicit ElectronicWasteOperations(QWidget *parent = nullptr);
    ~ElectronicWasteOperations() override;

    // The kind of operation, the mass, the designation and the date.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the operation form.
    void setupUi() override;

private:
    Ui::ElectronicWasteOperations *m_ui = nullptr;
};
