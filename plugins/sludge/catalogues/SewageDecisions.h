#pragma once

#include "TableEditor.h"

namespace Ui {
class SewageDecisions;
}

// The catalogue of decisions on sludge management (table sewage_decisions);
// the flag `owner` marks a permit issued to the program's own user and is
// edited in the form only, newest first.
class SewageDecisions : public TableEditor
{
    Q_OBJECT

public:
    explicit SewageDecisions(QWidget *parent = nullptr);
    ~SewageDecisions() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the designer form.
    void setupUi() override;

private:
    Ui::SewageDecisions *m_ui = nullptr;
};
