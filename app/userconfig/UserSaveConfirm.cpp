/*
 * Wraps three radio buttons as one Choice value: the caller runs the dialog, then reads choice()
 * if it was accepted.
 */
#include "UserSaveConfirm.h"
#include "ui_UserSaveConfirm.h"

UserSaveConfirm::UserSaveConfirm(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::UserSaveConfirm)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

UserSaveConfirm::~UserSaveConfirm()
{
    delete m_ui;
}

int UserSaveConfirm::choice() const
{
    if (m_ui->optionA->isChecked())
        return NewRecordsOnly;
    if (m_ui->optionB->isChecked())
        return AllRecords;
    if (m_ui->optionC->isChecked())
        return SinceLastChange;
    // Reached with no option checked; the fallback is the choice that moves no existing record.
    return NewRecordsOnly;
}

void UserSaveConfirm::setChoice(int choice)
{
    // Any value other than 1 or 2 selects optionA, in line with the fallback of choice().
    QRadioButton *option = choice == AllRecords        ? m_ui->optionB
                         : choice == SinceLastChange ? m_ui->optionC
                                                     : m_ui->optionA;
    option->setChecked(true);
}
