#pragma once

#include "TableEditor.h"

namespace Ui {
class Permissions;
}

// The catalogue of permits: the decisions that allow producing, collecting,
// recovering or neutralising waste and collecting municipal waste; the
// scope of each is edited in the form only.
class Permissions : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table permissions, newest rows first.
    explicit Permissions(QWidget *parent = nullptr);
    ~Permissions() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    Ui::Permissions *m_ui = nullptr;
};
