#pragma once

#include "reports/EquipmentReport.h"

// "Masa zebranego i przekazanego do przetworzenia zużytego sprzętu": the
// collector's report. Its collection points, then per equipment group the
// waste equipment collected in the period from households and from other
// users, with the kinds collected, and the mass passed on to a processing
// plant.
class Picked : public EquipmentReport
{
public:
    Picked();

    QString name() const override;
    // The period form.
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // Opens the table of section II: its title row and the two caption rows.
    static void collectedEquipmentTableHead(PageContent &page);
    // One group: its text, its kinds and the masses from households, from
    // other users and passed on.
    static void collectedEquipmentRow(PageContent &page, const QVariant &group, const QVariant &kinds,
                                         const QVariant &households, const QVariant &others,
                                         const QVariant &passedOn);
    // The sums per group: houseWeight as wA and otherWeight as wB of the
    // entries collected in the period (by operationDate), and as wC the
    // weights of the handovers to a processing plant (management operation
    // 1) dated in the period, whenever their entries were collected.
    static QString massQuery(const QDate &from, const QDate &to);
    // The distinct kinds of the group's entries collected in the period, one
    // "index name" a line; empty for a null group. The statement goes to the
    // module's debug log.
    static QString collectedKinds(const QVariant &groupId, const QDate &from, const QDate &to);

private:
    // The table of section II with one row per group, closed.
    static void equipmentSection(PageContent &page, const QDate &from, const QDate &to);
};
