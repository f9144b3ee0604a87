/*
 * Asks for a period and a kind of operation; the getters read the form's fields, so they must be
 * called before the dialog is destroyed.
 */
#include "Collective.h"
#include "ui_Collective.h"

#include "FormCheck.h"

Collective::Collective(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Collective)
{
    m_ui->setupUi(this);
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);
}

void Collective::accept()
{
    // Without the call to the base class the dialog stays open and the entries can be corrected.
    if (FormCheck::fieldsAcceptable(this, this, tr("Nie dodano pozycji.")))
        QDialog::accept();
}

Collective::~Collective()
{
    delete m_ui;
}

QDate Collective::dateFrom() const
{
    return m_ui->dateFrom->date();
}

QDate Collective::dateTo() const
{
    return m_ui->dateTo->date();
}

int Collective::operation() const
{
    return m_ui->operation->currentIndex();
}
