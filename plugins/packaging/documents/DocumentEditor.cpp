#include "DocumentEditor.h"
#include "ui_DocumentEditor.h"

#include "Clock.h"
#include "FormCheck.h"

DocumentEditor::DocumentEditor(const int &mask, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DocumentEditor)
{
    m_ui->setupUi(this);
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);
    if (!(mask & DatesGroup))
        m_ui->groupDates->hide();
    if (!(mask & YearGroup))
        m_ui->groupYear->hide();
    m_ui->dateYear->setValue(Clock::today().year());
}

DocumentEditor::~DocumentEditor()
{
    delete m_ui;
}
