/*
 * Turns images into file bytes in memory; filled() paints a plain image and hands it to encoded()
 * with the default format.
 */
#include "fakepng.h"

#include <QBuffer>

namespace FakePng {

QByteArray encoded(const QImage &p_image, const char *p_format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    p_image.save(&buffer, p_format);
    return bytes;
}

QByteArray filled(QSize p_size, const QColor &p_colour)
{
    QImage image(p_size, QImage::Format_RGB32);
    image.fill(p_colour);
    return encoded(image);
}

} // namespace FakePng
