#pragma once

#include "helper_global.h"

#include <QAccessibleObject>
#include <QHash>
#include <QPair>

class QModelIndex;
class QTableView;

// What a screen reader reads of a record list (TableView): a table of the
// columns the list shows, in the order it shows them, under their heads; a
// column the list keeps hidden (a row's id, the ids of related rows) is
// none of its columns. Its children are the heads of the shown columns and
// then their cells, row by row; the list tells the accessibility bridge of
// its current cell and its selection by these (childIndex).
class HELPER_EXPORT ListAccessible : public QAccessibleObject, public QAccessibleTableInterface
{
public:
    explicit ListAccessible(QTableView *view);
    ~ListAccessible() override;

    // Gives every TableView this interface; installed once, by the first list.
    static void install();

    // The child of a list for a cell: its place among the heads and cells
    // of the shown columns; -1 for a cell of a hidden column.
    static int childIndex(const QTableView *view, const QModelIndex &index);

    QTableView *view() const;

    // QAccessibleInterface
    bool isValid() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text text) const override;
    QRect rect() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface: rows of the model, columns as shown.
    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The model column shown as the column given; -1 beyond the shown ones.
    int modelColumn(int shown) const;
    // The place among the shown columns of a model column; -1 for a hidden one.
    int shownColumn(int modelColumn) const;
    // The head of a shown column.
    QAccessibleInterface *head(int shown) const;

private:
    // The interface of a cell (row -1: a head), made once and kept by the
    // accessibility framework until the model changes.
    QAccessibleInterface *cached(int row, int modelColumn) const;
    void clearCache();

    mutable QHash<QPair<int, int>, QAccessible::Id> m_cells;
};
