#pragma once

#include "TableEditor.h"

namespace Ui {
class SewagePlaces;
}

// The catalogue of the places where sludge is applied (table sewage_places):
// voivodeship, district, commune, plot and precinct, newest first.
class SewagePlaces : public TableEditor
{
    Q_OBJECT

public:
    explicit SewagePlaces(QWidget *parent = nullptr);
    ~SewagePlaces() override;

    // The list's columns, in their order.
    QList<TableEditorField> fields() const override;

protected:
    // Builds the designer form.
    void setupUi() override;

private:
    Ui::SewagePlaces *m_ui = nullptr;
};
