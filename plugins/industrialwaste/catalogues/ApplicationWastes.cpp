/*
 * Edits the rows of application_wastes that belong to one application, tied to it by
 * application_id. The application editor supplies that id through ChildEditor, and the form's
 * widgets can be used only once setupUi has created m_ui.
 */
#include "ApplicationWastes.h"
#include "ui_ApplicationWastes.h"

#include "FormCheck.h"

ApplicationWastes::ApplicationWastes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("application_wastes"), QStringLiteral("application_id"), true, 0);
}

ApplicationWastes::~ApplicationWastes()
{
    // Frees only the struct of pointers; the widgets it names go with their Qt parent.
    delete m_ui;
}

QList<TableEditorField> ApplicationWastes::fields() const
{
    return {
            TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                             QStringLiteral("helper"), QStringLiteral("id")),
            TableEditorField(QStringLiteral("arriveAmount"), tr("Planowana ilość")),
            TableEditorField(QStringLiteral("recoveryAmount"), tr("Całkowita ilość")),
    };
}

void ApplicationWastes::setupUi()
{
    m_ui = new Ui::ApplicationWastes;
    m_ui->setupUi(centralWidget());
    const QString perYear = tr("Mg/rok");
    m_ui->arriveAmount->setSuffix(perYear);
    m_ui->recoveryAmount->setSuffix(perYear);
    // The reports print the waste of every row.
    FormCheck::setRequired(m_ui->waste_id);
}
