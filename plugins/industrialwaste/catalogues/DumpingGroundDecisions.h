#pragma once

#include "TableEditor.h"

class QLabel;

namespace Ui {
class DumpingGroundDecisions;
}

// The decisions of the current landfill. The decision form shows, below the
// type, only the rows that the chosen type of decision needs, in that type's
// order and under its labels; hidden rows keep their values.
class DumpingGroundDecisions : public TableEditor
{
    Q_OBJECT

public:
    // The detail editor of table dumping_ground_decisions, following a landfill.
    explicit DumpingGroundDecisions(QWidget *parent = nullptr);
    ~DumpingGroundDecisions() override;

    // The list's columns: type, issuing authority, reference and first day.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form and has it follow the chosen type.
    void setupUi() override;

protected slots:
    // Shows the rows of the type at the combo box's position (the types in
    // the order of their ids); no type shows the type row alone.
    void typeChanged();

private:
    // One row of the form: a label (its text, or null to keep the form's)
    // and a field; a heading is a label without a field.
    struct Row
    {
        QLabel *label;
        QWidget *field;
        const char *text;
    };
    // The rows below the type row for the position in the type list.
    QList<Row> rowsOfType(int position) const;

    Ui::DumpingGroundDecisions *m_ui = nullptr;
};
