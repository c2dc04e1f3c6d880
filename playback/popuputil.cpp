#include "playback/popuputil.h"

#include "core/global.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace PopupUtil {

namespace {
const int kCoverSize = 60;
const int kCoverRadius = 2;
} // namespace

QRect windowArea(const QPoint &p_cursor)
{
    const QRect window(global.windowGeometry.x, global.windowGeometry.y, global.windowGeometry.width,
                       global.windowGeometry.height);
    if (!window.isEmpty())
        return window;
    const QScreen *screen = QGuiApplication::screenAt(p_cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint atCursor(const QPoint &p_cursor, const QSize &p_size, const QRect &p_area, int p_margin)
{
    const int right = p_area.x() + p_area.width() - p_margin;
    const int bottom = p_area.y() + p_area.height() - p_margin;
    int x = p_cursor.x();
    int y = p_cursor.y();
    if (right - x < p_size.width())
        x -= p_size.width();
    if (bottom - y < p_size.height())
        y = bottom - p_size.height();
    // A popup larger than the window still shows its top-left part.
    return QPoint(qMax(x, p_area.x()), qMax(y, p_area.y()));
}

QPixmap coverPixmap(const QByteArray &p_bytes)
{
    QImage image;
    if (!image.loadFromData(p_bytes))
        return QPixmap();
    const QPixmap scaled =
        QPixmap::fromImage(image).scaled(kCoverSize, kCoverSize, Qt::KeepAspectRatio, Qt::FastTransformation);

    QPixmap canvas(kCoverSize, kCoverSize);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Qt 5.15 folds high-quality antialiasing into Antialiasing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath clip;
    clip.addRoundedRect(0, 0, kCoverSize, kCoverSize, kCoverRadius, kCoverRadius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    painter.drawPixmap(0, (kCoverSize - scaled.height()) / 2, scaled);
    painter.end();
    return canvas;
}

} // namespace PopupUtil
