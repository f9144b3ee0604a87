#pragma once

#include "TableEditor.h"

class QPushButton;

namespace Ui {
class Owners;
}

// The catalogue of owners: the companies and persons that produce, collect,
// transport, recover or neutralise waste. Besides editing it opens the public
// search page of the government waste register (BDO) for the current owner.
class Owners : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table owners, newest owners first.
    explicit Owners(QWidget *parent = nullptr);
    ~Owners() override;

    // The nine columns of the list, in their order.
    QList<TableEditorField> fields() const override;

    // The register's search page for the owner's stored BDO number, or for
    // the NIP when the BDO number is empty, zero or not a number.
    static QUrl registerAddress(const QSqlRecord &owner);

    // The button that opens the register's page.
    QPushButton *registerButton() const { return m_registerButton; }

protected:
    // Adds the register button to the toolbar and builds the form.
    void setupUi() override;

protected slots:
    // Opens the register's page for the owner as last read from the database.
    void openRegisterPage();

private:
    Ui::Owners *m_ui = nullptr;
    QPushButton *m_registerButton = nullptr;
};
