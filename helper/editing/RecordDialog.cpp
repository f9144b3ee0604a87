#include "RecordDialog.h"

RecordDialog::RecordDialog(QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void RecordDialog::reject()
{
    emit closeRequested();
}
