#include "ListHeader.h"

#include <QStyle>
#include <QStyleOptionHeader>

ListHeader::ListHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // As the table view's own header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

int ListHeader::captionRoom(int logicalIndex) const
{
    int room = sectionSize(logicalIndex) - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this)
                + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return room;
}

void ListHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const int room = captionRoom(logicalIndex);
    if (room <= 0 || option->fontMetrics.horizontalAdvance(option->text) <= room)
        return;
    option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, room);
    option->textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}
