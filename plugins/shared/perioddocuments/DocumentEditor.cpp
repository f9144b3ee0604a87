#include "DocumentEditor.h"

// The module's own form, found through the target's AUTOUIC search path.
#include "ui_DocumentEditor.h"

#include "FormCheck.h"

DocumentEditor::DocumentEditor(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DocumentEditor)
{
    m_ui->setupUi(this);
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);
}

DocumentEditor::~DocumentEditor()
{
    delete m_ui;
}
