#pragma once

#include "KestrionBlockInterface_p.h"

#include <QColor>

namespace Kestrion {

// A diagnostic block: a filled box of a given height that divides over pages
// and paints the index of each of its pieces.
class KESTRION_AUTOTEST_EXPORT Test : public BlockInterface
{
public:
    Test();

    /// Sets the fill colour of the box.
    void setColor(QColor const &color);
    /// Sets the height of the whole box.
    void setHeight(int const &height);

    /// Returns the fill colour of the box.
    QColor color() const { return m_color; }

    QList<QSize> split(int const &spaceLeft) override;
    QSize size() const override;
    void setSize(QSize const &available) override;
    void paint(QPainter *painter, int const &part) override;
    int keepsHeightFrom() const override;

private:
    int m_availableWidth = -1;
    int m_availableHeight = -1;
    QColor m_color;
    QList<QSize> m_parts;
    int m_height = 190;
};

} // namespace Kestrion
