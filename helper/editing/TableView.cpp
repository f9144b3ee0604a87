#include "TableView.h"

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
