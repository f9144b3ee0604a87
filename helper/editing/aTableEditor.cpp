/*
 * Routes the base editor's fields() to the overridable Afields(), empty by default.
 */
#include "aTableEditor.h"

aTableEditor::aTableEditor(QWidget *parent)
    : TableEditor(parent, EditOnly)
{
}

QList<TableEditorField> aTableEditor::fields() const
{
    return Afields();
}

QList<TableEditorField> aTableEditor::Afields() const
{
    return {};
}
