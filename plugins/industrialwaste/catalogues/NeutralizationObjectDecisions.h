#pragma once

#include "TableEditor.h"

namespace Ui {
class NeutralizationObjectDecisions;
}

// The decisions issued for one facility for extractive waste, edited in the
// dialog "Decyzje"; the facility editor passes its current facility.
class NeutralizationObjectDecisions : public TableEditor
{
    Q_OBJECT

public:
    // The decisions of the master's current facility, newest first.
    explicit NeutralizationObjectDecisions(QWidget *parent = nullptr);
    ~NeutralizationObjectDecisions() override;

    // Kind of decision (by its name), issuer, date and term of validity.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form of the dialog.
    void setupUi() override;

private:
    Ui::NeutralizationObjectDecisions *m_ui = nullptr;
};
