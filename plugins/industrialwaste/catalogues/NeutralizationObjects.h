#pragma once

#include "TableEditor.h"

namespace Ui {
class NeutralizationObjects;
}

// The facilities for the neutralisation of extractive waste: name and address
// of the facility and of its operator, its category, technical data and
// monitoring, with the decisions issued for it and the wastes taken from it
// in two detail editors on the form's tabs.
class NeutralizationObjects : public TableEditor
{
    Q_OBJECT

public:
    // The editor of the facilities, newest first.
    explicit NeutralizationObjects(QWidget *parent = nullptr);
    ~NeutralizationObjects() override;

    // Name and address of the facility.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form and gives the capacities and the surface their units.
    void setupUi() override;
    // Puts the wastes and the decisions of the current facility on their tabs.
    void prepareTables() override;

private:
    Ui::NeutralizationObjects *m_ui = nullptr;
};
