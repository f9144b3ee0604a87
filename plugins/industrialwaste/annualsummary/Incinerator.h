#pragma once

#include "Document.h"
#include "KestrionReportContent.h"

class PageContent;
class QDate;
class QSqlRecord;

// Section 10 of the annual summary for the voivodeship marshal: one page per
// incineration or co-incineration plant with its type, address, decisions,
// technical data, monitoring, and the wastes it treated thermally in the
// period beside the wastes that arose from that treatment. Its pages are
// typed content (PageContent), each made from its plant's id when it is
// shown; the pieces write into it.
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
    PageEntries entries(const Values &values) override;

    static void title(PageContent &page);
    // The heading over the type boxes SP, WSP-C, WSP-Z, WSP (1 ticks) and the
    // co-incineration share.
    static void installationTypeTable(PageContent &page, const QString &heading, int sp, int wspC, int wspZ,
                                      int wsp, const QVariant &share);
    // Opens the table of decisions with its title row and head row; the
    // table stays open.
    static void decisionsTableHead(PageContent &page);
    // The energy pair comes from the caller; each cleaning flag gives its
    // "tak" box and the opposite "nie" box.
    static void technicalDataTable(PageContent &page, const QVariant &capacity, const QVariant &annualAmount,
                                   int energyYes, int energyNo, const QVariant &energy, int dedusting,
                                   int metalRemoval, int toxinRemoval, const QVariant &otherCleaning);
    static void monitoringTable(PageContent &page, int monitoring, int review, const QVariant &description,
                                const QVariant &reviewYear);
    // Opens the table of treated and arising wastes with its title and head
    // rows; the table stays open.
    static void wasteTableHead(PageContent &page);

    // Appends the decisions of the installation of one type, one per line in
    // each of the four texts.
    void decisions(int installation, int decisionType, QString &signs, QString &issued,
                   QString &validTo, QString &issuers) const;
    // The page of the installation in the query's current row, with its
    // treatments between the two dates.
    Kestrion::ReportContent installationPage(const QSqlRecord &installation, const QDate &from, const QDate &to) const;
};
