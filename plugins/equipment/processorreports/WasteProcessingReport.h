#pragma once

#include "reports/EquipmentReport.h"

// A report of a party that accepts waste from waste equipment for one kind
// of processing (recycling, or recovery other than recycling) and carries it
// out: in the frame of the equipment reports, section II lists per waste the
// mass accepted and the mass processed in the period, over every waste entry
// of the register.
class WasteProcessingReport : public EquipmentReport
{
public:
    // The texts and operation types of one report's section II.
    struct Section
    {
        // The title row of the table.
        QString title;
        // The captions of the accepted and of the processed mass.
        QString acceptedCaption;
        QString processedCaption;
        // The waste operation types whose weights make the two masses.
        int acceptedType;
        int processedType;
    };

    // Opens the table of section II: its title row and the captions of the
    // code, the name and the two masses, a quarter of the width each.
    static void wasteMassTableHead(PageContent &page, const QString &title, const QString &acceptedCaption,
                                   const QString &processedCaption);
    // The sums per waste_id of the weights of the two operation types dated
    // in the period (both days included), as weightA and weightB, with the
    // catalogue waste's code and name (NULL without a catalogue row).
    static QString wasteMassQuery(const QDate &from, const QDate &to, const int &acceptedType,
                                  const int &processedType);
    // The table of section II with one row per waste, in waste_id order, closed.
    static void wasteSection(PageContent &page, const Section &section, const QDate &from, const QDate &to);
};
