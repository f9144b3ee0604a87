#pragma once

#include "helper_global.h"

#include <QList>
#include <QTableView>
#include <QTimer>

class ListNote;
class QScrollBar;

// The list of a record editor. It measures each column's natural width (its
// values and caption whole) on the first resize with a model and whenever
// asked to fit its columns; its columns share its width (ColumnSharing), at
// every resize and whenever rows are read, so that number, date and
// identifier columns show their values and long texts elide rather than
// push columns out of view. Ctrl+End reaches the last
// row of the list however few of its rows the model has read, reading its
// end alone (TableModel::readEnd); scrolled up from there, the list reads on
// upwards and stays where it was.
//
// Its scroll bar spans the whole list (the rows the model counted beside
// the window, once the user works the list or reaches for the bar): moved
// beyond the rows held, the list reads the rows at that place
// (TableModel::readAt), the last ones at its end, and shows them.
// While the model reads beside the window, the list shows the rows it
// holds and, after a moment, a note with "Anuluj" at its foot (ListNote);
// a batch that could not be read is told there too. A screen reader reads
// the columns it shows, never the hidden ones (ListAccessible).
class HELPER_EXPORT TableView : public QTableView
{
    Q_OBJECT

public:
    // No natural widths yet; they are measured at the first resize with a model.
    explicit TableView(QWidget *parent = nullptr);

    // Rows read later (a batch, a list read anew) share the width anew.
    void setModel(QAbstractItemModel *model) override;

    // Replaces the natural widths; they take effect at once.
    void setColumnWidths(const QList<int> &widths);
    // The natural widths, one per model column.
    QList<int> columnWidths() const { return m_widths; }
    // Measures the natural widths of the rows read now and shares the width anew.
    void fitColumns();
    // The width that shows every column at its least width (ColumnSharing):
    // every number, date and identifier whole beside the start of every
    // text, with the frame and a vertical scroll bar. The list beside a
    // form is given that, or placed above the form (ListFormSplitter).
    int leastColumnsWidth() const;

    // The note tells that the rows do not answer the list's search box (the
    // text given), with "Wczytaj", until an empty text says they do.
    void setUnanswered(const QString &text);

signals:
    // The rows read now, or the natural widths measured now, may need
    // another width (leastColumnsWidth).
    void valuesChanged();
    // "Wczytaj" of the note: the list to be read for its search box.
    void readAgainAsked();

public:
    // The scroll bar of the whole list, over the view's own (which spans
    // the rows held).
    QScrollBar *listScrollBar() const { return m_bar; }
    // The note at the list's foot.
    ListNote *note() const { return m_note; }

    // Whether the user's input reaches a list at once while a list is read
    // beside the window: clicks, the wheel and the moves of the keyboard,
    // which read beside the window themselves; not a double click, a
    // context menu or another key, which may read at once.
    static bool goesOnWhileRead(const QEvent *event);

    // The narrowest a text column is made, in pixels.
    static constexpr int MinimumColumnWidth = 70;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A list whose rows could not be read (TableModel::failure) says why.
    void paintEvent(QPaintEvent *event) override;
    // Ctrl+End goes to the list's true last row, reading the list's end
    // alone; Ctrl+Home to its first. Up from the first row held of a list's
    // end or middle reads the rows before it. Every other move is the table
    // view's.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // The rows the scroll bar reaches are read beside the window.
    void verticalScrollbarValueChanged(int value) override;
    // A screen reader hears of the current cell and the rows chosen as it
    // reads the list (ListAccessible): among the shown columns only.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    // The frame, a vertical scroll bar and every shown column at the width
    // given (ColumnSharing) for its natural width.
    int columnsWidth(int (*width)(const QTableView *, int, int)) const;
    // Reads the rows before the first held of a list's end or middle
    // beside the window; the current row and what the list shows stay, and
    // then the current row moves up by the rows given. False when nothing
    // is read.
    bool readEarlier(int moveUp);
    // The model's reading beside the window began or ended.
    void followReading(bool reading);
    // Shows the note, or hides it, as the model stands.
    void showNote();
    // Sets the whole list's scroll bar from the view's own and the model.
    void followRows();
    // The user moved the whole list's scroll bar.
    void barMoved(int position);
    // Reads the rows at the place of the whole list, then shows them.
    void readAtBar(int position);
    // Scrolls the rows held so that the row at the place is the top one.
    void showPlace(int position);
    // Lays the whole list's scroll bar over the view's own and the note
    // over the foot of the rows.
    void placeOwnWidgets();
    // The pixels a row takes on the view's own scroll bar; 0 for none.
    int rowStep() const;
    // The rows the view shows at once.
    int shownRows() const;
    // Has the list counted (TableModel::countRows) while it shows.
    void countRows();

    // Shares the width anew once the rows read now are in place.
    void shareLater();

    QList<int> m_widths;
    bool m_firstResize = true;
    bool m_sharing = false;
    bool m_readingEarlier = false;
    QScrollBar *m_bar = nullptr;
    ListNote *m_note = nullptr;
    // What the note tells of rows that do not answer the search box.
    QString m_unanswered;
    // The whole list's scroll bar counts rows (the list is counted), else
    // it follows the view's own.
    bool m_barCountsRows = false;
    bool m_followingRows = false;
    // The place the bar was moved to, while its rows are read.
    int m_barTarget = -1;
    // The note shows once the reading has lasted; the rows where the
    // handle rests are read once it has rested a moment.
    QTimer m_noteDelay;
    QTimer m_dragPause;
};
