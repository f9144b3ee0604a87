#pragma once

#include "TableEditor.h"

namespace Ui {
class Applications;
}

// Applications for a preliminary permit for the recovery of waste brought in
// from abroad: applicant, installation, authority, period, date of filing and
// four descriptions, with the wastes of the application on the tab "Odpady".
class Applications : public TableEditor
{
    Q_OBJECT

public:
    // The editor of the applications, newest first.
    explicit Applications(QWidget *parent = nullptr);
    ~Applications() override;

    // Name, authority, applicant (by name), date of filing, and the hidden
    // installation.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form of the application.
    void setupUi() override;
    // Puts the wastes of the current application on the tab "Odpady".
    void prepareTables() override;

private:
    Ui::Applications *m_ui = nullptr;
};
