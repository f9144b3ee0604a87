#pragma once

#include "TableEditor.h"

namespace Ui {
class Sewages;
}

// The page "Osady": the register of municipal sewage sludge, one record per
// operation with the sludge: its type and date, the masses produced and
// applied, the plant, the place, purpose, surface and soil of application,
// the producer's treatment, the producer with its permit and the land holder
// with its decision and transfer card. Newest first.
class Sewages : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table "sewages".
    explicit Sewages(QWidget *parent = nullptr);
    ~Sewages() override;

    // The five listed columns and the six hidden relations.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the register form and gives the number fields their units.
    void setupUi() override;

private:
    Ui::Sewages *m_ui = nullptr;
};
