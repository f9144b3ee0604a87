/*
 * Stacks a list of blocks into one transparent pixmap and stamps that pixmap, shrunk and turned,
 * into every cell of a grid. setBlocks() and setSize() pass the size on to the blocks and then
 * call render(), which rebuilds the pixmap; paint() only draws what render() left behind. Opacity
 * is baked in by render(), whereas rows, columns and rotation are read at each paint().
 */
#include "KestrionWatermark_p.h"

#include "KestrionBlockInterface_p.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace Kestrion {

namespace {
// A watermark is a word or a small picture; a bigger one is cut off here
// rather than held as hundreds of megabytes.
constexpr int maxPictureSide = 4096;
}

Watermark::Watermark() = default;

// The watermark owns its blocks as well as the picture.
Watermark::~Watermark()
{
    qDeleteAll(m_blocks);
    delete m_picture;
}

// At least 1, because paint() divides the height by it; the same holds for the columns.
void Watermark::setRows(int const &rows)
{
    m_rows = qMax(1, rows);
}

void Watermark::setCols(int const &cols)
{
    m_cols = qMax(1, cols);
}

void Watermark::setRotation(int const &rotation)
{
    m_rotation = rotation;
}

// Seen only after the next render(), so it has to be set before the blocks or the size; setSize()
// with an unchanged size does not render again.
void Watermark::setOpacity(float const &opacity)
{
    m_opacity = opacity;
}

int Watermark::type() const
{
    return WatermarkType;
}

void Watermark::setSize(QSize const &size)
{
    // The same blocks at the same size render the same picture.
    if (m_rendered && size == m_size)
        return;
    m_size = size;
    for (BlockInterface *block : qAsConst(m_blocks))
        block->setSize(m_size);
    render();
}

// The width is the one set, but the height is the sum of the blocks' heights, not the height
// passed to setSize().
QSize Watermark::size() const
{
    int height = 0;
    for (BlockInterface *block : m_blocks)
        height += block->size().height();
    return QSize(m_size.width(), height);
}

int Watermark::pageCount() const
{
    return 1;
}

// Takes ownership of the new blocks and deletes the old ones first, so the two lists must not
// share a block.
void Watermark::setBlocks(QList<BlockInterface *> const &blocks)
{
    qDeleteAll(m_blocks);
    m_blocks = blocks;
    for (BlockInterface *block : qAsConst(m_blocks))
        block->setSize(m_size);
    render();
}

void Watermark::dropShaped()
{
    for (BlockInterface *block : qAsConst(m_blocks))
        block->dropShaped();
}

bool Watermark::isComplete() const
{
    return m_complete
           && std::all_of(m_blocks.cbegin(), m_blocks.cend(), [](BlockInterface *block) { return block->isComplete(); });
}

void Watermark::render()
{
    delete m_picture;
    m_picture = nullptr;
    // Set ahead of the early returns, so that an empty result counts as rendered too and setSize()
    // can skip it.
    m_rendered = true;
    m_complete = true;
    if (m_blocks.isEmpty())
        return;
    int width = 0;
    int height = 0;
    for (BlockInterface *block : qAsConst(m_blocks)) {
        const QSize size = block->size();
        width = qMax(width, size.width());
        height += size.height();
    }
    if (width <= 0 || height <= 0)
        return;

    // Blocks 5000 wide and 300 high together give a pixmap of 4096 by 300, and isComplete() then
    // returns false.
    m_complete = width <= maxPictureSide && height <= maxPictureSide;
    m_picture = new QPixmap(qMin(width, maxPictureSide), qMin(height, maxPictureSide));
    m_picture->fill(Qt::transparent);
    QPainter painter(m_picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(m_opacity);
    for (BlockInterface *block : qAsConst(m_blocks)) {
        block->paint(&painter, 0);
        // Each block paints from its own origin, so the origin moves down by the height just used.
        painter.translate(0, block->size().height());
    }
}

void Watermark::paint(QPainter *painter, int const &)
{
    if (!m_picture)
        return;
    // Whole-number division: a width of 800 in 3 columns gives cells of 266 and leaves 2 units
    // free at the right.
    const int cellWidth = m_size.width() / m_cols;
    const int cellHeight = m_size.height() / m_rows;
    const QSizeF fit = fitSize(cellWidth, cellHeight, m_rotation);
    painter->save();
    for (int c = 0; c < m_cols; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            painter->save();
            painter->translate(c * cellWidth, r * cellHeight);
            drawCell(painter, cellWidth, cellHeight, fit, m_rotation);
            painter->restore();
        }
    }
    painter->restore();
}

