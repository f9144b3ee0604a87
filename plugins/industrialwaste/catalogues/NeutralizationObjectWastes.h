#pragma once

#include "TableEditor.h"

namespace Ui {
class NeutralizationObjectWastes;
}

// The wastes taken from one facility for extractive waste, with their masses,
// edited in the dialog "Odpady pozyskane z obiektu"; the facility editor
// passes its current facility.
class NeutralizationObjectWastes : public TableEditor
{
    Q_OBJECT

public:
    // The wastes of the master's current facility, newest first.
    explicit NeutralizationObjectWastes(QWidget *parent = nullptr);
    ~NeutralizationObjectWastes() override;

    // The waste (by its description), its mass and the date.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form of the dialog.
    void setupUi() override;

private:
    Ui::NeutralizationObjectWastes *m_ui = nullptr;
};
