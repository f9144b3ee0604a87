#pragma once

#include "TableEditor.h"

namespace Ui {
class InvoiceProducts;
}

// The items of one invoice: goods or services with PKWiU, unit, quantity,
// net unit price and tax rate. A detail editor that follows the invoice
// editor's current invoice; its form takes a name from the waste catalogue.
class InvoiceProducts : public TableEditor
{
    Q_OBJECT

public:
    // The detail editor of table invoice_products on invoice_id, newest items first.
    explicit InvoiceProducts(QWidget *parent = nullptr);
    ~InvoiceProducts() override;

    // The four columns of the list: name, quantity, price and tax.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the item form, gives the rate its rule and connects the waste
    // button.
    void setupUi() override;

protected slots:
    // Names the item after a waste picked from the catalogue ("code - name",
    // unit "Mg"), as if typed.
    void selectProduct();

private:
    // Why the item's amounts cannot be saved (past the amounts an invoice
    // computes exactly, alone or with the invoice's other items); empty
    // when they can.
    QString amountProblem() const;

    Ui::InvoiceProducts *m_ui = nullptr;
};
