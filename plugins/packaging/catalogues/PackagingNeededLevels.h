#pragma once

#include "TableEditor.h"

namespace Ui {
class PackagingNeededLevels;
}

// The required levels of recovery and recycling per kind of packaging or
// product and year: a list with its search box only, highest id first; the
// rows come with the user database and are not changed here.
class PackagingNeededLevels : public TableEditor
{
    Q_OBJECT

public:
    explicit PackagingNeededLevels(QWidget *parent = nullptr);
    ~PackagingNeededLevels() override;

    // Kind, PKWiU symbol, year and the two levels in per cent.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the empty form and hides the panel with the form and the record
    // buttons, so nothing can be added, changed or removed.
    void setupUi() override;

private:
    Ui::PackagingNeededLevels *m_ui = nullptr;
};
