#pragma once

#include "TableEditor.h"

class NameForm;

// The catalogue of kinds of recovery and disposal installations, offered by
// the installation form's kind combo box; newest first.
class NeutralizationInstallationsTypes : public TableEditor
{
    Q_OBJECT

public:
    explicit NeutralizationInstallationsTypes(QWidget *parent = nullptr);
    ~NeutralizationInstallationsTypes() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    NameForm *m_ui = nullptr;
};
