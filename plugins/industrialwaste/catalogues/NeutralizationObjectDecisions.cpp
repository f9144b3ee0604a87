/*
 * Edits the decisions of one facility as a detail of NeutralizationObjects, whose prepareTables()
 * attaches this editor to its form. Rows are tied to their facility by neutralizationObject_id,
 * and setupUi() adds the rules on dates and required fields once the form's widgets exist.
 */
#include "NeutralizationObjectDecisions.h"
#include "ui_NeutralizationObjectDecisions.h"

#include "FormCheck.h"

NeutralizationObjectDecisions::NeutralizationObjectDecisions(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("neutralization_object_decisions"),
         QStringLiteral("neutralizationObject_id"), true, 0);
}

NeutralizationObjectDecisions::~NeutralizationObjectDecisions()
{
    delete m_ui;
}

QList<TableEditorField> NeutralizationObjectDecisions::fields() const
{
    // Only the kind needs a lookup: the row holds an id, and the name comes from the
    // neutralization_object_decision_types row with that id. The other columns show their own
    // values.
    return {
            TableEditorField(QStringLiteral("neutralizationObjectDecisionType_id"), tr("Rodzaj decyzji"),
                             QStringLiteral("neutralization_object_decision_types"),
                             QStringLiteral("name"), QStringLiteral("id")),
            TableEditorField(QStringLiteral("publisher"), tr("Organ wydający")),
            TableEditorField(QStringLiteral("dateFrom"), tr("Data")),
            TableEditorField(QStringLiteral("dateTo"), tr("Termin ważności")),
    };
}

void NeutralizationObjectDecisions::setupUi()
{
    m_ui = new Ui::NeutralizationObjectDecisions;
    m_ui->setupUi(centralWidget());
    // A term of validity may not come before the date of issue.
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);
    // A decision is of a kind, issued on a day.
    FormCheck::setRequired(m_ui->neutralizationObjectDecisionType_id);
    // The term of validity gets no such mark here, unlike the date it is ordered against.
    FormCheck::setRequired(m_ui->dateFrom);
}

