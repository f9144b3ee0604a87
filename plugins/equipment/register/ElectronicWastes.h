#pragma once

#include "TableEditor.h"

namespace Ui {
class ElectronicWastes;
}

// The wastes arising from the used equipment of one register record, each
// with its operations in the record form.
class ElectronicWastes : public TableEditor
{
    Q_OBJECT

public:
    // The detail editor of table "electronic_wastes", newest first.
    explicit ElectronicWastes(QWidget *parent = nullptr);
    ~ElectronicWastes() override;

    // The waste, shown by its code and name.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the waste form.
    void setupUi() override;
    // Places the operations of the current waste into the form.
    void prepareTables() override;

private:
    Ui::ElectronicWastes *m_ui = nullptr;
};
