#include "KestrionBlockCell_p.h"

#include "KestrionBlockInterface_p.h"
#include "KestrionCellPart_p.h"
#include "KestrionText_p.h"

#include <QPainter>

#include <algorithm>
#include <climits>

namespace Kestrion {

namespace {
// The width a cell's blocks get when the table asks for their natural size.
constexpr int unboundedWidth = 99999;
}

BlockCell::BlockCell() = default;

BlockCell::~BlockCell()
{
    qDeleteAll(m_blocks);
}

void BlockCell::setRowSpan(int const &span)
{
    m_rowSpan = span;
}

void BlockCell::setBorder(double const &border)
{
    m_border = border;
}

void BlockCell::setColumnSpan(int const &span)
{
    m_columnSpan = span;
}

void BlockCell::setRequestedWidth(int const &width)
{
    m_requestedWidth = width;
}

void BlockCell::setRequestedHeight(int const &height)
{
    m_requestedHeight = height;
}

void BlockCell::setPadding(int const &padding)
{
    m_padding = padding;
}

void BlockCell::setBackgroundColor(QColor const &color)
{
    m_backgroundColor = color;
}

void BlockCell::setAlignment(Qt::Alignment const &alignment)
{
    m_alignment = alignment;
}

void BlockCell::setBlocks(QList<BlockInterface *> const &blocks)
{
    qDeleteAll(m_blocks);
    m_blocks = blocks;
}

QSize BlockCell::requestedSize() const
{
    return QSize(m_requestedWidth, m_requestedHeight);
}

QSize BlockCell::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (BlockInterface *block : m_blocks) {
        block->setSize(QSize(unboundedWidth, 0));
        const QSize size = block->size();
        width = qMax(width, size.width());
        height += size.height();
    }
    return QSize(width + 2 * m_padding, height + 2 * m_padding);
}

int BlockCell::rowSpan() const
{
    return m_rowSpan;
}

int BlockCell::columnSpan() const
{
    return m_columnSpan;
}

QRect BlockCell::setGeometry(QRect const &rect)
{
    m_geometry = rect;
    const QSize inner(rect.width() - 2 * m_padding, rect.height() - 2 * m_padding);
    int sum = 0;
    for (BlockInterface *block : m_blocks) {
        block->setSize(inner);
        sum += block->size().height();
    }
    // The requested height stays as the markup gave it, so that a table laid
    // out again (a preview, then the printer) gets the same rows.
    if (inner.height() < sum)
        m_geometry.setHeight(sum + 2 * m_padding);
    return m_geometry;
}

void BlockCell::paint(QPainter *painter)
{
    // A printer pays for every change of the painter's state, and a table
    // paints thousands of cells: a cell changes only the translation and,
    // where its background shows, the brush, and gives both back. A clear
    // background fills nothing, so a painter that fills nothing already
    // keeps its brush.
    const QTransform origin = painter->worldTransform();
    const QBrush previous = painter->brush();
    const bool fillsNothing = previous.style() == Qt::NoBrush
                              || (previous.style() == Qt::SolidPattern && previous.color().alpha() == 0);
    const QBrush background(m_backgroundColor, Qt::SolidPattern);
    const bool brushChanges = !(fillsNothing && m_backgroundColor.alpha() == 0) && !(previous == background);
    if (brushChanges)
        painter->setBrush(background);
    painter->translate(m_geometry.topLeft());
    if (m_border > 0)
        painter->drawRect(0, 0, m_geometry.width(), m_geometry.height());

    const int innerWidth = m_geometry.width() - 2 * m_padding;
    const int innerHeight = m_geometry.height() - 2 * m_padding;
    const int blocksHeight = contentHeight();
    int offset = 0;
    if (m_alignment & Qt::AlignBottom)
        offset = innerHeight - blocksHeight;
    if (m_alignment & Qt::AlignVCenter)
        offset = innerHeight / 2 - blocksHeight / 2;

    painter->translate(m_padding, m_padding + offset);
    for (BlockInterface *block : m_blocks) {
        const QSize size = block->size();
        if (m_alignment & Qt::AlignHCenter) {
            const QTransform left = painter->worldTransform();
            painter->translate(innerWidth / 2 - size.width() / 2, 0);
            block->paint(painter, 0);
            painter->setWorldTransform(left);
        } else {
            block->paint(painter, 0);
        }
        painter->translate(0, size.height());
    }
    if (brushChanges)
        painter->setBrush(previous);
    painter->setWorldTransform(origin);
}

