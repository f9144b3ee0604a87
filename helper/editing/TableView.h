#pragma once

#include "helper_global.h"

#include <QList>
#include <QTableView>

// The list of a record editor. It measures each column's natural width (its
// values and caption whole) on the first resize with a model and whenever
// asked to fit its columns; its columns share its width (ColumnSharing), at
// every resize and whenever rows are read, so that number, date and
// identifier columns show their values and long texts elide rather than
// push columns out of view. Ctrl+End reaches the last
// row of the list however few of its rows the model has read, reading its
// end alone (TableModel::readEnd); scrolled up from there, the list reads on
// upwards and stays where it was.
class HELPER_EXPORT TableView : public QTableView
{
    Q_OBJECT

public:
    // No natural widths yet; they are measured at the first resize with a model.
    explicit TableView(QWidget *parent = nullptr);

    // Replaces the natural widths; they take effect at once.
    void setColumnWidths(const QList<int> &widths);
    // The natural widths, one per model column.
    QList<int> columnWidths() const { return m_widths; }
    // Measures the natural widths of the rows read now and shares the width anew.
    void fitColumns();
    // The width that shows every column at its least width (ColumnSharing),
    // with the frame and a vertical scroll bar.
    int leastColumnsWidth() const;
    // The width that shows every number, date and identifier whole beside
    // the first letters of every text column (ColumnSharing's narrowest),
    // with the frame and a vertical scroll bar: the list beside a form is
    // given that, or placed above the form (ListFormSplitter).
    int narrowestColumnsWidth() const;

    // Rows read later (a batch, a list read anew) share the width anew.
    void setModel(QAbstractItemModel *model) override;

signals:
    // The rows read now may need another width (narrowestColumnsWidth).
    void valuesChanged();

public:
    // The narrowest a text column is made, in pixels.
    static constexpr int MinimumColumnWidth = 70;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A list whose rows could not be read (TableModel::failure) says why.
    void paintEvent(QPaintEvent *event) override;
    // Ctrl+End goes to the list's true last row, reading the list's end
    // alone; Ctrl+Home to its first. Up from the first row held of a list's
    // end reads the rows before it. Every other move is the table view's.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // The rows the scroll bar reaches are read beside the window.
    void verticalScrollbarValueChanged(int value) override;

private:
    // The frame, a vertical scroll bar and every shown column at the width
    // given (ColumnSharing) for its natural width.
    int columnsWidth(int (*width)(const QTableView *, int, int)) const;
    // Reads the rows before the first held of a list's end; the current row
    // and what the list shows stay.
    void readEarlier();

    // Shares the width anew once the rows read now are in place.
    void shareLater();

    QList<int> m_widths;
    bool m_firstResize = true;
    bool m_sharing = false;
    bool m_readingEarlier = false;
};
