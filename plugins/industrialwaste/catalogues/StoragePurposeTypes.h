#pragma once

#include "TableEditor.h"

class NameForm;

// The storage purposes that the database brings, listed in their own order:
// a list to read and search, without a form or record buttons.
class StoragePurposeTypes : public TableEditor
{
    Q_OBJECT

public:
    explicit StoragePurposeTypes(QWidget *parent = nullptr);
    ~StoragePurposeTypes() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    NameForm *m_ui = nullptr;
};
