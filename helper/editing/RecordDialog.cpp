/*
 * Turns closing into a signal: reject() skips QDialog's own, so the dialog stays open until a
 * listener hides it.
 */
#include "RecordDialog.h"

#include "FormTabOrder.h"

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

bool RecordDialog::focusNextPrevChild(bool next)
{
    if (FormTabOrder(this, {}).move(next))
        return true;
    return QDialog::focusNextPrevChild(next);
}
