#pragma once

#include "TableEditor.h"

namespace Ui {
class Electronics;
}

// The page "Zużyty sprzęt": the register of electrical and electronic
// equipment. A record holds the equipment group with its kinds, the equipment
// and the batteries placed on the market, the used equipment collected and,
// in detail editors, its managements and the wastes arising from it.
//
// The kinds live in electronics_products and are written the moment the group
// is picked; the group itself is saved with the record.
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
    // Writes the kinds chosen in the group picker for the current record.
    void updateProducts();
    // Shows the kinds of the record now current and the fields of its group.
    void rowChanged(int row);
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
    // Replaces the record's kinds in one transaction; false when nothing changed.
    static bool writeProducts(int electronicId, const QList<int> &productIds);

    Ui::Electronics *m_ui = nullptr;
};
