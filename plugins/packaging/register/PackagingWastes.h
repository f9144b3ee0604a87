#pragma once

#include "TableEditor.h"

class NumberEdit;
class QGroupBox;
class QSqlQuery;

namespace Ui {
class PackagingWastes;
}

// The page "Odpady opakowaniowe i poużytkowe": the register of packaging and
// product waste. A record names a product of the packaging catalogue with its
// unit-mass bracket, an operation with its date and the masses in kilograms.
// Beside the record it keeps at most one row of product-fee income
// (packaging_waste_incomes) and one of recovery figures
// (packaging_waste_recaptures); the form's two checkable group boxes say
// whether the record has them. The record's own columns of the same names
// mirror what the fields held when it was saved.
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
    // Rewrites both child rows of the saved record, in the save's
    // transaction: a failure keeps the rows the record had.
    bool save() override;
    // Builds the form with its units and connects its rules.
    void setupUi() override;

private:
    // The income fields, in the order of the table's columns.
    QList<NumberEdit *> incomeFields() const;
    // The recovery fields, in the order of the table's columns.
    QList<NumberEdit *> recoveryFields() const;
    // Ticks the group box when the record has a row in the table and shows
    // the row's values in the fields (an empty field for NULL).
    static void loadChildRow(QGroupBox *group, const QString &table, int id,
                             const QList<NumberEdit *> &fields);
    // Inserts the row of a ticked group box; true when written or not wanted.
    static bool insertChildRow(const QGroupBox *group, const QString &table, int id,
                               const QList<NumberEdit *> &fields);
    // Replaces the record's child rows by what the form holds.
    bool writeChildRows(int id) const;

    Ui::PackagingWastes *m_ui = nullptr;
};
