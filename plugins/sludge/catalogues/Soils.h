#pragma once

#include "TableEditor.h"

class NameForm;

// The catalogue of soil types (table soils), newest first.
class Soils : public TableEditor
{
    Q_OBJECT

public:
    explicit Soils(QWidget *parent = nullptr);
    ~Soils() override;

    // The list's one column, the name.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the one-field form.
    void setupUi() override;

private:
    NameForm *m_ui = nullptr;
};
