/*
 * Edits the managements of a register record, tied to it by electronic_id. The constructor hands
 * the table to init and then maps the origin buttons, while setupUi builds the form and marks its
 * required fields. The parent editor supplies the record's id through updateParentId.
 */
#include "ElectronicManagements.h"
#include "ui_ElectronicManagements.h"

#include "ButtonGroup.h"
#include "DataMapper.h"
#include "FormCheck.h"

ElectronicManagements::ElectronicManagements(QWidget *parent)
    : TableEditor(parent)
{
    // init comes first: m_ui is null until setupUi has run, and the button group below needs its
    // radio buttons.
    init(QStringLiteral("electronic_managements"), QStringLiteral("electronic_id"), true, 0);

    // The origin of the equipment: 0 households, 1 other sources.
    auto *used = new ButtonGroup(this);
    used->setObjectName(QStringLiteral("used"));
    used->addButton(m_ui->usedA, 0);
    used->addButton(m_ui->usedB, 1);
    dataMapper()->addMapping(used, QString());
}

ElectronicManagements::~ElectronicManagements()
{
    delete m_ui;
}

QList<TableEditorField> ElectronicManagements::fields() const
{
    return {
        TableEditorField(QStringLiteral("electronicManagementOperation_id"), tr("Rodzaj operacji"),
                         QStringLiteral("electronic_management_operations"), QStringLiteral("name"),
                         QStringLiteral("id"), true),
        TableEditorField(QStringLiteral("weight"), tr("Masa")),
        TableEditorField(QStringLiteral("date"), tr("Data operacji")),
    };
}

void ElectronicManagements::setupUi()
{
    m_ui = new Ui::ElectronicManagements;
    m_ui->setupUi(centralWidget());
    m_ui->weight->setSuffix(QStringLiteral("kg"));
    // The reports count a management under its kind of operation.
    FormCheck::setRequired(m_ui->electronicManagementOperation_id);
    // Electronics finds this field by its object name, date, to check it against the record's
    // operationDate.
    FormCheck::setRequired(m_ui->date);
}
