#pragma once

#include "TableEditor.h"

class ElectronicKinds;

namespace Ui {
class Electronics;
}

// The page "Zużyty sprzęt": the register of electrical and electronic
// equipment. A record holds the equipment group with its kinds, the equipment
// and the batteries placed on the market, the used equipment collected and,
// in detail editors, its managements and the wastes arising from it.
//
// The kinds live in electronics_products: the ones picked with the group are
// held by the form and saved with the record (ElectronicKinds).
class Electronics : public TableEditor
{
    Q_OBJECT

public:
    // The editor of table "electronics", newest first.
    explicit Electronics(QWidget *parent = nullptr);
    ~Electronics() override;

    // The group's name and the date.
    QList<TableEditorField> fields() const override;

protected slots:
    // Takes the kinds chosen in the group picker for the current record.
    void updateProducts();
    // Shows the fields of the group of the record now current.
    void rowChanged();
    // Shows the mass of lighting fixtures only for the lighting group.
    void batteryChanged();

protected:
    // Builds the register form.
    void setupUi() override;
    // Places the managements and the wastes of the current record into the form.
    void prepareTables() override;
    // A new record belongs to the newest version of the company data.
    QHash<QString, QVariant> defaultValues() const override;

private:
    Ui::Electronics *m_ui = nullptr;
    ElectronicKinds *m_kinds = nullptr;
};
