#pragma once

#include "TableEditor.h"

namespace Ui {
class ElectronicManagements;
}

// The managements of the used equipment of one register record: the
// operation, its date and mass, and whether the equipment came from
// households or from other sources.
class ElectronicManagements : public TableEditor
{
    Q_OBJECT

public:
    // The detail editor of table "electronic_managements", newest first.
    explicit ElectronicManagements(QWidget *parent = nullptr);
    ~ElectronicManagements() override;

    // The operation, the mass and the date.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the management form.
    void setupUi() override;

private:
    Ui::ElectronicManagements *m_ui = nullptr;
};
