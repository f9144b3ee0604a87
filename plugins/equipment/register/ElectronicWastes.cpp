/*
 * Edits the wastes of a register record and nests a second editor for the operations on the
 * current waste. The waste's id goes from currentIdChanged to that editor's updateParentId, so its
 * list follows the selection. prepareTables needs the form that setupUi builds.
 */
#include "ElectronicWastes.h"
#include "ui_ElectronicWastes.h"

#include "ElectronicWasteOperations.h"

#include "FormCheck.h"

#include <QVBoxLayout>

ElectronicWastes::ElectronicWastes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("electronic_wastes"), QStringLiteral("electronic_id"), true, 0);
}

ElectronicWastes::~ElectronicWastes()
{
    delete m_ui;
}

QList<TableEditorField> ElectronicWastes::fields() const
{
    return {
        TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                         QStringLiteral("helper"), QStringLiteral("id"), true),
    };
}

void ElectronicWastes::setupUi()
{
    m_ui = new Ui::ElectronicWastes;
    m_ui->setupUi(centralWidget());
    // The reports name the waste of every row.
    FormCheck::setRequired(m_ui->waste_id);
}

void ElectronicWastes::prepareTables()
{
    auto *operations = new ElectronicWasteOperations(this);
    connect(this, &TableEditor::currentIdChanged, operations, &TableEditor::updateParentId);
    auto *layout = new QVBoxLayout(m_ui->operations);
    // Adding it to the layout makes m_ui->operations the editor's parent widget in place of this.
    layout->addWidget(operations);
}
