/*
 * Presents a table view to screen readers as a table of cells, made when first asked for. Children
 * are numbered row by row over the shown columns, with the column heads as the first row when the
 * header is shown; childIndex(), child() and indexOfChild() must keep to the same numbering.
 * Columns passed in by callers count shown columns and are turned into model columns before the
 * model or the selection is asked. Cells are kept by row and model column until the model changes
 * or the list's interface goes.
 */
#include "ListAccessible.h"

#include "ListAccessibleCell.h"
#include "ListNote.h"
#include "TableModel.h"
#include "TableView.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace {

// Qt asks with the name of the object's class and then of its base classes, so a class derived
// from TableView is served too. Null leaves the object to other factories.
QAccessibleInterface *listFactory(const QString &className, QObject *object)
{
    auto *view = qobject_cast<QTableView *>(object);
    if (view && className == QLatin1String("TableView"))
        return new ListAccessible(view);
    return nullptr;
}

// Whether the list's column heads are among its children.
bool headsShown(const QTableView *view)
{
    // isHidden() is true only for a header hidden on purpose. isVisible() would also be false
    // while the window is not shown, and the numbers of the children would shift.
    return !view->horizontalHeader()->isHidden();
}

// The model columns the list shows, in the order it shows them.
QList<int> shownColumns(const QTableView *view)
{
    QList<int> columns;
    const QHeaderView *header = view->horizontalHeader();
    // Goes by screen position, so moved columns come in the order seen: with column 1 hidden and
    // column 2 dragged to the front, columns 0 to 2 give 2, 0. Without a model the result is
    // empty.
    for (int visual = 0; view->model() && visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!view->isColumnHidden(column))
            columns.append(column);
    }
    return columns;
}

} // namespace

ListAccessible::ListAccessible(QTableView *view)
    : QAccessibleObject(view)
{
}

ListAccessible::~ListAccessible()
{
    // The cells are registered with QAccessible, which would keep them after the list's interface
    // is gone.
    clearCache();
}

void ListAccessible::install()
{
    // The static is initialised once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&listFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QTableView *ListAccessible::view() const
{
    return static_cast<QTableView *>(object());
}

int ListAccessible::childIndex(const QTableView *view, const QModelIndex &index)
{
    if (!index.isValid() || !view->model())
        return -1;
    const QList<int> columns = shownColumns(view);
    if (columns.isEmpty())
        return -1;
    // A cell of a hidden column (a row chosen by its id) stands for its row:
    // the row's first cell shown.
    const int shown = qMax(0, int(columns.indexOf(index.column())));
    // With heads and three shown columns, row 2 and the second shown column give (2 + 1) * 3 + 1 =
    // 10.
    return (index.row() + (headsShown(view) ? 1 : 0)) * int(columns.size()) + shown;
}

int ListAccessible::modelColumn(int shown) const
{
    // A position outside the shown columns gives -1, which callers test before they go to the
    // model.
    return shownColumns(view()).value(shown, -1);
}

int ListAccessible::shownColumn(int modelColumn) const
{
    return int(shownColumns(view()).indexOf(modelColumn));
}

bool ListAccessible::isValid() const
{
    // The view is null once the widget is destroyed; the other methods use it unchecked and count
    // on a valid interface.
    return view() && QAccessibleObject::isValid();
}

QAccessible::Role ListAccessible::role() const
{
    return QAccessible::Table;
}

QAccessible::State ListAccessible::state() const
{
    QAccessible::State state;
    const QTableView *list = view();
    if (!list->testAttribute(Qt::WA_WState_Visible))
        state.invisible = true;
    if (list->focusPolicy() != Qt::NoFocus)
        state.focusable = true;
    if (list->hasFocus())
        state.focused = true;
    if (!list->isEnabled())
        state.disabled = true;
    // A list read beside the window is busy until its rows are in.
    if (const auto *table = qobject_cast<const TableModel *>(list->model()); table && table->isReading())
        state.busy = true;
    return state;
}

QString ListAccessible::text(QAccessible::Text text) const
{
    switch (text) {
    case QAccessible::Name:
        return view()->accessibleName();
    case QAccessible::Description: {
        // The note at the list's foot, while it shows ("Wczytywanie
        // listy…", why the list could not be read, a search it does not
        // show), is what a screen reader hears of the list besides its rows.
        const auto *list = qobject_cast<const TableView *>(view());
        if (list && list->note()->isVisible() && !list->note()->text().isEmpty())
            return list->note()->text();
        return view()->accessibleDescription();
    }
    default:
        return QString();
    }
}

QRect ListAccessible::rect() const
{
    const QTableView *list = view();
    return QRect(list->mapToGlobal(QPoint(0, 0)), list->size());
}

QAccessibleInterface *ListAccessible::parent() const
{
    QObject *up = view()->parentWidget();
    // A list without a parent widget hangs directly under the application.
    return QAccessible::queryAccessibleInterface(up ? up : static_cast<QObject *>(qApp));
}

int ListAccessible::childCount() const
{
    if (!view()->model())
        return 0;
    // Ten rows of three shown columns make 33 children with the heads, 30 without.
    return (rowCount() + (headsShown(view()) ? 1 : 0)) * columnCount();
}

QAccessibleInterface *ListAccessible::child(int index) const
{
    const int columns = columnCount();
    // The test for no columns also guards the division below.
    if (index < 0 || columns == 0 || index >= childCount())
        return nullptr;
    // The reverse of childIndex(): 10 with three columns gives row 3, column 1, and with the head
    // row taken off it is row 2 of the model.
    int row = index / columns;
    const int column = index % columns;
    if (headsShown(view())) {
        if (row == 0)
            return head(column);
        --row;
    }
    return cellAt(row, column);
}

int ListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *cell = dynamic_cast<const ListAccessibleCell *>(child);
    // A cell of another list, or one no longer valid, is no child of this one.
    if (!cell || !cell->isValid() || cell->view() != view())
        return -1;
    // The heads fill the first row, so a head's column is already its number.
    if (cell->isHead())
        return headsShown(view()) ? cell->columnIndex() : -1;
    const int column = cell->columnIndex();
    if (column < 0)
        return -1;
    return (cell->rowIndex() + (headsShown(view()) ? 1 : 0)) * columnCount() + column;
}

