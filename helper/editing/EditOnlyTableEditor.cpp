/*
 * Fixes the table editor's mode to EditOnly and adds nothing else.
 */
#include "EditOnlyTableEditor.h"

EditOnlyTableEditor::EditOnlyTableEditor(QWidget *parent)
    : TableEditor(parent, EditOnly)
{
}
