#include "Collective.h"
#include "ui_Collective.h"

Collective::Collective(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Collective)
{
    m_ui->setupUi(this);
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
