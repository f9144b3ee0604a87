/*
 * Edits the rows of contract_wastes that belong to one contract: init ties the table to
 * contract_id, fields describes its columns, and setupUi builds the form that edits them.
 */
#include "ContractWastes.h"
#include "ui_ContractWastes.h"

#include "FormCheck.h"

ContractWastes::ContractWastes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("contract_wastes"), QStringLiteral("contract_id"), true, 0);
}

ContractWastes::~ContractWastes()
{
    // Still null when setupUi never ran, which delete accepts.
    delete m_ui;
}

QList<TableEditorField> ContractWastes::fields() const
{
    // waste_id and contractScale_id store ids; the list shows helper and name from the linked
    // tables instead.
    return {
        TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                         QStringLiteral("helper"), QStringLiteral("id"), true),
        TableEditorField(QStringLiteral("weight"), tr("Ilość")),
        TableEditorField(QStringLiteral("contractScale_id"), tr("W skali"),
                         QStringLiteral("contract_scales"), QStringLiteral("name"),
                         QStringLiteral("id"), true),
    };
}

void ContractWastes::setupUi()
{
    m_ui = new Ui::ContractWastes;
    m_ui->setupUi(centralWidget());
    // The contract prints the quantity with two decimals: more are refused,
    // never cut.
    m_ui->weight->setSuffix(QStringLiteral("Mg"));
    FormCheck::setRequired(m_ui->waste_id);
}