QAccessibleInterface *ListAccessible::childAt(int x, int y) const
{
    const QTableView *list = view();
    const QPoint global(x, y);
    const QHeaderView *header = list->horizontalHeader();
    // The header is tried first, in its own viewport's coordinates. Past the last column
    // logicalIndexAt() gives -1, which finds no shown column and so returns null.
    if (headsShown(list)) {
        const QPoint onHead = header->viewport()->mapFromGlobal(global);
        if (header->viewport()->rect().contains(onHead)) {
            const int shown = shownColumn(header->logicalIndexAt(onHead));
            return shown >= 0 ? head(shown) : nullptr;
        }
    }
    // indexAt() expects coordinates of the viewport, not of the list, whose origin lies above the
    // header. A point below the last row gives an invalid index and null.
    const QModelIndex index = list->indexAt(list->viewport()->mapFromGlobal(global));
    const int shown = index.isValid() ? shownColumn(index.column()) : -1;
    return shown >= 0 ? cellAt(index.row(), shown) : nullptr;
}

QAccessibleInterface *ListAccessible::focusChild() const
{
    const QTableView *list = view();
    if (!list->hasFocus())
        return nullptr;
    // Without a current cell childIndex() gives -1, and child() answers that with null.
    return child(childIndex(list, list->currentIndex()));
}

void *ListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the caller gets a bare void pointer and reads it as the table interface,
    // whose part of this object may lie at another address.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return nullptr;
}

QAccessibleInterface *ListAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *ListAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *ListAccessible::cellAt(int row, int column) const
{
    const int inModel = modelColumn(column);
    if (inModel < 0 || row < 0 || row >= rowCount())
        return nullptr;
    return cached(row, inModel);
}

QAccessibleInterface *ListAccessible::head(int shown) const
{
    const int inModel = modelColumn(shown);
    // Row -1 stands for the heads in the cache, as no row of the model has that number.
    return inModel < 0 ? nullptr : cached(-1, inModel);
}

