#pragma once

#include "TableEditor.h"

class NameForm;

// The catalogue of the kinds of treatment a producer gives its sludge
// (table treatments), newest first.
class Treatments : public TableEditor
{
    Q_OBJECT

public:
    explicit Treatments(QWidget *parent = nullptr);
    ~Treatments() override;

    // The list's one column, the name.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the one-field form.
    void setupUi() override;

private:
    NameForm *m_ui = nullptr;
};
