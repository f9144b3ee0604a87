/*
 * Edits the decisions of one installation as a detail of NeutralizationInstallations, which
 * attaches this editor to its form. Rows are tied to their installation by
 * neutralizationInstallation_id. The form is built first, and only then do its date and required
 * fields get their rules.
 */
#include "NeutralizationInstallationDecisions.h"
#include "ui_NeutralizationInstallationDecisions.h"

#include "FormCheck.h"

NeutralizationInstallationDecisions::NeutralizationInstallationDecisions(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("neutralization_installation_decisions"),
         QStringLiteral("neutralizationInstallation_id"), true, 0);
}

NeutralizationInstallationDecisions::~NeutralizationInstallationDecisions()
{
    delete m_ui;
}

QList<TableEditorField> NeutralizationInstallationDecisions::fields() const
{
    // The type is stored as an id and shown by name: a decision with type id 3 shows the name of
    // the installation_decision_types row whose id is 3.
    return {
        TableEditorField(QStringLiteral("installationDecisionType_id"), tr("Typ decyzji"),
                         QStringLiteral("installation_decision_types"), QStringLiteral("name"),
                         QStringLiteral("id")),
        TableEditorField(QStringLiteral("description"), tr("Numer decyzji")),
        TableEditorField(QStringLiteral("dateFrom"), tr("Data wydania")),
    };
}

void NeutralizationInstallationDecisions::setupUi()
{
    m_ui = new Ui::NeutralizationInstallationDecisions;
    m_ui->setupUi(centralWidget());
    // A term of validity may not come before the date of issue.
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);
    // A decision is of a type, issued on a day.
    FormCheck::setRequired(m_ui->installationDecisionType_id);
    FormCheck::setRequired(m_ui->dateFrom);
}

