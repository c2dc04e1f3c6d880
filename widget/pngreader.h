#pragma once
// Pictures decoded by libpng itself, with none of Qt's image plugins: the
// plugins' loader may not run beside the application object's start, so
// this serves a picture wanted before that, on a thread of its own.
#include <QImage>
#include <QString>

namespace PngReader {

// The PNG picture at p_path (a file or a resource), as RGB32 or, with an
// alpha channel, ARGB32; null where it cannot be read or is no PNG.
QImage read(const QString &p_path);

} // namespace PngReader
