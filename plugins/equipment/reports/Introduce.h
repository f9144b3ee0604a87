#pragma once

#include "EquipmentReport.h"

// "Ilość i masa wprowadzonego sprzętu": the equipment placed on the market
// in the period, per group for households (lighting apart) and for other
// users, and per lighting kind for households, with the built-in batteries.
class Introduce : public EquipmentReport
{
public:
    // The columns of a section's table. The lighting section's first three
    // hold the kind, the count and the mass of the fixtures.
    enum Column {
        GroupColumn,
        KindsColumn,
        CountColumn,
        MassColumn,
        BatteryKindColumn,
        BatteryCountColumn,
        BatteryMassColumn,
        ColumnCount
    };

    Introduce();

    QString name() const override;
    // The period form.
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // Opens the table of one section: its title row and the two caption
    // rows; the lighting layout counts kinds and the fixtures' mass.
    static void equipmentTableHead(PageContent &page, const QString &title, const bool &lighting);
    // One data row of seven cells; the lighting layout right-aligns the second.
    static void equipmentRow(PageContent &page, const QVariant &cell1, const QVariant &cell2,
                             const QVariant &cell3, const QVariant &cell4, const QVariant &cell5,
                             const QVariant &cell6, const QVariant &cell7, const bool &lighting);

private:
    // Sections II and IV: one row a group of the entries for the target.
    static void groupSection(PageContent &page, const QString &title, const QString &condition,
                             const QDate &from, const QDate &to);
    // Section III: one row a kind of the lighting entries for households.
    static void lightingSection(PageContent &page, const QDate &from, const QDate &to);
};
