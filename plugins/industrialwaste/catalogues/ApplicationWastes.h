#pragma once

#include "TableEditor.h"

namespace Ui {
class ApplicationWastes;
}

// The wastes of one permit application with the yearly amounts planned for
// import and put to recovery, edited in the dialog "Dodaj odpad"; the
// application editor passes its current application.
class ApplicationWastes : public TableEditor
{
    Q_OBJECT

public:
    // The wastes of the master's current application, newest first.
    explicit ApplicationWastes(QWidget *parent = nullptr);
    ~ApplicationWastes() override;

    // The waste (by its description) and the two amounts.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the form of the dialog and gives both amounts their unit.
    void setupUi() override;

private:
    Ui::ApplicationWastes *m_ui = nullptr;
};
