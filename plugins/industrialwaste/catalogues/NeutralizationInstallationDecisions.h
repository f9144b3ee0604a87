#pragma once

#include "TableEditor.h"

namespace Ui {
class NeutralizationInstallationDecisions;
}

// The decisions (permits) of the current recovery or disposal installation.
class NeutralizationInstallationDecisions : public TableEditor
{
    Q_OBJECT

public:
    // The detail editor of table neutralization_installation_decisions,
    // following an installation.
    explicit NeutralizationInstallationDecisions(QWidget *parent = nullptr);
    ~NeutralizationInstallationDecisions() override;

    // The list's columns: type, reference and date of issue.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    Ui::NeutralizationInstallationDecisions *m_ui = nullptr;
};
