#pragma once

#include "KestrionBlockInterface_p.h"

namespace Kestrion {

// A square check box, crossed when checked, drawn with the painter's pen and brush.
class KESTRION_AUTOTEST_EXPORT Check : public BlockInterface
{
public:
    /// Sets the edge length of the square.
    void setBoxSize(int const &side);
    /// Sets whether the box shows its cross.
    void setChecked(bool const &checked);

    /// Returns whether the box shows its cross.
    bool isChecked() const { return m_checked; }

    QList<QSize> split(int const &spaceLeft) override;
    QSize size() const override;
    void setSize(QSize const &available) override;
    void paint(QPainter *painter, int const &part) override;
    int keepsHeightFrom() const override;

private:
    int m_side = 100;
    bool m_checked = true;
};

} // namespace Kestrion
