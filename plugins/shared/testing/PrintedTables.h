#pragma once

#include "ExactFigure.h"

#include "MarkupCells.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The tables of a printed page as a reader sees them, each cell at its
// column of the table's grid (the columns that cells of rows above run down
// into left to them), and the checks that the figures a page makes of
// other figures it prints follow from them as they print: a total row adds
// the printed rows above it, a storage balance's stock after is its stock
// before plus the intake less the release, the product fee report's levels
// and surpluses follow from the printed masses and duties, a landfill fee
// is the printed mass times the printed rate (and the printed coefficient),
// an invoice item's net the printed quantity times the printed unit price.
// Each check counts what it recomputed and keeps the place of every figure
// it found made of printed figures.
class PrintedTables
{
public:
    // A cell laid out on its table's grid: the columns it takes and the
    // rows it runs down, counted from its own.
    struct Cell
    {
        int column = 0;
        int span = 1;
        int rows = 1;
        QString text;
    };
    struct Row
    {
        bool head = false;
        QList<Cell> cells;
    };
    using Grid = QList<Row>;

    // A figure of a page: its table among the page's tables (MarkupCells::tables),
    // its row and the column it starts at.
    struct Place
    {
        int table = 0;
        int row = 0;
        int column = 0;

        bool operator==(const Place &other) const
        {
            return table == other.table && row == other.row && column == other.column;
        }
    };

    // What the checks recomputed: total rows and the rows of the other
    // checks, storage balance rows, figures of the product fee report, fees
    // and amounts of their printed factors.
    struct Counts
    {
        int rows = 0;
        int balances = 0;
        int fees = 0;
        int amounts = 0;

        Counts &operator+=(const Counts &other);
        // "N rows recomputed from their printed figures (…)", for a test's summary.
        QString text() const;
    };

    // What the checks of one document found and counted.
    struct Findings : Counts
    {
        // The first faults found, and how many there were.
        QStringList faults;
        int faultCount = 0;
        // The figures found made of figures the page prints, by page.
        QHash<int, QSet<Place>> derived;

        void fault(const QString &text);
        void derive(int page, const Place &place) { derived[page].insert(place); }
    };

    static Grid grid(const MarkupCells::Table &table);
    // The text of the cell that starts at the column of a row, or null for none.
    static QString at(const Row &row, int column);
    // A printed number of a cell: an empty cell counts as 0; false for a
    // cell of anything else.
    static bool figureOf(const QString &text, ExactFigure &figure);
    // The column of a table whose head holds the caption, or -1.
    static int columnOf(const Grid &rows, const QString &caption);
    // The caption over a column: the texts of the head cells that take it, joined.
    static QString captionOf(const Grid &rows, int column);

    // Every check below on the page's markup.
    static void checkAll(const QString &markup, int page, Findings &found);
    // Every figure of a total row ("Razem", "SUMA", …) is the sum of the
    // printed figures in its column of the rows it adds.
    static void checkTotals(const QString &markup, int page, Findings &found);
    // A storage balance's rows: the stock after is the stock before, plus
    // the intake, less the release, as they print; in the table of the
    // earlier periods the stock before is their intake less their release.
    static void checkBalances(const QString &markup, int page, Findings &found);
    // The product fee report's Tables 1 and 3: the levels achieved are the
    // printed masses recovered and recycled over the printed duties, the
    // surpluses the printed masses less the printed levels of the printed
    // duties; Table 2: the whole recycling and recovery are the sums of the
    // printed figures they add.
    static void checkFeeReport(const QString &markup, int page, Findings &found);
    // The landfill fee list's fee of each row: its printed mass times its
    // printed rate (and its printed coefficient, where it has one), rounded
    // once to the grosz.
    static void checkLandfillFees(const QString &markup, int page, Findings &found);
    // An invoice item's net: its printed quantity times its printed unit
    // price (złoty and grosze), rounded once to the grosz.
    static void checkInvoiceNets(const QString &markup, int page, Findings &found);
};

inline size_t qHash(const PrintedTables::Place &place, size_t seed = 0)
{
    return qHashMulti(seed, place.table, place.row, place.column);
}
