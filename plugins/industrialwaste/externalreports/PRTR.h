#pragma once

#include "Document.h"
#include "ReportSpill.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The report form for the national register of pollutant releases and
// transfers: one page with the holder's identification, its activity, the
// releases of the period by way of release and the waste transferred off
// site by kind. The section builders keep no state; every value they print
// passes through Markup::escape.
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
    // The one page, written into its report's UTF-8 text a few hundred
    // kilobytes at a time (ReportSpill): a period of a large register holds
    // a row per transfer, a page of a few hundred megabytes, never held
    // whole as text besides.
    PageEntries entries(const Values &values) override;
    // The page up to the end of its first table of more than `rows` rows,
    // which holds its first `rows` rows; the whole page when no table is
    // that long. Each table's rows are read in an order an index serves, so
    // that only about `rows` rows of the register are read.
    QString headPage(const Values &values, int rows) override;

    QString prtrFormTitle() const;
    // Section I for the year with the reporting person, and the headings of
    // section II and II.A.
    QString reportingPersonSection(const QVariant &year, const QVariant &name, const QVariant &phone,
                                   const QVariant &email) const;
    // One row of a label and its value.
    QString identificationRow(const QVariant &label, const QVariant &value) const;
    // The whole table of the geographic coordinates.
    QString coordinatesTable(const QVariant &longitude, const QVariant &latitude) const;
    // Heading II.B and the activity table with its head row; left open.
    QString activityTableHead() const;
    // Closes the activity table and heads section III.
    QString releaseSectionHead() const;
    // The heading markup, then a pollutant table with its three head rows;
    // left open for rows of seven cells.
    QString pollutantTableHead(const QString &heading, const QString &methodCaption,
                               const QString &amountCaption) const;
    // The title, then a waste transfer table with its two head rows; left
    // open for rows of five cells.
    QString wasteTransferTableHead(const QString &title) const;
    // Heading V.B and its table with two head rows; left open for rows of
    // eight cells.
    QString foreignTransferTableHead() const;
    // Heading VI and its table with the head row; left open.
    QString confidentialityTableHead() const;
    QString operatorSignature() const;

    // Appends a row per release record of the way of release (1 air, 2 water,
    // 3 soil, 4 waste water) whose own period lies within the period. With
    // `rows` above 0 at most that many rows; true when there were more.
    bool pollutantRows(QString &markup, const int &method, const QDate &from, const QDate &to,
                       int rows = 0) const;
    // Appends a row per transfer of the kind (0 hazardous within the
    // country, 1 hazardous abroad, 2 other) of the managements dated within
    // the period; record templates are left out. With `rows` above 0 at most
    // that many rows, read from the managements in date order where
    // `fromManagements` (the register holds many transfers); true when there
    // were more.
    // `spill` is called between rows and may move the markup written so far
    // on into the page's report.
    bool wasteTransferRows(QString &markup, int kind, const QDate &from, const QDate &to, int rows = 0,
                           bool fromManagements = false, const ReportSpill &spill = ReportSpill()) const;

private:
    // The page for the values; with `rows` above 0 it ends with the first
    // table that has more rows, cut to them (headPage). With `report` the
    // page's markup is moved on into it as it is written (ReportEnvelope::
    // appendUtf8), and what is returned is the rest to append.
    QString pageBody(const Values &values, int rows, QByteArray *report = nullptr) const;
};
