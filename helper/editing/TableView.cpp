#include "TableView.h"

#include "ColumnSharing.h"
#include "ListHeader.h"
#include "TableModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

static_assert(TableView::MinimumColumnWidth == ColumnSharing::LeastTextWidth);

TableView::TableView(QWidget *parent)
    : QTableView(parent)
{
    // A long text shows its start and elides the rest on its one line.
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // So does the caption of a column narrower than it.
    setHorizontalHeader(new ListHeader(this));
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

int TableView::leastColumnsWidth() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (!model())
        return width;
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (!isColumnHidden(column))
            width += ColumnSharing::leastWidth(this, column, m_widths.value(column, columnWidth(column)));
    }
    return width;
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
    if (!model() || (!toEnd && !toStart))
        return QTableView::moveCursor(action, modifiers);
    if (auto *table = qobject_cast<TableModel *>(model()); table && toEnd)
        table->fetchAll();
    const int rows = model()->rowCount(rootIndex());
    const int column = currentIndex().isValid() ? currentIndex().column()
                                                : horizontalHeader()->logicalIndexAt(0);
    if (rows == 0 || column < 0)
        return QModelIndex();
    return model()->index(toEnd ? rows - 1 : 0, column, rootIndex());
}
