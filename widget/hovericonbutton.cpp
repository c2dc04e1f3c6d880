#include "widget/hovericonbutton.h"

#include "widget/resourcepixmap.h"

#include <QImage>
#include <QPainter>

namespace {

// The smallest square, centred on the picture's drawn (not transparent)
// pixels, that holds them all: a row of dots is clicked as high as it is
// wide. A picture with nothing drawn gives an empty square.
QRect drawnSquareOf(const QPixmap &p_picture)
{
    const QImage image = p_picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                drawn |= QRect(x, y, 1, 1);
    }
    if (drawn.isEmpty())
        return QRect();
    const int side = qMax(drawn.width(), drawn.height());
    QRect square(0, 0, side, side);
    square.moveCenter(drawn.center());
    return square;
}

} // namespace

HoverIconButton::HoverIconButton(const QString &p_icon, const QString &p_iconPressed, QWidget *parent)
    : QPushButton(parent)
    , icon(ResourcePixmap::get(p_icon))
    , iconPressed(ResourcePixmap::get(p_iconPressed))
    , iconSquare(drawnSquareOf(icon))
{
}

QPoint HoverIconButton::pictureOrigin(const QPixmap &p_picture) const
{
    return QPoint((width() - p_picture.width()) / 2, (height() - p_picture.height()) / 2);
}

QRect HoverIconButton::iconRect() const
{
    return iconSquare.translated(pictureOrigin(icon));
}

bool HoverIconButton::hitButton(const QPoint &p_pos) const
{
    return iconRect().contains(p_pos);
}

void HoverIconButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (isDown()) {
        // The pressed picture's disc marks the press around the icon.
        painter.drawPixmap(pictureOrigin(iconPressed), iconPressed);
        return;
    }
    const QRect target = iconRect();
    painter.drawPixmap(target, icon, iconSquare);
}
