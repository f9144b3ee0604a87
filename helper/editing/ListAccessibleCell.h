#pragma once

#include <QAccessible>
#include <QPersistentModelIndex>
#include <QPointer>

class QTableView;

// A cell of a record list, or the head of one of its columns, as a screen
// reader reads it (ListAccessible): the text the cell shows, its place
// among the rows and the shown columns, whether it is in view, current or
// chosen.
class ListAccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // A cell of the model's row and column.
    ListAccessibleCell(QTableView *view, const QModelIndex &index);
    // The head of the model's column.
    ListAccessibleCell(QTableView *view, int modelColumn);

    bool isHead() const { return m_head >= 0; }
    QTableView *view() const { return m_view; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text text) const override;
    void setText(QAccessible::Text text, const QString &value) override;
    QRect rect() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    // The cell's place on the screen, or the head's.
    QRect area() const;

    QPointer<QTableView> m_view;
    QPersistentModelIndex m_index;
    int m_head = -1;
};
