#include "KestrionImage_p.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

namespace Kestrion {

Image::Image() = default;

Image::~Image()
{
    delete m_picture;
}

void Image::setSource(QString const &path)
{
    delete m_picture;
    m_picture = nullptr;
    // Only a regular file or a resource: never a device or a pipe that
    // would be read without end.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        m_picture = new QPixmap(path);
}

void Image::setWidth(int const &width)
{
    m_width = width;
}

void Image::setHeight(int const &height)
{
    m_height = height;
}

void Image::setScale(float const &scale)
{
    m_scale = scale;
}

QSize Image::size() const
{
    if (!m_picture || m_picture->isNull())
        return QSize(0, 0);
    const int width = m_width == -1 ? m_picture->width() : m_width;
    const int height = m_height == -1 ? m_picture->height() : m_height;
    return QSize(qMax(0, int(m_scale * width)), qMax(0, int(m_scale * height)));
}

QList<QSize> Image::split(int const &)
{
    return {size()};
}

void Image::setSize(QSize const &)
{
}

void Image::paint(QPainter *painter, int const &)
{
    if (!m_picture || m_picture->isNull())
        return;
    painter->drawPixmap(QRect(QPoint(0, 0), size()), *m_picture);
}

int Image::keepsHeightFrom() const
{
    // As high at any width.
    return 0;
}

} // namespace Kestrion
