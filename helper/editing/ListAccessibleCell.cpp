/*
 * Answers a screen reader's questions about one cell or one column head of a table view, working
 * each answer out afresh from the view, its model and its header. One class serves both: a head
 * column of 0 or more marks a head, otherwise the model index names a cell. The answers that touch
 * the view check first that it and the target still exist, since this object can outlive a removed
 * row or the view itself. Places among the shown columns, and the heads above a cell, come from
 * the list's own interface, found through the view.
 */
#include "ListAccessibleCell.h"

#include "ColumnSharing.h"
#include "ListHeader.h"
#include "ListAccessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace {

// Null once the view is gone, or where the framework's interface for it is of another type, so
// callers must check.
ListAccessible *listOf(QTableView *view)
{
    return view ? dynamic_cast<ListAccessible *>(QAccessible::queryAccessibleInterface(view)) : nullptr;
}

} // namespace

// The index is kept as a persistent one: it follows its row as others are inserted or removed
// above it, and turns invalid when its own row goes.
ListAccessibleCell::ListAccessibleCell(QTableView *view, const QModelIndex &index)
    : m_view(view)
    , m_index(index)
{
}

// The column must be 0 or more: at -1 this would count as a cell with an invalid index.
ListAccessibleCell::ListAccessibleCell(QTableView *view, int modelColumn)
    : m_view(view)
    , m_head(modelColumn)
{
}

bool ListAccessibleCell::isValid() const
{
    if (!m_view || !m_view->model())
        return false;
    // A head keeps a plain number, which can only be checked against the columns the model has
    // now.
    return isHead() ? m_head < m_view->model()->columnCount() : m_index.isValid();
}

QAccessible::Role ListAccessibleCell::role() const
{
    return isHead() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

// Needs a valid cell or head, as it uses the view unchecked; rect() and state() test that first.
QRect ListAccessibleCell::area() const
{
    if (isHead()) {
        const QHeaderView *header = m_view->horizontalHeader();
        const QRect section(header->sectionViewportPosition(m_head), 0, header->sectionSize(m_head),
                            header->height());
        return QRect(header->viewport()->mapToGlobal(section.topLeft()), section.size());
    }
    const QRect cell = m_view->visualRect(m_index);
    return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QRect ListAccessibleCell::rect() const
{
    return isValid() ? area() : QRect();
}

QAccessible::State ListAccessibleCell::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    // Out of the list's view, or the list out of sight.
    const QWidget *port = isHead() ? m_view->horizontalHeader()->viewport() : m_view->viewport();
    // Both rectangles are in screen coordinates. A viewport at y 200, 150 high, covers 200 to 349;
    // a cell 160 below its top maps to 360, does not intersect it and is invisible.
    const QRect view(port->mapToGlobal(QPoint(0, 0)), port->size());
    if (!m_view->isVisible() || (isHead() && m_view->horizontalHeader()->isHidden()) || !view.intersects(area()))
        state.invisible = true;
    if (isHead())
        return state;
    const QItemSelectionModel *selection = m_view->selectionModel();
    if (selection && selection->isSelected(m_index))
        state.selected = true;
    if (ListAccessible::childIndex(m_view, m_view->currentIndex()) == ListAccessible::childIndex(m_view, m_index))
        state.focused = true;
    // A cell without a check state yields 0, which is unchecked; a partly checked one (1) does not
    // count as checked either.
    if (m_index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        state.checked = true;
    if (m_index.flags() & Qt::ItemIsSelectable) {
        state.selectable = true;
        state.focusable = true;
        if (m_view->selectionMode() == QAbstractItemView::MultiSelection)
            state.multiSelectable = true;
        if (m_view->selectionMode() == QAbstractItemView::ExtendedSelection)
            state.extSelectable = true;
    }
    return state;
}

QString ListAccessibleCell::text(QAccessible::Text text) const
{
    if (!isValid())
        return QString();
    if (isHead()) {
        const QAbstractItemModel *model = m_view->model();
        switch (text) {
        case QAccessible::Name:
            return model->headerData(m_head, Qt::Horizontal).toString();
        case QAccessible::Description: {
            // The tool tip the head shows: the whole caption where the head
            // shortens it.
            const auto *header = qobject_cast<const ListHeader *>(m_view->horizontalHeader());
            if (header && header->captionShortened(m_head))
                return model->headerData(m_head, Qt::Horizontal).toString();
            return model->headerData(m_head, Qt::Horizontal, Qt::ToolTipRole).toString();
        }
        default:
            return QString();
        }
    }
    switch (text) {
    case QAccessible::Name: {
        // The text as the cell shows it (a number with the user's decimals).
        const QString spoken = m_index.data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? ColumnSharing::shownText(m_view, m_index) : spoken;
    }
    case QAccessible::Description: {
        const QString description = m_index.data(Qt::AccessibleDescriptionRole).toString();
        return description.isEmpty() ? m_index.data(Qt::ToolTipRole).toString() : description;
    }
    default:
        return QString();
    }
}

void ListAccessibleCell::setText(QAccessible::Text, const QString &)
{
    // A list's cells are edited in the form beside it, never in place.
}

QAccessibleInterface *ListAccessibleCell::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
}

void *ListAccessibleCell::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is needed: with two base classes the table cell part has its own address, and the
    // caller takes the untyped pointer as exactly that part.
    if (type == QAccessible::TableCellInterface && !isHead())
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool ListAccessibleCell::isSelected() const
{
    // May be asked after the view is gone, so the view is tested here rather than through
    // isValid().
    const QItemSelectionModel *selection = m_view ? m_view->selectionModel() : nullptr;
    return selection && !isHead() && selection->isSelected(m_index);
}

QList<QAccessibleInterface *> ListAccessibleCell::columnHeaderCells() const
{
    ListAccessible *list = listOf(m_view);
    if (!list || isHead() || m_view->horizontalHeader()->isHidden())
        return {};
    QAccessibleInterface *head = list->head(columnIndex());
    return head ? QList<QAccessibleInterface *>{ head } : QList<QAccessibleInterface *>();
}

QList<QAccessibleInterface *> ListAccessibleCell::rowHeaderCells() const
{
    // The lists show no heads of their rows.
    return {};
}

int ListAccessibleCell::columnIndex() const
{
    ListAccessible *list = listOf(m_view);
    if (!list || !isValid())
        return -1;
    // Counted among the shown columns: with model column 0 hidden and 2 shown before 1, column 2
    // gives 0 and column 1 gives 1.
    return list->shownColumn(isHead() ? m_head : m_index.column());
}

int ListAccessibleCell::rowIndex() const
{
    // The model's row, heads not counted; a head has none and gives -1.
    return isHead() || !isValid() ? -1 : m_index.row();
}

QAccessibleInterface *ListAccessibleCell::table() const
{
    return parent();
}
