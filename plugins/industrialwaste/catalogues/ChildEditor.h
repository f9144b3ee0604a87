#pragma once

class QWidget;
class TableEditor;

// Where a master catalogue editor keeps its detail editors: each in a group
// box of the master's form, following the master's current record.
class ChildEditor
{
public:
    // Makes the child follow the master's current record and puts it into
    // the container (a new vertical layout holding the child alone).
    static void attach(TableEditor *master, TableEditor *child, QWidget *container);
};
