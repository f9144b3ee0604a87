#pragma once

#include "TableEditor.h"

class DateEdit;

namespace Ui {
class IndustrialWasteManagements;
}

// The managements of one waste entry, dismantled vehicle or piece of used
// equipment: transfers, disposals, recoveries, storages and own processing.
// A detail editor whose form shows only the parts that suit the chosen
// management type and method. Besides its own row a management may have one
// packaging-recovery (thermal) row and one transfer row (SideRow): shown with
// the management, and written by its save where the user changed them.
// The page also proposes transfer-card numbers, counted over every management.
class IndustrialWasteManagements : public TableEditor
{
    Q_OBJECT

public:
    // The managements of a register entry; the masses of parts for reuse are hidden.
    explicit IndustrialWasteManagements(QWidget *parent = nullptr);
    // The managements of the rows of another parent column (vehicles, equipment).
    IndustrialWasteManagements(const QString &parentColumn, QWidget *parent = nullptr);
    ~IndustrialWasteManagements() override;

    // Type, mass, date, receiver and method in the list; carrier and storage purpose hidden.
    QList<TableEditorField> fields() const override;
    // Shows the packaging-recovery group only for packaging wastes (codes 1501..).
    void setWaste(const int &wasteId);
    // Makes the management and transport dates refuse a day before the date
    // the managed waste came about (a field of the parent's form).
    void orderAfter(DateEdit *origin);

protected:
    // Lists the wastes the current management produced in their group.
    void prepareTables() override;
    // Checks the waste limits and shows the series' last card number.
    void saved() override;
    // Builds the form into the central widget.
    void setupUi() override;

protected slots:
    // Proposes the next transfer-card number of the last series.
    void generateNumber();
    // Fits the form to the management that became current and its side rows.
    void rowElements();
    // Shows the parts of the form the chosen type needs and refills the methods.
    void managementTypeChanged();
    // Shows the packaging-recovery fields exactly while their group is ticked.
    void thermalChanged();
    // Shows the transfer fields exactly while their group is ticked.
    void transferChanged();
    // Lays out the disposal/recovery group for the type and the chosen method.
    void neutralizationMethodChanged();

private:
    void construct();
    void showLastNumber();

    Ui::IndustrialWasteManagements *m_ui = nullptr;
};
