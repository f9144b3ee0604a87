#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class SpecialField;
class TableEditor;
class QWidget;

// How the lists of a module's pages read their rows, as a test sees it: the
// stand-alone record editors and the picker fields of a page, a database
// whose tables are grown beyond one batch of rows, and the check that a list
// opens with one batch read and that its search box and its selection still
// reach a row that the first batch left out.
class ListReading
{
public:
    // The rows an SQL list reads at once (Qt's SQL models fetch 255 more
    // after the first).
    static constexpr int Batch = 256;
    // The rows added to every grown table: a few batches.
    static constexpr int GrownRows = 1200;

    // The record editors of the widget that show a list beside their form
    // (catalogues, registers), not their detail editors nor open pickers.
    static QList<TableEditor *> lists(QWidget *widget);
    // The picker fields of the widget and its dialogs.
    static QList<SpecialField *> fields(QWidget *widget);
    // Opens the field's picker as its button does; the picker in the
    // field's dialog, or null when it made none.
    static QWidget *openPicker(SpecialField *field);

    // The columns of its own table that the editor's list shows.
    static QStringList shownColumns(const TableEditor *editor);
    // Adds GrownRows rows to each table. Each given column holds a value of
    // its own per row: a text ("name 00017"), a date or a number by its
    // declared type; every other column keeps its default (0 where it may
    // not be NULL and has none), so that the rows pass the lists' fixed
    // filters. False when a statement failed.
    static bool grow(const QHash<QString, QSet<QString>> &columns);

    // What is wrong with the editor's list, one line each, empty when
    // nothing: a list the user may sort shows its sort mark elsewhere than
    // over the column and in the direction its rows are ordered by; it read
    // more than one batch at opening, or a related table
    // whole; or the last row of the list that has a text to search for,
    // beyond the first batch, is not listed by an exact search for that
    // text, or cannot be made current, or (for the picker of a field) OK
    // does not hand its id to the field.
    static QStringList problems(TableEditor *editor, SpecialField *field = nullptr);
};
