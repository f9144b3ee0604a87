#pragma once

#include "KestrionFrameInterface_p.h"

#include <QSizeF>

class QPixmap;

namespace Kestrion {

// Blocks rendered once into a transparent picture, drawn rotated in a grid
// of cells over the whole page beneath everything else.
class KESTRION_AUTOTEST_EXPORT Watermark : public FrameInterface
{
public:
    Watermark();
    ~Watermark() override;

    /// Sets the number of grid rows; below 1 counts as 1.
    void setRows(int const &rows);
    /// Sets the number of grid columns; below 1 counts as 1.
    void setCols(int const &cols);
    /// Sets the turn of every copy, in degrees.
    void setRotation(int const &rotation);
    /// Sets the opacity of the picture, 0 to 1.
    void setOpacity(float const &opacity);

    /// Returns the size at which the picture is drawn so that its turned corners stay in the cell.
    QSizeF fitSize(int cellWidth, int cellHeight, int rotation) const;
    /// Returns the rendered picture, or null when there is none.
    QPixmap const *picture() const { return m_picture; }

    int type() const override;
    void dropShaped() override;
    void setSize(QSize const &size) override;
    QSize size() const override;
    int pageCount() const override;
    void paint(QPainter *painter, int const &page) override;
    void setBlocks(QList<BlockInterface *> const &blocks) override;
    /// Returns false when the picture was cut off at its greatest size.
    bool isComplete() const override;

private:
    void render();
    void drawCell(QPainter *painter, int cellWidth, int cellHeight, QSizeF const &fit, int rotation) const;

    QSize m_size{0, 0};
    QList<BlockInterface *> m_blocks;
    int m_rotation = 0;
    int m_cols = 1;
    int m_rows = 1;
    float m_opacity = 1.0f;
    QPixmap *m_picture = nullptr;
    bool m_rendered = false;
    bool m_complete = true;
};

} // namespace Kestrion
