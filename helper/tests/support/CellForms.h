#pragma once

#include "MarkupCells.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tables of report markup read back into their cells (MarkupCells),
// each cell told by its text and what sets it apart, so that a test lists a
// table's rows as a reader sees them: its shade ("shade" for
// TableCell::Shade, "light" for TableCell::LightShade, else the colour),
// "bold", its column and row spans, its width and its alignment, as
// "Gruz|light bold span 5 left"; a cell with none of them by its text alone.
class CellForms
{
public:
    using Rows = QList<QStringList>;

    static QString form(const MarkupCells::Cell &cell);
    static QStringList forms(const MarkupCells::Row &row);
    // Every table of the markup that stands outside any cell, each its
    // rows' cell forms.
    static QList<Rows> tables(const QString &markup);
    // The one table of the markup; a row naming how many there are else.
    static Rows table(const QString &markup);
};
