#pragma once

#include "TableEditor.h"

namespace Ui {
class HardwarePlaces;
}

// The places where the business collects used electrical and electronic
// equipment (table `hardware_places`): a detail editor whose rows belong to
// the master id set with updateParentId(), shown in the user settings dialog.
class HardwarePlaces : public TableEditor
{
    Q_OBJECT

public:
    // Builds the editor over `hardware_places`, newest place first.
    explicit HardwarePlaces(QWidget *parent = nullptr);
    // Deletes the form.
    ~HardwarePlaces() override;

    // The list columns: town, postal code, street, house and flat number.
    QList<TableEditorField> fields() const override;

protected:
    // A new place belongs to the first version of the user data.
    QHash<QString, QVariant> defaultValues() const override;
    // Builds the form into the editor's central widget.
    void setupUi() override;

private:
    Ui::HardwarePlaces *m_ui = nullptr;
};
