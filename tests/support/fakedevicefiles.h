#pragma once
// The fake device's file server: every path answers a cover picture (a
// plain coloured square, different for every path).
#include "fakehttpserver.h"

#include <QColor>
#include <QSize>

// A picture of one colour, encoded as p_format.
QByteArray pictureBytes(QSize p_size, QColor p_colour, const char *p_format = "PNG");
// A JPEG cover drawn for the path.
QByteArray fakeCoverPicture(const QString &p_path);
// Makes every request to the server answer fakeCoverPicture of its path.
void installCoverFiles(FakeHttpServer &p_server);
