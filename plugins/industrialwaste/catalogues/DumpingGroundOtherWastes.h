#pragma once

#include "TableEditor.h"

namespace Ui {
class DumpingGroundOtherWastes;
}

// The other waste used on the current landfill.
class DumpingGroundOtherWastes : public TableEditor
{
    Q_OBJECT

public:
    // The detail editor of table dumping_ground_other_wastes, following a landfill.
    explicit DumpingGroundOtherWastes(QWidget *parent = nullptr);
    ~DumpingGroundOtherWastes() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    Ui::DumpingGroundOtherWastes *m_ui = nullptr;
};
