#pragma once

#include "TableEditor.h"

namespace Ui {
class InvoiceBankAccounts;
}

// The user's bank accounts: a name (the bank's name and address) and an
// account number, which an invoice copies.
class InvoiceBankAccounts : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table invoice_bank_accounts, newest accounts first.
    explicit InvoiceBankAccounts(QWidget *parent = nullptr);
    ~InvoiceBankAccounts() override;

    // The two columns of the list: name and number.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    Ui::InvoiceBankAccounts *m_ui = nullptr;
};
