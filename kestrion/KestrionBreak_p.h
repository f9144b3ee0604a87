#pragma once

#include "KestrionBlockInterface_p.h"

namespace Kestrion {

// A page break: fills what is left of the page, so the next block starts a new one.
class KESTRION_AUTOTEST_EXPORT Break : public BlockInterface
{
public:
    QList<QSize> split(int const &spaceLeft) override;
    QSize size() const override;
    void setSize(QSize const &available) override;
    void paint(QPainter *painter, int const &part) override;

private:
    int m_width = -1;
    int m_height = -1;
};

} // namespace Kestrion
