/*
 * Lays items out left to right and wraps them into further rows when the width runs out.
 * heightForWidth() and setGeometry() share arrange(), the first measuring and the second also
 * placing, so the height asked for matches the rows drawn. The layout owns its items, and a change
 * to the list invalidates it so that sizes are worked out again.
 */
#include "FlowLayout.h"

#include <QSpacerItem>
#include <QStyle>
#include <QWidget>

namespace {

bool isStretch(QLayoutItem *item)
{
    // Tells an expanding spacer from a fixed one; arrange() passes over the latter because a
    // spacer item reports itself empty.
    return item->spacerItem() && item->expandingDirections().testFlag(Qt::Horizontal);
}

} // namespace

FlowLayout::FlowLayout(QWidget *parent)
    : QLayout(parent)
{
}

FlowLayout::~FlowLayout()
{
    // Deletes the layout items; the widgets they wrap belong to their parent widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addStretch()
{
    addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // value() gives null outside the range, which is how QLayout's callers find the end of the
    // items.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The zero height does no harm: arrange() takes just the width and the origin from the
    // rectangle.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    bool first = true;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width() + (first ? 0 : gap());
        height = qMax(height, hint.height());
        first = false;
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::gap() const
{
    if (spacing() >= 0)
        return spacing();
    const QWidget *owner = parentWidget();
    const int styled = owner ? owner->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, owner)
                             : -1;
    // With no spacing set, no parent widget or a negative answer from the style, the gap falls
    // back to 6 pixels. It serves between rows as well as between items.
    return styled >= 0 ? styled : 6;
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int available = qMax(0, area.width());

    // The rows: which items, how wide each is, and how tall the row is.
    struct Row
    {
        QList<QLayoutItem *> items;
        QList<int> widths;
        int used = 0;
        int height = 0;
        int stretches = 0;
    };
    QList<Row> rows(1);
    for (QLayoutItem *item : m_items) {
        const bool stretch = isStretch(item);
        if (item->isEmpty() && !stretch)
            continue;
        // Preferred width, cut to the row but not below the item's minimum, so an item with a
        // wider minimum sticks out of its row.
        const int width = qMax(qMin(item->sizeHint().width(), available), item->minimumSize().width());
        Row *row = &rows.last();
        const int needed = row->items.isEmpty() ? width : row->used + gap() + width;
        // With 100 available and a gap of 6, widths 40 and 40 use 86; a third of 30 would need 122
        // and starts a new row. A row's first item stays however wide it is, and a stretch does
        // not wrap, so it cannot push itself down.
        if (needed > available && !row->items.isEmpty() && !stretch) {
            rows.append(Row());
            row = &rows.last();
        }
        row->used += (row->items.isEmpty() ? 0 : gap()) + width;
        row->items.append(item);
        row->widths.append(width);
        row->height = qMax(row->height, stretch ? 0 : item->sizeHint().height());
        if (stretch)
            ++row->stretches;
    }

    int y = area.y();
    bool firstRow = true;
    for (const Row &row : std::as_const(rows)) {
        // A row holding nothing but stretches has no height and takes no gap either.
        if (row.items.isEmpty() || row.height == 0)
            continue;
        if (!firstRow)
            y += gap();
        firstRow = false;
        if (apply) {
            // Widths 20, stretch, 30 with gaps of 6 use 62 of 100; the stretch gets the other 38,
            // and the last item runs from 70 to 100. Several stretches share by whole division, so
            // a few pixels may stay free on the right.
            const int extra = qMax(0, available - row.used);
            int x = area.x();
            for (int i = 0; i < row.items.size(); ++i) {
                QLayoutItem *item = row.items.at(i);
                int width = row.widths.at(i);
                if (row.stretches > 0 && isStretch(item))
                    width += extra / row.stretches;
                const int height = qMin(row.height, item->maximumSize().height());
                // An item that may not grow to the row's height is centred in it.
                item->setGeometry(QRect(x, y + (row.height - height) / 2, width, height));
                x += width + gap();
            }
        }
        y += row.height;
    }
    const QMargins margins = contentsMargins();
    return y - area.y() + margins.top() + margins.bottom();
}
