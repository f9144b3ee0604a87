#pragma once

#include <QDialog>
#include <QVariantList>

namespace Ui {
class AdvancedFilter;
}

// The dialog "Zaawansowane filtrowanie" of the waste register: on OK it
// writes the ids of every register record that matches its criteria into the
// temporary table t__advanced_filter, which the register reads while its
// advanced filter is on. The criteria stay in the dialog between openings.
class AdvancedFilter : public QDialog
{
    Q_OBJECT

public:
    // Builds the form and fills its three combo boxes from the database.
    explicit AdvancedFilter(QWidget *parent = nullptr);
    ~AdvancedFilter() override;

    // Fills t__advanced_filter and closes with Accepted; when it cannot be
    // filled the user is told and the dialog stays open.
    void accept() override;
    // Empties t__advanced_filter.
    Q_INVOKABLE void clear();

protected slots:
    // Offers the waste chooser only while "Wszystkie" is selected.
    void wasteTypeChanged();

private:
    // One condition of the statement with the values bound to its markers.
    struct Clause
    {
        QString text;
        QVariantList values;
    };

    void fillCombos();
    // Fills t__advanced_filter from the criteria; false when a statement failed.
    bool buildFilter();
    // The conditions of the criteria that apply, and the joins they need.
    QList<Clause> clauses(bool &catalogueJoin, bool &managementJoin, bool &unmanagedJoin) const;
    // Runs a statement with bound values; false (and logged) on failure.
    static bool execute(const QString &statement, const QVariantList &values = {});

    Ui::AdvancedFilter *m_ui;
};
