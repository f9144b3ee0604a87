/*
 * Edits the wastes of one facility as a detail of NeutralizationObjects, tied to it by
 * neutralizationObject_id. The list shows weightA as the mass, while weightB is bounded by it on
 * the form.
 */
#include "NeutralizationObjectWastes.h"
#include "ui_NeutralizationObjectWastes.h"

#include "FormCheck.h"

NeutralizationObjectWastes::NeutralizationObjectWastes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("neutralization_object_wastes"), QStringLiteral("neutralizationObject_id"),
         true, 0);
}

NeutralizationObjectWastes::~NeutralizationObjectWastes()
{
    delete m_ui;
}

QList<TableEditorField> NeutralizationObjectWastes::fields() const
{
    return {
            TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                             QStringLiteral("helper"), QStringLiteral("id")),
            TableEditorField(QStringLiteral("weightA"), tr("Masa")),
            TableEditorField(QStringLiteral("date"), tr("Data")),
    };
}

void NeutralizationObjectWastes::setupUi()
{
    m_ui = new Ui::NeutralizationObjectWastes;
    m_ui->setupUi(centralWidget());
    // The bounded fields come first and their limit second: with weightA at 10, a weightB of 12 is
    // too much. Swapping them would reverse the rule.
    FormCheck::notAbove({ m_ui->weightB }, m_ui->weightA);
    // A mass is of a waste.
    FormCheck::setRequired(m_ui->waste_id);
}
