#pragma once

#include "EquipmentReport.h"

// "Masa zebranego i zagospodarowanego zużytego sprzętu": per equipment
// group, the waste equipment collected in the period, processed and passed on
// for reuse, and the waste of its processing recycled, put to other recovery
// or disposed of; once for households (section II), once for other users
// (section III).
class Manage : public EquipmentReport
{
public:
    // The columns of a section's table.
    enum Column {
        GroupColumn,
        KindsColumn,
        CollectedColumn,
        ProcessedColumn,
        ReusedColumn,
        RecycledColumn,
        RecoveredColumn,
        DisposedColumn,
        ColumnCount
    };

    Manage();

    QString name() const override;
    // The period form.
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // Opens a section's table: its title row and the eight column captions.
    static void managedMassTableHead(PageContent &page, const QString &caption);
    // One group: its text, its kinds and the six masses.
    static void managedMassRow(PageContent &page, const QVariant &group, const QVariant &kinds,
                               const QVariant &collected, const QVariant &processed,
                               const QVariant &reused, const QVariant &recycled,
                               const QVariant &recovered, const QVariant &disposed);
    // The sums per group for the target (0 households, 1 other users): the
    // collected mass by the entries' operationDate, every other mass by the
    // dates of its own management or waste operation.
    static QString managedMassQuery(const QDate &from, const QDate &to, const int &target);

private:
    // One section's table with its rows.
    static void section(PageContent &page, const QString &caption, const QDate &from, const QDate &to,
                        const int &target);
};
