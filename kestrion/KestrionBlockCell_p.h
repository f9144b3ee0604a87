#pragma once

#include "KestrionTableCell_p.h"

#include <QColor>
#include <QList>

namespace Kestrion {

class BlockInterface;

// A table cell holding report blocks stacked from the top, with padding,
// frame, background and alignment.
class KESTRION_AUTOTEST_EXPORT BlockCell : public TableCell
{
public:
    BlockCell();
    ~BlockCell() override;

    /// Sets the number of grid rows the cell covers.
    void setRowSpan(int const &span);
    /// Sets the frame flag: frame and background are drawn only when greater than 0.
    void setBorder(double const &border);
    /// Sets the number of grid columns the cell covers.
    void setColumnSpan(int const &span);
    /// Sets the requested width in per cent of the table's width; -1 for none.
    void setRequestedWidth(int const &width);
    /// Sets the minimum height of the row the cell starts in; -1 for none.
    void setRequestedHeight(int const &height);
    /// Sets the space between the cell's edge and its blocks.
    void setPadding(int const &padding);
    /// Sets the fill of the cell's rectangle.
    void setBackgroundColor(QColor const &color);
    /// Sets the alignment; bottom, vertical centre and horizontal centre have an effect.
    void setAlignment(Qt::Alignment const &alignment);
    /// Hands the cell its blocks, which it then owns.
    void setBlocks(QList<BlockInterface *> const &blocks);

    /// Returns the cell's blocks.
    QList<BlockInterface *> blocks() const { return m_blocks; }
    /// Returns the frame flag.
    double border() const { return m_border; }
    /// Returns the fill of the cell's rectangle.
    QColor backgroundColor() const { return m_backgroundColor; }
    /// Returns the alignment flags.
    Qt::Alignment alignment() const { return m_alignment; }
    /// Returns the cell's rectangle from the last placement.
    QRect geometry() const { return m_geometry; }

    QSize requestedSize() const override;
    QSize sizeHint() const override;
    int rowSpan() const override;
    int columnSpan() const override;
    QRect setGeometry(QRect const &rect) override;
    void paint(QPainter *painter) override;
    int padding() const override;
    int contentHeight() const override;
    QList<int> contentCuts() const override;
    void paintPart(QPainter *painter, CellPart const &part) override;
    int keepsHeightFrom() const override;
    int leastWidth() const override;
    void saveMeasures(QVector<int> &measures) const override;
    int restoreMeasures(int const *measures, int count) override;
    bool isComplete() const override;
    void dropShaped() override;

private:
    QList<BlockInterface *> m_blocks;
    int m_requestedWidth = -1;
    int m_requestedHeight = -1;
    int m_padding = 5;
    double m_border = 1.0;
    Qt::Alignment m_alignment;
    QColor m_backgroundColor = Qt::transparent;
    int m_rowSpan = 1;
    int m_columnSpan = 1;
    QRect m_geometry;
};

} // namespace Kestrion
