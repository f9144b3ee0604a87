#pragma once

#include "FormRows.h"
#include "TableEditor.h"

class AdvancedFilter;
class ButtonGroup;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace Ui {
class IndustrialWastes;
}

// The page "Odpady": the waste register. Every entry of the statutory waste
// record is a row of industrial_wastes shown on a card whose rows follow the
// operation type and the waste; the same page edits the record templates in
// its template mode. The left tool bar adds a year filter, the advanced filter
// and the template switch to the framework's search box; the year and the
// search text carry over to the next register page of the run.
class IndustrialWastes : public TableEditor
{
    Q_OBJECT

public:
    // The register, sorted by the date of the operation, newest first.
    explicit IndustrialWastes(QWidget *parent = nullptr);
    // Keeps the year and search texts for the next register page.
    ~IndustrialWastes() override;

    // The list columns; the user's switches decide which are shown and which
    // operation types the card offers.
    QList<TableEditorField> fields() const override;

    // A mass typed in kilograms as it is stored, in megagrams: the exact
    // decimal typed, a thousandth of it, as the nearest real, so that it
    // reads back as the typed text shifted by three places ("2,05" kg is
    // 0.00205 Mg, never 0.0020499…).
    static double megagrams(double kilograms);

protected slots:
    // Binds the card, then restores the year and search text of the last page.
    void load() override;

protected:
    // Offers the short list of operation types unless the user chose all.
    void prepareFields() override;
    // Creates the child pages of the entry and places them on the card.
    void prepareTables() override;
    // Removes the managements of the entry's vehicle and equipment rows.
    bool removeDependents(const int &id) override;
    // The entry by its id, date and waste code: "313 z 2025-04-20, 150101".
    QString recordName() const override;
    // Turns a mass typed in kilograms into megagrams; never stops a save.
    bool validation() override;
    // Keeps an operation type the card cannot offer; runs after the row is written.
    bool save() override;
    // Checks the waste limits.
    void saved() override;
    // User, template mark, today's date and, for a template, its name.
    QHash<QString, QVariant> defaultValues() const override;
    // Builds the card and the tool-bar additions.
    void setupUi() override;
    // Entries or templates, and the year of the year filter.
    QString baseFilter() const override;
    // True while the advanced filter restricts the list.
    bool advancedFilter() const override;

protected slots:
    // Continues the transfer-card series of the entry added last.
    void generateNumber();
    // Fits the card to the entry that became current.
    void rowChanged(int row);
    // Shows the rows of the first tab that the chosen waste calls for.
    void wasteChanged();
    // Shows the child list of a group box exactly while the box is checked.
    void groupChecked();
    // Shows the rows of the second tab that the operation type needs.
    void operationTypeChanged();
    // Follows the year field: a year from 1900 to 2100 filters, anything else does not.
    void updateYear();
    // Switches between the register and the template mode.
    void updateTemplate();
    // Adds an entry from a template.
    void useTemplate();
    // Switches the advanced filter on (through its dialog) or off.
    void advancedFilterExecute();

private:
    void createValueGroups();
    void setupToolbar();
    void setupNumberFields();
    void setupHelpTexts();
    // The rules across the fields of an entry.
    void setupRules();
    void showUserName();
    // Makes the waste and the date of the entry required (register) or not
    // (templates).
    void requireWasteAndDate(bool required);
    void showStoredOperationType();
    // The rows of the second tab's three boxes for an operation type.
    struct OperationRows
    {
        QList<FormRow> origin;
        QList<FormRow> owner;
        QList<FormRow> other;
    };
    // Shows the parts outside the rows that the operation type needs, and
    // names the owner box for it.
    void showOperationParts(int position);
    OperationRows operationRows(int position, bool water) const;

    Ui::IndustrialWastes *m_ui = nullptr;
    bool m_templateMode = false;
    bool m_advancedFilterActive = false;
    int m_filterYear = 0;
    // The child pages of the entry: vehicles, equipment, managements.
    TableEditor *m_carsEditor = nullptr;
    TableEditor *m_electronicsEditor = nullptr;
    TableEditor *m_managementsEditor = nullptr;
    QLineEdit *m_yearEdit = nullptr;
    QPushButton *m_advancedFilterButton = nullptr;
    QCheckBox *m_templateSwitch = nullptr;
    QMenu *m_templateMenu = nullptr;
    AdvancedFilter *m_advancedFilterDialog = nullptr;
    // The stored operation type of the current entry when the card's list
    // lacks it (0 otherwise); saving without another choice keeps it.
    int m_unlistedOperationType = 0;
};
