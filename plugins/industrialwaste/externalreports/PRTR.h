#pragma once

#include "Document.h"
#include "KestrionReportContent.h"

#include <QDate>
#include <QString>
#include <QVariant>

class PageContent;
class Paragraph;

// The report form for the national register of pollutant releases and
// transfers: one page with the holder's identification, its activity, the
// releases of the period by way of release and the waste transferred off
// site by kind. The section builders keep no state and write into the typed
// page given.
class PRTR : public Document
{
public:
    // The columns of a pollutant table (sections III and IV).
    enum PollutantColumn {
        PollutantNumber,
        PollutantName,
        PollutantSource,
        MethodCode,
        MethodDescription,
        TotalAmount,
        AccidentalAmount,
        PollutantColumnCount
    };
    // The columns of a waste transfer table; a transfer abroad (V.B) adds
    // the recovering holder and the installation.
    enum TransferColumn {
        TransferProcess,
        TransferMass,
        TransferMassSource,
        TransferMethodCode,
        TransferMethodDescription,
        RecovererName,
        RecovererAddress,
        Installation,
        ForeignTransferColumnCount
    };

    QString name() const override;
    int orientation() const override;
    FormGroups formGroups() const override;
    // The one page, typed (PageContent) and made when it is asked for: a
    // period of a large register holds a row per transfer, each written once
    // in the page's compact typed form as it is read. The first sheet is offered from this one reading
    // (PageContent::offerStart) before each table's rows are read and as
    // they grow; every table declares each column's width in its head, so a
    // table cut there lays out as the whole one does.
    PageEntries entries(const Values &values) override;

    void prtrFormTitle(PageContent &page) const;
    // Section I for the year with the reporting person, and the headings of
    // section II and II.A.
    void reportingPersonSection(PageContent &page, const QVariant &year, const QVariant &name, const QVariant &phone,
                                const QVariant &email) const;
    // One row of a label and its value.
    void identificationRow(PageContent &page, const QString &label, const QVariant &value) const;
    // The whole table of the geographic coordinates.
    void coordinatesTable(PageContent &page, const QVariant &longitude, const QVariant &latitude) const;
    // Heading II.B and the activity table with its head row; left open.
    void activityTableHead(PageContent &page) const;
    // Closes the activity table and heads section III.
    void releaseSectionHead(PageContent &page) const;
    // The heading, then a pollutant table with its three head rows; left
    // open for rows of seven cells.
    void pollutantTableHead(PageContent &page, const Paragraph &look, const QString &heading,
                            const QString &methodCaption, const QString &amountCaption) const;
    // The title, then a waste transfer table with its two head rows; left
    // open for rows of five cells.
    void wasteTransferTableHead(PageContent &page, const QString &title) const;
    // Heading V.B and its table with two head rows; left open for rows of
    // eight cells.
    void foreignTransferTableHead(PageContent &page) const;
    // Heading VI and its table with the head row; left open.
    void confidentialityTableHead(PageContent &page) const;
    void operatorSignature(PageContent &page) const;

    // Appends a row per release record of the way of release (1 air, 2 water,
    // 3 soil, 4 waste water) whose own period lies within the period.
    void pollutantRows(PageContent &page, int method, const QDate &from, const QDate &to) const;
    // Appends a row per transfer of the kind (0 hazardous within the
    // country, 1 hazardous abroad, 2 other) of the managements dated within
    // the period; record templates are left out.
    void wasteTransferRows(PageContent &page, int kind, const QDate &from, const QDate &to) const;

private:
    // The page for the values.
    Kestrion::ReportContent pageBody(const Values &values) const;
};