int BlockCell::padding() const
{
    return m_padding;
}

int BlockCell::contentHeight() const
{
    int height = 0;
    for (BlockInterface *block : m_blocks)
        height += block->size().height();
    return height;
}

QList<int> BlockCell::contentCuts() const
{
    // Between any two blocks, and wherever a block may be cut itself.
    const int total = contentHeight();
    QList<int> cuts;
    const auto add = [&cuts, total](int cut) {
        if (cut > (cuts.isEmpty() ? 0 : cuts.last()) && cut < total)
            cuts.append(cut);
    };
    int top = 0;
    for (BlockInterface *block : m_blocks) {
        add(top);
        const int height = block->size().height();
        for (int cut : block->cuts()) {
            if (cut < height)
                add(top + cut);
        }
        top += height;
    }
    return cuts;
}

void BlockCell::paintPart(QPainter *painter, CellPart const &part)
{
    // Rows divided over pages are few: the painter's state is simply saved.
    painter->save();
    painter->setBrush(QBrush(m_backgroundColor, Qt::SolidPattern));
    if (m_border > 0)
        painter->drawRect(part.frame);
    if (part.height <= 0 || part.scale <= 0) {
        painter->restore();
        return;
    }
    // The content from the top of each part, as the lines of the row's other
    // cells are: the vertical alignment is for a row on one page.
    painter->translate(part.frame.left() + m_padding, part.frame.top() + m_padding);
    if (part.scale != 1)
        painter->scale(part.scale, part.scale);
    const int innerWidth = int((part.frame.width() - 2 * m_padding) / part.scale);
    const int bottom = part.top + part.height;
    int top = 0;
    for (BlockInterface *block : qAsConst(m_blocks)) {
        const QSize size = block->size();
        const int from = qMax(part.top, top);
        const int to = qMin(bottom, top + size.height());
        if (to > from) {
            const QTransform origin = painter->worldTransform();
            const int left = m_alignment & Qt::AlignHCenter ? innerWidth / 2 - size.width() / 2 : 0;
            painter->translate(left, from - part.top);
            block->paintRange(painter, from - top, to - from);
            painter->setWorldTransform(origin);
        }
        top += size.height();
        if (top >= bottom)
            break;
    }
    painter->restore();
}

int BlockCell::keepsHeightFrom() const
{
    // Every block keeps its height from some width on: the cell from the
    // widest of them, with its padding.
    qint64 from = 0;
    for (BlockInterface *block : m_blocks)
        from = qMax<qint64>(from, block->keepsHeightFrom());
    from += 2 * qint64(m_padding);
    return from >= INT_MAX ? INT_MAX : int(from);
}

int BlockCell::leastWidth() const
{
    int least = 0;
    for (BlockInterface *block : m_blocks)
        least = qMax(least, block->leastWidth());
    return least > 0 ? least + 2 * m_padding : 0;
}

void BlockCell::saveMeasures(QVector<int> &measures) const
{
    // The natural widths of the texts: the only thing the blocks of such a
    // cell learn from being measured unbounded.
    for (BlockInterface *block : m_blocks) {
        if (auto *text = dynamic_cast<Text *>(block))
            measures.append(text->naturalWidth());
    }
}

int BlockCell::restoreMeasures(int const *measures, int count)
{
    int taken = 0;
    for (BlockInterface *block : qAsConst(m_blocks)) {
        auto *text = dynamic_cast<Text *>(block);
        if (text && taken < count)
            text->setNaturalWidth(measures[taken++]);
    }
    return taken;
}

void BlockCell::dropShaped()
{
    for (BlockInterface *block : qAsConst(m_blocks))
        block->dropShaped();
}

bool BlockCell::isComplete() const
{
    return std::all_of(m_blocks.cbegin(), m_blocks.cend(), [](BlockInterface *block) { return block->isComplete(); });
}

} // namespace Kestrion
