#pragma once

#include "TableEditor.h"

class NumberEdit;

namespace Ui {
class PackagingWastes;
}

// The page "Odpady opakowaniowe i poużytkowe": the register of packaging and
// product waste. A record names a product of the packaging catalogue with its
// unit-mass bracket, an operation with its date and the masses in kilograms.
// Beside the record it keeps at most one row of product-fee income
// (packaging_waste_incomes) and one of recovery figures
// (packaging_waste_recaptures), shown with the record and written by its save
// where the user changed them (SideRow); the form's two checkable group boxes
// say whether the record has them. The record's own columns of the same names
// mirror what the fields held when they were last saved.
class PackagingWastes : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table "packaging_wastes", newest first.
    explicit PackagingWastes(QWidget *parent = nullptr);
    ~PackagingWastes() override;

    // Product, operation, date and the hidden bracket.
    QList<TableEditorField> fields() const override;

protected slots:
    // Keeps the recovery group box hidden, whatever the operation.
    void packagingWasteOperationChanged();
    // Offers the brackets of the chosen product, keeping the record's one.
    void changeRange();
    // Marks the record edited and shows the income fields while ticked.
    void incomeChanged();
    // Marks the record edited and shows the recovery fields while ticked.
    void recoveryChanged();
    // Shows the current record's income and recovery rows; never an edit.
    void rowElements();

protected:
    // Builds the form with its units and connects its rules.
    void setupUi() override;

private:
    // The income fields, in the order of the table's columns.
    QList<NumberEdit *> incomeFields() const;
    // The recovery fields, in the order of the table's columns.
    QList<NumberEdit *> recoveryFields() const;

    Ui::PackagingWastes *m_ui = nullptr;
};
