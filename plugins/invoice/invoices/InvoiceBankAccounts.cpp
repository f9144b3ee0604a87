/*
 * Sets up the shared table editor for bank accounts: it names the table, lists two columns and
 * builds a form whose number field is checked as a bank account number.
 */
#include "InvoiceBankAccounts.h"
#include "ui_InvoiceBankAccounts.h"

#include "FormCheck.h"

InvoiceBankAccounts::InvoiceBankAccounts(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("invoice_bank_accounts"), QString(), true, 0);
}

InvoiceBankAccounts::~InvoiceBankAccounts()
{
    delete m_ui;
}

QList<TableEditorField> InvoiceBankAccounts::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa")),
        TableEditorField(QStringLiteral("number"), tr("Numer")),
    };
}

void InvoiceBankAccounts::setupUi()
{
    m_ui = new Ui::InvoiceBankAccounts;
    m_ui->setupUi(centralWidget());
    FormCheck::setIdentifier(m_ui->number, Identifiers::BankAccount);
}
