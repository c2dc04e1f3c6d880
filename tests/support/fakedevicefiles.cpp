/*
 * Makes pictures in memory for tests and serves them as covers. A request's path is hashed into a
 * background colour, so the same path gives the same cover without any file on disk.
 */
#include "fakedevicefiles.h"

#include "fakepng.h"

#include <QImage>
#include <QPainter>

QByteArray pictureBytes(QSize p_size, QColor p_colour, const char *p_format)
{
    QImage image(p_size, QImage::Format_ARGB32);
    image.fill(p_colour);
    return FakePng::encoded(image, p_format);
}

QByteArray fakeCoverPicture(const QString &p_path)
{
    QImage image(300, 300, QImage::Format_RGB32);
    const uint hash = qHash(p_path);
    // The hash is reduced to a hue from 0 to 359 with fixed saturation and brightness; a hash of
    // 725 gives hue 5. Different paths can share a hue.
    image.fill(QColor::fromHsv(hash % 360, 120, 170));
    QPainter painter(&image);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(150, 150), 90, 90);
    painter.setBrush(QColor(33, 33, 33));
    painter.drawEllipse(QPoint(150, 150), 16, 16);
    // Painting must be finished before the image is encoded.
    painter.end();
    return FakePng::encoded(image, "JPG");
}

void installCoverFiles(FakeHttpServer &p_server)
{
    p_server.setFallback([](const FakeHttpServer::Request &p_request) {
        return FakeHttpServer::Reply::bytes(fakeCoverPicture(p_request.path), "image/jpeg");
    });
}
