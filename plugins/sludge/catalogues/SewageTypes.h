#pragma once

#include "TableEditor.h"

namespace Ui {
class SewageTypes;
}

// The catalogue of sludge types (table sewage_types) with their form, the
// Salmonella findings and the measured composition, newest first.
class SewageTypes : public TableEditor
{
    Q_OBJECT

public:
    explicit SewageTypes(QWidget *parent = nullptr);
    ~SewageTypes() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the designer form.
    void setupUi() override;

private:
    Ui::SewageTypes *m_ui = nullptr;
};
