#pragma once

#include "TableEditor.h"

namespace Ui {
class IndustrialWasteManagementWastes;
}

// The wastes that arise while a management is carried out: rows of the
// register itself, tied to their management and recorded as waste
// production, so the register lists them among its entries.
class IndustrialWasteManagementWastes : public TableEditor
{
    Q_OBJECT

public:
    // The wastes of the current management.
    explicit IndustrialWasteManagementWastes(QWidget *parent = nullptr);
    ~IndustrialWasteManagementWastes() override;

    // Waste, mass and date.
    QList<TableEditorField> fields() const override;

protected:
    // The program user's newest details and the operation "Wytworzenie odpadów".
    QHash<QString, QVariant> defaultValues() const override;
    // Builds the form into the central widget.
    void setupUi() override;

private:
    Ui::IndustrialWasteManagementWastes *m_ui = nullptr;
};
