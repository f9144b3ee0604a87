/*
 * Builds the parameter form and hides the groups that the document does not ask for.
 */
#include "DocumentEditor.h"
#include "ui_DocumentEditor.h"

#include "Clock.h"
#include "FormCheck.h"

DocumentEditor::DocumentEditor(const Document::FormGroups &asked, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DocumentEditor)
{
    m_ui->setupUi(this);
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);
    if (!asked.testFlag(PackagingForm::Dates))
        m_ui->groupDates->hide();
    if (!asked.testFlag(PackagingForm::Year))
        m_ui->groupYear->hide();
    // Set even when the group is hidden, since Documents::data() reads the year either way.
    m_ui->dateYear->setValue(Clock::today().year());
}

DocumentEditor::~DocumentEditor()
{
    delete m_ui;
}
