#pragma once

#include "TableEditor.h"

namespace Ui {
class DumpingGroundWastes;
}

// The waste put to recovery on the current landfill in the reporting year
class DumpingGroundWastes : public TableEditor
{
    Q_OBJECT

public:
    // The detail editor of table dumping_ground_wastes, following a landfill.
    explicit DumpingGroundWastes(QWidget *parent = nullptr);
    ~DumpingGroundWastes() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    Ui::DumpingGroundWastes *m_ui = nullptr;
};
