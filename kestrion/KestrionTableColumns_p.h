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
    /// Notes a cell starting in column, spanning columnSpan columns, that needs at least that width
    /// (a number or code it holds, whole, in the smallest type).
    void addLeast(int column, int least, int columnSpan);
    /// Returns the least width of the whole table: the sum of its columns'.
    int leastTotal() const;

    /// Returns whether a cell asked for the column's width.
    bool isFixed(int column) const { return m_percent.at(column) >= 0; }
    /// Returns the width a fixed column has in a table of the given width.
    int fixedWidth(int column, int width) const;
    /// Returns the widths of the columns of a table of the given width, whose widest row of cells at
    /// their natural widths (fixed columns at theirs) is naturalWidth, with rowCount rows.
    /// Every column is at least as wide as its cells need (addLeast) where the other columns have
    /// width to spare beyond their own need.
    QVector<float> widths(int width, int naturalWidth, int rowCount) const;

private:
    void giveLeast(QVector<float> &widths, int width) const;

    QVector<int> m_percent;
    QVector<float> m_sum;
    QVector<float> m_maximum;
    QVector<int> m_least;
};

} // namespace Kestrion
