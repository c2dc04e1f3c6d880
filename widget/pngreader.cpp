/*
 * Reads a whole PNG into memory and lets libpng's simplified API decode it straight into the
 * pixels of a QImage. The header is read first, since its size and alpha flag decide what image is
 * allocated.
 */
#include "widget/pngreader.h"

#include <QFile>
#include <QtGlobal>

#include <png.h>

namespace PngReader {

QImage read(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    png_image image{};
    // libpng refuses a png_image whose version is not set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.constData(), size_t(bytes.size())))
        return QImage();
    // Read before format is overwritten below with the wanted output layout.
    const bool flagAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // The byte order of QImage's 32-bit pixels, opaque ones with alpha 255.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    image.format = PNG_FORMAT_BGRA;
#else
    image.format = PNG_FORMAT_ARGB;
#endif
    QImage out(int(image.width), int(image.height), flagAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull()) {
        // Frees what begin_read allocated, as finish_read is never reached here.
        png_image_free(&image);
        return QImage();
    }
    if (!png_image_finish_read(&image, nullptr, out.bits(), out.bytesPerLine(), nullptr)) {
        png_image_free(&image);
        return QImage();
    }
    return out;
}

} // namespace PngReader
