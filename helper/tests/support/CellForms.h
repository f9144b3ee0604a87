#pragma once

#include "MarkupCells.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

// The tables of report markup read back into their cells (MarkupCells),
// each cell told by its text and what sets it apart, so that a test lists a
// table's rows as a reader sees them, "Gruz|light bold span 5 25% left":
// its shade ("shade" for TableCell::Shade, "light" for TableCell::LightShade,
// else the colour), "bold" (the cell or its first paragraph), its column and
// row spans ("span 5", "rows 2"), its width ("25%") and its alignment (its
// first paragraph's, else the cell's). A cell with none of them is told by
// its text alone. Told besides where a test asks:
// - HeadRows: a head row (PageContent::HeadRow) begins with "head";
// - Bands: a group's band (PageContent::BandRow) begins with "band";
// - EveryAttribute: every other attribute of the cell and of its first
//   paragraph follows as written, in name order ("Podpis|spacing-bottom=40"),
//   and where a later paragraph differs from the first, each later
//   paragraph's marks after " / " ("-" for none): "A\nB|bold font-size=20 / -".
class CellForms
{
public:
    using Rows = QList<QStringList>;
    enum Mark { HeadRows = 0x1, EveryAttribute = 0x2, Bands = 0x4 };
    Q_DECLARE_FLAGS(Marks, Mark)

    // A typed page's markup states the page's type size on every
    // paragraph: given pageTypeSize, a size equal to it is not told, so that
    // a form tells a size only where a cell sets its own.
    static QString form(const MarkupCells::Cell &cell, Marks marks = {}, int pageTypeSize = 0);
    static QStringList forms(const MarkupCells::Row &row, Marks marks = {}, int pageTypeSize = 0);
    // A table's rows, each its cells' forms.
    static Rows rows(const MarkupCells::Table &table, Marks marks = {}, int pageTypeSize = 0);
    // Every table of the markup that stands outside any cell, each its
    // rows' cell forms.
    static QList<Rows> tables(const QString &markup, Marks marks = {}, int pageTypeSize = 0);
    // The one table of the markup; a row naming how many there are else.
    static Rows table(const QString &markup, Marks marks = {});
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CellForms::Marks)
