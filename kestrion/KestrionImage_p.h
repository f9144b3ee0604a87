#pragma once

#include "KestrionBlockInterface_p.h"

#include <QString>

class QPixmap;

namespace Kestrion {

// A picture file or Qt resource, drawn scaled; never divided over pages.
class KESTRION_AUTOTEST_EXPORT Image : public BlockInterface
{
public:
    Image();
    ~Image() override;

    /// Loads the picture from a file path or a ":"-resource path; a missing file leaves no picture.
    void setSource(QString const &path);
    /// Sets the width before scaling; -1 takes the picture's own width.
    void setWidth(int const &width);
    /// Sets the height before scaling; -1 takes the picture's own height.
    void setHeight(int const &height);
    /// Sets the factor applied to both dimensions.
    void setScale(float const &scale);

    QList<QSize> split(int const &spaceLeft) override;
    QSize size() const override;
    void setSize(QSize const &available) override;
    void paint(QPainter *painter, int const &part) override;
    int keepsHeightFrom() const override;

private:
    QPixmap *m_picture = nullptr;
    float m_scale = 1.0f;
    int m_width = -1;
    int m_height = -1;
};

} // namespace Kestrion
