/*
 * Works out where test clicks land on a picture and which icon each should reach. Rendering a
 * widget gives its painted rectangle, points() derives the named places from such rectangles, and
 * iconAt() looks a place up against the same click squares. pointNames() and points() spell the
 * names separately, so they must change together.
 */
#include "hovericonclicks.h"

#include <QWidget>

namespace HoverIconClicks {

namespace {

// The square that takes an icon's clicks: as high as it is wide, centred
// on what it paints.
QRect clickSquare(const QRect &p_painted)
{
    // An icon painting 10 by 20 pixels gets a 20 by 20 square, about 5 more on each side.
    const int side = qMax(p_painted.width(), p_painted.height());
    QRect square(0, 0, side, side);
    square.moveCenter(p_painted.center());
    return square;
}

} // namespace

QImage paintedImage(QWidget *p_widget)
{
    QImage image(p_widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels.
    image.fill(Qt::transparent);
    // Empty flags leave out the window background and the child widgets, which render() draws by
    // default.
    p_widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QRect paintedRect(QWidget *p_widget)
{
    const QImage image = paintedImage(p_widget).convertToFormat(QImage::Format_ARGB32);
    // Starts null and grows by each visible pixel; a widget that paints nothing gives a null
    // rectangle.
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                painted |= QRect(x, y, 1, 1);
    return painted;
}

Icon paintedIcon(const QString &p_name, QWidget *p_widget, QWidget *p_in)
{
    // mapTo() needs p_in to be a parent of p_widget, direct or further up.
    return {p_name, paintedRect(p_widget).translated(p_widget->mapTo(p_in, QPoint()))};
}

QStringList pointNames(const QStringList &p_icons)
{
    QStringList names{"picture centre", "picture corner"};
    for (int i = 0; i + 1 < p_icons.size(); ++i)
        names << QString("between %1 and %2").arg(p_icons.at(i), p_icons.at(i + 1));
    for (const QString &icon : p_icons)
        for (const char *format : {"%1 centre", "%1 left edge", "%1 right edge", "left of %1", "right of %1", "below %1"})
            names << QString(format).arg(icon);
    return names;
}

QHash<QString, QPoint> points(const QRect &p_picture, const QList<Icon> &p_icons)
{
    QHash<QString, QPoint> at{{"picture centre", p_picture.center()},
                              {"picture corner", p_picture.bottomLeft() + QPoint(10, -10)}};
    for (int i = 0; i + 1 < p_icons.size(); ++i) {
        const QRect left = p_icons.at(i).second;
        const QRect right = p_icons.at(i + 1).second;
        // Halfway between the facing edges: 19 and 30 give 24.
        at.insert(QString("between %1 and %2").arg(p_icons.at(i).first, p_icons.at(i + 1).first),
                  QPoint((clickSquare(left).right() + clickSquare(right).left()) / 2, left.center().y()));
    }
    for (const Icon &icon : p_icons) {
        const QRect painted = icon.second;
        const int y = painted.center().y();
        at.insert(icon.first + " centre", painted.center());
        at.insert(icon.first + " left edge", QPoint(painted.left() + 1, y));
        at.insert(icon.first + " right edge", QPoint(painted.right() - 1, y));
        // Three pixels outside the click square, not the painted shape.
        at.insert("left of " + icon.first, QPoint(clickSquare(painted).left() - 3, y));
        at.insert("right of " + icon.first, QPoint(clickSquare(painted).right() + 3, y));
        at.insert("below " + icon.first, QPoint(painted.center().x(), clickSquare(painted).bottom() + 3));
    }
    return at;
}

QString iconAt(const QString &p_where, const QRect &p_picture, const QList<Icon> &p_icons)
{
    // An unknown name gives the point (0, 0).
    const QPoint at = points(p_picture, p_icons).value(p_where);
    for (const Icon &icon : p_icons)
        if (clickSquare(icon.second).contains(at))
            return icon.first;
    return QString();
}

} // namespace HoverIconClicks
