#include "ElectronicWasteOperations.h"
#include "ui_ElectronicWasteOperations.h"

#include "FormCheck.h"

ElectronicWasteOperations::ElectronicWasteOperations(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("electronic_waste_operations"), QStringLiteral("electronicWaste_id"), true,
         0);
}

ElectronicWasteOperations::~ElectronicWasteOperations()
{
    delete m_ui;
}

QList<TableEditorField> ElectronicWasteOperations::fields() const
{
    return {
        TableEditorField(QStringLiteral("electronicWasteOperationType_id"), tr("Rodzaj operacji"),
                         QStringLiteral("electronic_waste_operation_types"), QStringLiteral("name"),
                         QStringLiteral("id"), true),
        TableEditorField(QStringLiteral("weight"), tr("Masa")),
        TableEditorField(QStringLiteral("about"), tr("Oznaczenie")),
        TableEditorField(QStringLiteral("date"), tr("Data")),
    };
}

void ElectronicWasteOperations::setupUi()
{
    // The mass field takes any mass a record may hold, in kilograms with two
    // decimals; more decimals or a negative mass are refused (set in the form).
    m_ui = new Ui::ElectronicWasteOperations;
    m_ui->setupUi(centralWidget());
    m_ui->weight->setSuffix(QStringLiteral("kg"));
    // The reports count an operation under its kind.
    FormCheck::setRequired(m_ui->electronicWasteOperationType_id);
    FormCheck::setRequired(m_ui->date);
}
