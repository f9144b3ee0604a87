#pragma once

#include <QString>
#include <QStringList>

// The column heads of report markup that are not marked as head rows
// (header="1"), which the renderer repeats at the top of every sheet a table
// runs over. A table's head is told from its body by its form:
// - a row that a cell of a head row runs down into (rowspan) belongs to the
//   head;
// - under a head of captions only (one cell a row, across the table) the
//   row of one caption a cell over at least two rows of as many cells names
//   the body's columns;
// - rows at the top of a table whose cells are all shaded, three or more in
//   the first, over rows that are not, are its column heads (two shaded
//   cells are a form's title beside its period, not columns).
// - under at most a caption of one cell, a row of captions (a paragraph
//   each) that runs down into the rows below it or is bold throughout, over
//   rows of values (a paragraph at most each, not all bold), names the
//   table's columns with the rows it runs down into.
// A form of fields, each caption over its value, has none of these forms.
class HeadRows {
public:
    // A line for each table of the markup (outside any cell) whose head is
    // not marked whole: the table's number from 1, the row, the reason.
    static QStringList unmarked(const QString &markup);
};
