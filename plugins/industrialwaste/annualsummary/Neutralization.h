#pragma once

#include "Document.h"
#include "KestrionReportContent.h"

class PageContent;
class TableCell;

// Section 7 of the annual summary for the voivodeship marshal: the
// installations and devices that recovered or disposed of waste in a period,
// one row per installation, treated waste and process, beside the wastes
// that this treatment produced. Landfill and thermal processes are left out.
// The page is typed content (PageContent).
class Neutralization : public Document
{
public:
    QString name() const override;
    int orientation() const override;
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    PageEntries entries(const Values &values) override;
    // The heading and the table's first rows, at least three sheets' worth
    // where the table has them, read through the records of the first wastes
    // of the first installations rather than the whole period: the page's
    // one statement gives its first row only once it has read and grouped
    // the whole period. The same writing as the page's, given as markup.
    QString headPage(const Values &values, int rows) override;

    // The columns of the table, in order.
    enum Column {
        Number,
        Installation,
        Coordinates,
        InstallationKind,
        ProcessingType,
        // The annual amount the decision admits.
        AdmittedAmount,
        // The processing capacity the installation was designed for.
        Capacity,
        Process,
        // The code, kind, mass and dry mass of the treated waste.
        WasteCode,
        WasteKind,
        Mass,
        DryMass,
        // Those of the wastes the treatment produced, one a line.
        ProducedCodes,
        ProducedKinds,
        ProducedMasses,
        ProducedDryMasses,
        ColumnCount
    };

    // The managements whose masses a statement reads: of the whole period
    // (installation 0), or of one installation and records of one waste.
    struct Pair
    {
        int installation = 0;
        int waste = 0;
    };

    // The section heading with the period in it.
    static void installationHeading(PageContent &page, const QDate &from, const QDate &to);
    // Begins the table with its three head rows, repeated on every page.
    static void installationTableHead(PageContent &page);
    // One row of a cell a column from the values in column order; each value
    // written as Document::valueText writes it, a missing one empty.
    static void installationRow(PageContent &page, const QVariantList &values);
    // The statement of the installation rows in the period, of every pair
    // or of one, in the order of the table: by installation, waste and
    // process. With `dateIndex` the period is looked up in the index of the
    // managements' dates.
    static QString installationQuery(const QDate &from, const QDate &to, const Pair &pair, bool dateIndex);
    // The statement of the wastes that the treatment of each waste in each
    // installation produced in the period: one row per installation, treated
    // waste and produced waste, the produced wastes of a pair in the order
    // of their ids; found from the produced records, which name their
    // management, so that it costs what they do (the page and its head
    // read it once); `dateIndex` as for installationQuery.
    static QString producedWastesQuery(const QDate &from, const QDate &to, bool dateIndex);

private:
    // The cell of a row's column, aligned as its values are.
    static TableCell rowCell(Column column);
    // The page: the heading and the table with its rows, all of them (rows
    // 0) or the rows of whole pairs, in the table's order, until there are
    // at least `rows`; empty when the period has none.
    static Kestrion::ReportContent page(const Values &values, int rows);
};
