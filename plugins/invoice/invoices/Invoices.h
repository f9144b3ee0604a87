#pragma once

#include "TableEditor.h"

class InvoiceProducts;
class QPushButton;

namespace Ui {
class Invoices;
}

// The invoices: number and series, place, dates, payment, seller and buyer,
// and on a second tab the invoice's items. Buttons on the form propose the
// next number, copy the seller, buyer and bank account from the catalogues
// and fill the items from the industrial-waste register (collective invoice).
class Invoices : public TableEditor
{
    Q_OBJECT

public:
    // The two parties of an invoice.
    enum Party { Dealer, Buyer };

    // The editor of table invoices, newest invoices first.
    explicit Invoices(QWidget *parent = nullptr);
    ~Invoices() override;

    // The five columns of the list.
    QList<TableEditorField> fields() const override;

    // The button "Pokaż dokument".
    QPushButton *documentButton() const { return m_documentButton; }
    // The items editor; null until the editor has loaded.
    InvoiceProducts *products() const { return m_products; }

public slots:
    // Hides the editor and shows the printout of the stored invoice in a
    // document page beside it, whose button "Wróć" brings the editor back.
    void printPage();
    // Shows the editor again.
    void backToDefaultPage();
    // Proposes the next number of the series of the last numbered invoice
    // (1 and this year when no invoice is numbered yet).
    void generateNumber();
    // Copies an owner picked from the catalogue into one party of the form.
    void ownerData(Party party);
    // Adds the register entries of the seller in a period as items of the
    // current invoice, after asking for the period and the operation.
    void collective();
    // Copies a bank account picked from the catalogue into the bank fields.
    void bankData();
    // Hides the bank fields for the first payment type (cash), shows them otherwise.
    void paymentTypeChanged();

protected:
    // Creates the items editor inside the form.
    void prepareTables() override;
    // Asks before an invoice is saved with its payment due before its issue
    // (a prepayment is possible).
    bool validation() override;
    // Builds the form and connects its buttons.
    void setupUi() override;
    // An invoice is named by its number and its date of issue ("nr
    // 12/2024 z 2024-03-01").
    QString recordName() const override;

private:
    // Runs a new record editor in list mode in a picker dialog; the id of the
    // accepted row, or 0 when the user cancelled.
    template <class Editor>
    int pickedId();

    Ui::Invoices *m_ui = nullptr;
    QPushButton *m_documentButton = nullptr;
    InvoiceProducts *m_products = nullptr;
};
