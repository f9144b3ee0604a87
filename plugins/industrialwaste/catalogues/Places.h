#pragma once

#include "TableEditor.h"

namespace Ui {
class Places;
}

// The catalogue of places where waste is neutralised, recovered or stored.
class Places : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table places, newest rows first.
    explicit Places(QWidget *parent = nullptr);
    ~Places() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    Ui::Places *m_ui = nullptr;
};
