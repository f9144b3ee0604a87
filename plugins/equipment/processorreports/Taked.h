#pragma once

#include "reports/EquipmentReport.h"

#include <QHash>

// "Przetworzony zużyty sprzęt": the processing plant's report. Per equipment
// group the waste equipment accepted, processed and passed on for reuse in
// the period, with the kinds concerned (section II); the waste of the
// processing per waste for recycling, other recovery and disposal (sections
// III to V).
class Taked : public EquipmentReport
{
public:
    Taked();

    QString name() const override;
    // The period form.
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // Opens the table of section II: its title row and the five captions.
    static void processedEquipmentTableHead(PageContent &page);
    // Opens the table of a waste section under its title: the captions of
    // the code, the name and the mass.
    static void transferredWasteTableHead(PageContent &page, const QString &title);
    // The sums per group of the management weights dated in the period:
    // accepted (operation 2) as weightA, processed (3) as weightB, passed on
    // for reuse (13) as weightC.
    static QString equipmentQuery(const QDate &from, const QDate &to);
    // The statement of the kinds: per group of an entry with a management of
    // operation 2, 3 or 13 in the period, the index and name of every kind
    // of its entries once, where it is met first: the kinds of its
    // acceptances (2), then of its processings (3) and its handovers for
    // reuse (13) not listed yet, each in the order of the entries' ids, then
    // of their managements and their kinds; kinds of one index and name
    // (as SQL tells values apart) count as one.
    static QString kindsQuery(const QDate &from, const QDate &to);
    // The kinds of each group of kindsQuery, one "index name" a line.
    static QHash<qint64, QString> processedKinds(const QDate &from, const QDate &to);
    // The sums per catalogue waste of the weights of the waste operations of
    // the type dated in the period, with the waste's code and name.
    static QString wasteQuery(const int &type, const QDate &from, const QDate &to);

private:
    // The table of section II with one row per group, closed.
    static void equipmentSection(PageContent &page, const QDate &from, const QDate &to);
    // The table of one waste section with one row per waste, closed.
    static void wasteSection(PageContent &page, const QString &title, const int &type, const QDate &from,
                                const QDate &to);
};
