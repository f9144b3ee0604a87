#pragma once

#include <QVector>

namespace Kestrion {

// What a table's cells ask of its columns, gathered cell by cell in the
// order of the rows: a requested width fixes a column, the natural widths of
// the cells give the others theirs. Gathered once for the table's rows, it
// gives the column widths for any width of the table.
class TableColumns
{
public:
    /// Forgets everything gathered; the table has columnCount columns.
    void reset(int columnCount);
    /// Notes a cell starting in column that asks for percent of the table's width (the last one asked counts).
    void fix(int column, int percent);
    /// Notes a grid position in column covered by a cell of that natural width spanning columnSpan columns.
    void add(int column, int natural, int columnSpan);

    /// Returns whether a cell asked for the column's width.
    bool isFixed(int column) const { return m_percent.at(column) >= 0; }
    /// Returns the width a fixed column has in a table of the given width.
    int fixedWidth(int column, int width) const;
    /// Returns the widths of the columns of a table of the given width, whose widest row of cells at
    /// their natural widths (fixed columns at theirs) is naturalWidth, with rowCount rows.
    QVector<float> widths(int width, int naturalWidth, int rowCount) const;

private:
    QVector<int> m_percent;
    QVector<float> m_sum;
    QVector<float> m_maximum;
};

} // namespace Kestrion
