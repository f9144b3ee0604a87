#pragma once

#include "TableEditor.h"

// The recovery and disposal methods that the database brings (R1 ... D15 and
// "-"), hidden ones too, in their own order: a list to read and search,
// without a form or record buttons.
class NeutralizationMethods : public TableEditor
{
    Q_OBJECT

public:
    explicit NeutralizationMethods(QWidget *parent = nullptr);

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Hides the side panel with the form and the record buttons.
    void setupUi() override;
};
