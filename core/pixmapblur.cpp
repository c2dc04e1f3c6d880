/*
 * Draws the picture through a throwaway graphics scene with the blur effect set on its one item.
 */
#include "core/pixmapblur.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

QPixmap PixmapBlur::blurred(const QPixmap &p_picture, qreal p_radius)
{
    if (p_picture.isNull())
        return QPixmap();
    QGraphicsScene scene;
    // The scene owns the item and the item owns the effect, so leaving this function frees both.
    QGraphicsPixmapItem *item = scene.addPixmap(p_picture);
    auto *blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(p_radius);
    blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item->setGraphicsEffect(blur);
    QImage image(p_picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    const QRectF rect(QPointF(0, 0), QSizeF(p_picture.size()));
    scene.render(&painter, rect, rect);
    painter.end();
    return QPixmap::fromImage(image);
}
