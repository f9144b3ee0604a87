#pragma once

#include "Document.h"

// Section 10 of the annual summary for the voivodeship marshal: one page per
// incineration or co-incineration plant with its type, address, decisions,
// technical data, monitoring, and the wastes it treated thermally in the
// period beside the wastes that arose from that treatment. Every builder
// that takes plain values escapes them.
class Incinerator : public Document
{
public:
    // The columns of the table of decisions.
    enum DecisionColumn {
        Decision,
        DecisionSign,
        DecisionIssued,
        DecisionValidTo,
        DecisionIssuer,
        DecisionColumnCount
    };
    // The columns of the table of wastes: those treated thermally, then
    // those that arose from the treatment, beside them by position.
    enum WasteColumn {
        TreatedCode,
        TreatedKind,
        TreatedMass,
        TreatedDryMass,
        ArisingCode,
        ArisingKind,
        ArisingMass,
        ArisingDryMass,
        WasteColumnCount
    };

    QString name() const override;
    FormGroups formGroups() const override;
    PageList prepare(const Values &values) override;

    QString title() const;
    // The heading over the type boxes SP, WSP-C, WSP-Z, WSP (1 ticks) and the
    // co-incineration share.
    QString installationTypeTable(const QString &heading, int sp, int wspC, int wspZ, int wsp,
                                  const QVariant &share) const;
    // Opens the table of decisions with its two head rows.
    QString decisionsTableHead() const;
    // The energy pair comes from the caller; each cleaning flag gives its
    // "tak" box and the opposite "nie" box.
    QString technicalDataTable(const QVariant &capacity, const QVariant &annualAmount,
                               int energyYes, int energyNo, const QVariant &energy, int dedusting,
                               int metalRemoval, int toxinRemoval,
                               const QVariant &otherCleaning) const;
    QString monitoringTable(int monitoring, int review, const QVariant &description,
                            const QVariant &reviewYear) const;
    // Opens the table of treated and arising wastes with its head rows.
    QString wasteTableHead() const;
    QString tableClose() const;

    // Appends the decisions of the installation of one type, one per line in
    // each of the four texts.
    void decisions(int installation, int decisionType, QString &signs, QString &issued,
                   QString &validTo, QString &issuers) const;
};
