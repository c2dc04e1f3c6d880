#pragma once
// The pictures the fakes and tests serve, as the bytes of an image file.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace FakePng {

// p_image as the bytes of a p_format file ("PNG", "JPG").
QByteArray encoded(const QImage &p_image, const char *p_format = "PNG");
// A PNG of p_size in one opaque colour.
QByteArray filled(QSize p_size, const QColor &p_colour);

} // namespace FakePng