void Watermark::drawCell(QPainter *painter, int cellWidth, int cellHeight, QSizeF const &fit, int rotation) const
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The order matters: the origin goes to the cell's middle, is turned there, and only then
    // moves back by half the picture, which so turns about its own centre.
    painter->translate(cellWidth / 2, cellHeight / 2);
    if (rotation != 0)
        painter->rotate(rotation);
    painter->translate(-fit.width() / 2, -fit.height() / 2);
    painter->drawPixmap(QRect(0, 0, int(fit.width()), int(fit.height())), *m_picture);
    painter->restore();
}

QSizeF Watermark::fitSize(int cellWidth, int cellHeight, int rotation) const
{
    // A cell one unit wide or high would leave a limit of 0 below, and with it a division of 0 by
    // 0.
    if (!m_picture || cellWidth <= 1 || cellHeight <= 1)
        return QSizeF(0, 0);
    // Single precision and pi as 3.14 throughout, as the watermarks have
    // always been measured.
    float w = m_picture->width();
    float h = m_picture->height();
    const float cw = cellWidth - 1;
    const float ch = cellHeight - 1;
    // Shrinks to the cell less one unit, keeping the proportions; a smaller picture is not
    // enlarged. A picture of 200 by 100 in a cell of 101 by 101 becomes 100 by 50.
    if (w > cw) {
        const float factor = cw / w;
        w *= factor;
        h *= factor;
    }
    if (h > ch) {
        const float factor = ch / h;
        w *= factor;
        h *= factor;
    }
    const float theta = float(std::atan(h / w) * 180 / 3.14);
    const float radius = std::sqrt(w * w + h * h) / 2;
    // The corners lie on a circle around the centre, at the rotation plus and minus the diagonal's
    // angle. Two are enough, as the other two mirror them through the centre. The factor is 3.14 /
    // 180.
    const float a1 = float((rotation + theta) * 0.017444444444444446);
    const float a2 = float((rotation - theta) * 0.017444444444444446);
    const int x1 = int(cw / 2 + radius * std::cos(a1));
    const int y1 = int(ch / 2 + radius * std::sin(a1));
    const int x2 = int(cw / 2 + radius * std::cos(a2));
    const int y2 = int(ch / 2 + radius * std::sin(a2));

    const auto overshoot = [](int first, int second, float limit) {
        if (first >= 0 && second >= 0 && first <= limit && second <= limit)
            return 0.0f;
        const int low = qMin(first, second);
        const int high = qMax(first, second);
        const float below = low < 0 ? float(-low) : 0.0f;
        const float above = high - limit > 0 ? float(int(high - limit)) : 0.0f;
        return qMax(below, above);
    };
    const float overX = overshoot(x1, x2, cw);
    const float overY = overshoot(y1, y2, ch);
    // The overshoot counts twice because the picture is centred and sticks out equally on both
    // sides. The 100 by 50 picture turned by 45 degrees has corners at 103 and 67 on both axes, 3
    // over the limit of 100, so it is scaled by 100 / 106 twice, to about 89 by 44.5.
    if (overX > 0) {
        const float factor = cw / (cw + 2 * overX);
        w *= factor;
        h *= factor;
    }
    if (overY > 0) {
        const float factor = ch / (ch + 2 * overY);
        w *= factor;
        h *= factor;
    }
    return QSizeF(w, h);
}

} // namespace Kestrion
