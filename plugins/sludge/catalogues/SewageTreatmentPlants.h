#pragma once

#include "TableEditor.h"

namespace Ui {
class SewageTreatmentPlants;
}

// The catalogue of sewage treatment plants with their addresses (table
// sewage_treatment_plants), newest first.
class SewageTreatmentPlants : public TableEditor
{
    Q_OBJECT

public:
    explicit SewageTreatmentPlants(QWidget *parent = nullptr);
    ~SewageTreatmentPlants() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the designer form.
    void setupUi() override;

private:
    Ui::SewageTreatmentPlants *m_ui = nullptr;
};
