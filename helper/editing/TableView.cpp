#include "TableView.h"

#include "ColumnSharing.h"
#include "ListHeader.h"
#include "TableModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <optional>

static_assert(TableView::MinimumColumnWidth == ColumnSharing::LeastTextWidth);

TableView::TableView(QWidget *parent)
    : QTableView(parent)
{
    // A long text shows its start and elides the rest on its one line.
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // Tab leaves the list for the next control; the arrows move within it.
    setTabKeyNavigation(false);
    // So does the caption of a column narrower than it.
    setHorizontalHeader(new ListHeader(this));
    // A list's end scrolled to its top by the user reads on upwards, once
    // the scroll bar has taken the move.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        if (verticalScrollBar()->sliderPosition() == verticalScrollBar()->minimum())
            QMetaObject::invokeMethod(this, &TableView::readEarlier, Qt::QueuedConnection);
    });
}

void TableView::setColumnWidths(const QList<int> &widths)
{
    m_widths = widths;
    ColumnSharing::share(this, m_widths);
}

void TableView::fitColumns()
{
    if (!model())
        return;
    resizeColumnsToContents();
    m_widths.clear();
    for (int i = 0; i < model()->columnCount(); ++i)
        m_widths.append(columnWidth(i));
    m_firstResize = false;
    ColumnSharing::share(this, m_widths);
}

int TableView::columnsWidth(int (*width)(const QTableView *, int, int)) const
{
    int sum = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (!model())
        return sum;
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (!isColumnHidden(column))
            sum += width(this, column, m_widths.value(column, columnWidth(column)));
    }
    return sum;
}

int TableView::leastColumnsWidth() const
{
    return columnsWidth(&ColumnSharing::leastWidth);
}

int TableView::narrowestColumnsWidth() const
{
    return columnsWidth(&ColumnSharing::narrowestWidth);
}

void TableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    if (!model)
        return;
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(model, signal, this, &TableView::shareLater);
    connect(model, &QAbstractItemModel::modelReset, this, &TableView::shareLater);
    connect(model, &QAbstractItemModel::dataChanged, this, &TableView::shareLater);
}

void TableView::shareLater()
{
    if (m_sharing)
        return;
    m_sharing = true;
    QMetaObject::invokeMethod(this, [this] {
        m_sharing = false;
        if (model() && !m_firstResize) {
            ColumnSharing::share(this, m_widths);
            emit valuesChanged();
        }
    }, Qt::QueuedConnection);
}

void TableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    const auto *list = qobject_cast<const TableModel *>(model());
    if (!list || list->failure().isEmpty())
        return;
    QPainter painter(viewport());
    const int margin = fontMetrics().height();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, list->failure());
}

void TableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (!model())
        return;
    if (m_firstResize)
        fitColumns();
    else
        ColumnSharing::share(this, m_widths);
}

QModelIndex TableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const bool toEnd = action == MoveEnd && modifiers.testFlag(Qt::ControlModifier);
    const bool toStart = action == MoveHome && modifiers.testFlag(Qt::ControlModifier);
    auto *table = qobject_cast<TableModel *>(model());
    std::optional<TableModel::Beside> beside;
    if (table)
        beside.emplace(table);
    if (table && (action == MoveUp || action == MovePageUp) && currentIndex().isValid()) {
        const int page = action == MoveUp ? 1 : qMax(1, viewport()->height() / qMax(1, rowHeight(0)));
        if (currentIndex().row() < page)
            readEarlier();
    }
    if (!model() || (!toEnd && !toStart))
        return QTableView::moveCursor(action, modifiers);
    if (table && toEnd && !table->readEnd())
        return currentIndex();
    if (table && toStart)
        table->readStart();
    const int rows = model()->rowCount(rootIndex());
    const int column = currentIndex().isValid() ? currentIndex().column()
                                                : horizontalHeader()->logicalIndexAt(0);
    if (rows == 0 || column < 0)
        return QModelIndex();
    return model()->index(toEnd ? rows - 1 : 0, column, rootIndex());
}

void TableView::verticalScrollbarValueChanged(int value)
{
    auto *table = qobject_cast<TableModel *>(model());
    std::optional<TableModel::Beside> beside;
    if (table)
        beside.emplace(table);
    QTableView::verticalScrollbarValueChanged(value);
}

void TableView::readEarlier()
{
    auto *table = qobject_cast<TableModel *>(model());
    if (!table || !table->canFetchEarlier() || m_readingEarlier)
        return;
    const TableModel::Beside beside(table);
    const QScopedValueRollback<bool> reading(m_readingEarlier, true);
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const int column = current.isValid() ? current.column() : 0;
    const int offset = verticalScrollBar()->value();
    const int added = table->fetchEarlier();
    // The rows read anew are laid out before the view is put back.
    executeDelayedItemsLayout();
    updateGeometries();
    if (row >= 0) {
        // The same row, now further down, is current again without being
        // chosen anew.
        const QSignalBlocker blocker(selectionModel());
        selectionModel()->setCurrentIndex(model()->index(row + added, column),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    const int step = verticalScrollMode() == ScrollPerPixel ? rowHeight(0) : 1;
    verticalScrollBar()->setValue(offset + added * step);
    viewport()->update();
}
