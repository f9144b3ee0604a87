#include "TableView.h"

#include "TableModel.h"

#include <QHeaderView>

TableView::TableView(QWidget *parent)
    : QTableView(parent)
{
}

void TableView::setColumnWidths(const QList<int> &widths)
{
    m_widths = widths;
}

void TableView::resizeEvent(QResizeEvent *event)
{
    if (model()) {
        const int columns = model()->columnCount();
        if (m_firstResize) {
            resizeColumnsToContents();
            m_widths.clear();
            for (int i = 0; i < columns; ++i)
                m_widths.append(columnWidth(i));
            m_firstResize = false;
        }
        const int half = width() / 2;
        for (int i = 0; i < columns; ++i) {
            const int natural = m_widths.value(i, MinimumColumnWidth);
            setColumnWidth(i, qMax(qMin(natural, half), MinimumColumnWidth));
        }
    }
    QTableView::resizeEvent(event);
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
