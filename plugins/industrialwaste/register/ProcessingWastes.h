#pragma once

#include "TableEditor.h"

namespace Ui {
class ProcessingWastes;
}

// The wastes produced under one register entry by a kind of processing
// (dismantling vehicles, processing used equipment): one row per waste with
// its date and mass, each with managements of its own in the form. The
// derived pages name the table and the managements' parent column.
class ProcessingWastes : public TableEditor
{
    Q_OBJECT

public:
    ~ProcessingWastes() override;

    // Waste, mass and date.
    QList<TableEditorField> fields() const override;

protected:
    // The rows of the table under the current register entry; their
    // managements hang on them by the managements' column, the form is titled.
    ProcessingWastes(const QString &table, const QString &managementsColumn, const QString &title,
                     QWidget *parent);

    // Places the managements of the current row into the form.
    void prepareTables() override;
    // Removes the managements of the row with it.
    bool removeDependents(const int &id) override;
    // Builds the form into the central widget.
    void setupUi() override;

private:
    QString m_managementsColumn;
    QString m_title;
    Ui::ProcessingWastes *m_ui = nullptr;
};
