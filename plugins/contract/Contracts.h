#pragma once

#include "TableEditor.h"

class QPushButton;

namespace Ui {
class Contracts;
}

// The page "Umowy": waste-collection contracts between an ordering party and
// a contracted party, with the wastes each contract covers (ContractWastes)
// and the switches of the optional paragraphs of the printed contract. The
// printed contract of the contract shown in the form takes the editor's place
// on "Pokaż dokument" until "Wróć" brings the editor back as it was.
class Contracts : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table contracts, newest contracts first.
    explicit Contracts(QWidget *parent = nullptr);
    ~Contracts() override;

    // The five list columns and the payment type that fills its combo box.
    QList<TableEditorField> fields() const override;

    // The button "Pokaż dokument".
    QPushButton *documentButton() const { return m_documentButton; }

public slots:
    // Puts the printed contract of the contract shown in the form in the
    // editor's place; does nothing while the form shows no contract.
    void printPage();
    // Shows the editor again in place of the printed contract.
    void backToDefaultPage();

protected:
    // Builds the form and adds "Pokaż dokument" to the toolbar under the list.
    void setupUi() override;
    // Puts the wastes editor, following the current contract, into the form.
    void prepareTables() override;

private:
    Ui::Contracts *m_ui = nullptr;
    QPushButton *m_documentButton = nullptr;
};
