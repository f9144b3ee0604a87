#pragma once

#include "TableEditor.h"

namespace Ui {
class Limits;
}

// The page "Limity": mass limits over the register. A limit caps the mass of
// the register entries that meet its conditions (origin and management
// operation with their periods, kind of waste) and its link lists (wastes,
// holders handing over and accepting, areas, methods, places, landfills),
// each list a child page in the form.
class Limits : public TableEditor
{
    Q_OBJECT

public:
    // Every limit, newest first.
    explicit Limits(QWidget *parent = nullptr);
    ~Limits() override;

    // Name, comment, mass and the two operations.
    QList<TableEditorField> fields() const override;

protected:
    // Places the seven link lists into their group boxes.
    void prepareTables() override;
    // Builds the form into the central widget.
    void setupUi() override;

private:
    Ui::Limits *m_ui = nullptr;
};