QAccessibleInterface *ListAccessible::cached(int row, int modelColumn) const
{
    // Keyed by the model's column, so a cell kept here still fits after the user moves columns
    // about.
    const QPair<int, int> key(row, modelColumn);
    const auto found = m_cells.constFind(key);
    if (found != m_cells.constEnd()) {
        // The id may outlive its interface, if QAccessible has dropped it meanwhile; a new cell
        // then takes its place under the same key.
        if (QAccessibleInterface *interface = QAccessible::accessibleInterface(found.value()))
            return interface;
    }
    QTableView *list = view();
    QAccessibleInterface *cell = row < 0 ? new ListAccessibleCell(list, modelColumn)
                                         : new ListAccessibleCell(list, list->model()->index(row, modelColumn));
    // Registering hands the cell over to QAccessible; only the id is kept here, and clearCache()
    // deletes by it.
    m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void ListAccessible::clearCache()
{
    // Clearing the map alone would leave the cells registered. Pointers handed out earlier are
    // dead after this, so none may be held across a change of the model.
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

int ListAccessible::columnCount() const
{
    return int(shownColumns(view()).size());
}

int ListAccessible::rowCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

QString ListAccessible::columnDescription(int column) const
{
    const int inModel = modelColumn(column);
    // A column found here implies a model, since without one no column is shown.
    return inModel < 0 ? QString() : view()->model()->headerData(inModel, Qt::Horizontal).toString();
}

QString ListAccessible::rowDescription(int) const
{
    return QString();
}

int ListAccessible::selectedCellCount() const
{
    return int(selectedCells().size());
}

int ListAccessible::selectedColumnCount() const
{
    return int(selectedColumns().size());
}

int ListAccessible::selectedRowCount() const
{
    return int(selectedRows().size());
}

QList<QAccessibleInterface *> ListAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return cells;
    const QModelIndexList indexes = selection->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        // Selecting a row selects its hidden columns too; these are left out, so the count of
        // selected cells covers shown ones only.
        const int shown = shownColumn(index.column());
        if (shown >= 0)
            cells.append(cellAt(index.row(), shown));
    }
    return cells;
}

QList<int> ListAccessible::selectedColumns() const
{
    QList<int> columns;
    const QItemSelectionModel *selection = view()->selectionModel();
    for (int shown = 0; selection && shown < columnCount(); ++shown) {
        if (selection->isColumnSelected(modelColumn(shown), view()->rootIndex()))
            columns.append(shown);
    }
    return columns;
}

QList<int> ListAccessible::selectedRows() const
{
    QList<int> rows;
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return rows;
    // Yields only rows selected in full; the column just decides which index stands for each. With
    // no column shown it falls back to 0.
    const QModelIndexList indexes = selection->selectedRows(modelColumn(0) < 0 ? 0 : modelColumn(0));
    for (const QModelIndex &index : indexes)
        rows.append(index.row());
    // The selection model lists rows by its ranges, in no promised order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool ListAccessible::isColumnSelected(int column) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    const int inModel = modelColumn(column);
    return selection && inModel >= 0 && selection->isColumnSelected(inModel, view()->rootIndex());
}

bool ListAccessible::isRowSelected(int row) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    return selection && selection->isRowSelected(row, view()->rootIndex());
}

bool ListAccessible::selectRow(int row)
{
    QTableView *list = view();
    const int first = modelColumn(0);
    if (!list->selectionModel() || first < 0 || row < 0 || row >= rowCount()
        || list->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    const QModelIndex index = list->model()->index(row, first, list->rootIndex());
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    // The selection model does not know the view's mode: without Clear a second row would be added
    // to the first. In the other modes the row joins those already chosen.
    if (list->selectionMode() == QAbstractItemView::SingleSelection)
        flags |= QItemSelectionModel::Clear;
    // Only the selection changes; the current cell, and with it focusChild(), stays where it was.
    list->selectionModel()->select(index, flags);
    return true;
}

bool ListAccessible::selectColumn(int)
{
    // The user chooses rows of a list, never columns.
    return false;
}

bool ListAccessible::unselectRow(int row)
{
    QTableView *list = view();
    const int first = modelColumn(0);
    if (!list->selectionModel() || first < 0 || row < 0 || row >= rowCount())
        return false;
    list->selectionModel()->select(list->model()->index(row, first, list->rootIndex()),
                                   QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    // True means the row exists and is now unselected, even if it was not selected before.
    return true;
}

bool ListAccessible::unselectColumn(int)
{
    // Refused, as in selectColumn().
    return false;
}

// The kind of change is not looked at. The cache goes by row number, so after a row inserted at
// the top each kept cell would be found under the number of a different row.
void ListAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    // Rows come and go, or the whole list is read anew: cells are made
    // again for the rows as they stand.
    clearCache();
}
