/*
 * Ties a detail editor to its master by one signal and lays it out in the master's form.
 */
#include "ChildEditor.h"

#include "TableEditor.h"

#include <QVBoxLayout>

void ChildEditor::attach(TableEditor *master, TableEditor *child, QWidget *container)
{
    QObject::connect(master, &TableEditor::currentIdChanged, child, &TableEditor::updateParentId);
    // The container must not have a layout yet, as Qt does not install a second one.
    auto *layout = new QVBoxLayout(container);
    layout->addWidget(child);
}
