#pragma once

#include "TableEditor.h"

class NameForm;

// The installations in which the user's waste is produced, so that waste
// produced outside an installation (the row "Poza instalacją") and the waste
// of each installation are reported apart; newest first.
class InstallationWhichProducesWastes : public TableEditor
{
    Q_OBJECT

public:
    explicit InstallationWhichProducesWastes(QWidget *parent = nullptr);
    ~InstallationWhichProducesWastes() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form.
    void setupUi() override;

private:
    NameForm *m_ui = nullptr;
};
