#pragma once

#include "TableEditor.h"

class NameForm;

// The catalogue of areas of activity (communes, districts, voivodeships),
// newest first.
class Regions : public TableEditor
{
    Q_OBJECT

public:
    explicit Regions(QWidget *parent = nullptr);
    ~Regions() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    NameForm *m_ui = nullptr;
};
