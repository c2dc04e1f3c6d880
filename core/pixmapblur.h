#pragma once
// A picture blurred once into a picture of its own. A live blur effect on a
// widget is drawn again over whatever lies above it each time part of it
// repaints, leaving blurred patches where a child changed.
#include <QPixmap>

class PixmapBlur {
public:
    // p_picture blurred with p_radius over black, at the same size.
    static QPixmap blurred(const QPixmap &p_picture, qreal p_radius);
};
