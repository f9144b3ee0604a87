#pragma once

#include "TableEditor.h"

namespace Ui {
class NeutralizationInstallations;
}

// The catalogue of installations for the recovery or disposal of waste, with
// each installation's decisions on a tab of the form.
class NeutralizationInstallations : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table neutralization_installations, newest first.
    explicit NeutralizationInstallations(QWidget *parent = nullptr);
    ~NeutralizationInstallations() override;

    // The list's columns: name, kind of installation, kind of process.
    QList<TableEditorField> fields() const override;

protected:
    // Puts the decisions into their tab.
    void prepareTables() override;
    // Builds the form: an integer year, units in the amount fields.
    void setupUi() override;
    // Stores an empty monitoring description as none (NULL), as an empty
    // year is stored.
    bool save() override;

protected slots:
    // Shows the monitoring description and the review year of the loaded
    // row, editable exactly while their boxes are ticked.
    void showBoxedFields();

private:
    Ui::NeutralizationInstallations *m_ui = nullptr;
};
