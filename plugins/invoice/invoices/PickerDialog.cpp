/*
 * Builds the dialog empty, with the layout that place() needs to add a picker.
 */
#include "PickerDialog.h"

#include "DialogOpening.h"

#include <QHBoxLayout>

PickerDialog::PickerDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    new QHBoxLayout(this);
    DialogOpening::install(this);
}
