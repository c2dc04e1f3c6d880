#include "widget/hovericonbutton.h"

#include "widget/resourcepixmap.h"

#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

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

// Where an enter or move event of p_widget happened, in its coordinates.
QPoint eventPlace(QWidget *p_widget, QEvent *p_event)
{
    if (p_event->type() == QEvent::MouseMove)
        return static_cast<QMouseEvent *>(p_event)->pos();
    if (const auto *enter = dynamic_cast<QEnterEvent *>(p_event))
        return enter->pos();
    return p_widget->mapFromGlobal(QCursor::pos());
}

bool clickedAt(const QWidget *p_cover, const QPoint &p_pos, const QWidget *p_clickedBody)
{
    for (const HoverIconButton *button : p_cover->findChildren<HoverIconButton *>())
        if (button->isVisible() && button->iconRect().translated(button->mapTo(p_cover, QPoint())).contains(p_pos))
            return true;
    return p_clickedBody && p_clickedBody->isVisible()
        && QRect(p_clickedBody->mapTo(p_cover, QPoint()), p_clickedBody->size()).contains(p_pos);
}

} // namespace

void HoverIconButton::followPointer(QWidget *p_cover, QEvent *p_event, const QWidget *p_clickedBody)
{
    // A move over a child that does not track stops there: every part of
    // the cover passes its moves on to it.
    if (p_event->type() == QEvent::Enter)
        for (QWidget *child : p_cover->findChildren<QWidget *>())
            child->setMouseTracking(true);
    const bool flagHand = p_event->type() != QEvent::Leave
        && clickedAt(p_cover, eventPlace(p_cover, p_event), p_clickedBody);
    if (!flagHand)
        p_cover->unsetCursor();
    else if (!p_cover->testAttribute(Qt::WA_SetCursor) || p_cover->cursor().shape() != Qt::PointingHandCursor)
        p_cover->setCursor(Qt::PointingHandCursor);
}

HoverIconButton::HoverIconButton(const QString &p_icon, const QString &p_iconPressed, QWidget *parent)
    : QPushButton(parent)
{
    // Shown only under the mouse: the Tab key would find it only while the
    // pointer rests on the cover, as a stop it could not mark.
    setFocusPolicy(Qt::NoFocus);
    setPictures(p_icon, p_iconPressed);
}

void HoverIconButton::setPictures(const QString &p_icon, const QString &p_iconPressed)
{
    iconFile = p_icon;
    icon = ResourcePixmap::get(p_icon);
    iconPressed = ResourcePixmap::get(p_iconPressed);
    iconSquare = drawnSquareOf(icon);
    update();
}

void HoverIconButton::setHoverColor(const QColor &p_colour)
{
    hoverColour = p_colour;
    setMouseTracking(p_colour.isValid());
    update();
}

QPoint HoverIconButton::pictureOrigin(const QPixmap &p_picture) const
{
    return QPoint((width() - p_picture.width()) / 2, (height() - p_picture.height()) / 2);
}

QRect HoverIconButton::iconRect() const
{
    return iconSquare.translated(pictureOrigin(icon));
}

QRect HoverIconButton::iconPart(const QPixmap &p_picture) const
{
    return iconRect().translated(-pictureOrigin(p_picture));
}

bool HoverIconButton::hitButton(const QPoint &p_pos) const
{
    return iconRect().contains(p_pos);
}

void HoverIconButton::setHovered(bool p_flagHovered)
{
    if (flagHovered == p_flagHovered)
        return;
    flagHovered = p_flagHovered;
    update();
}

void HoverIconButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    setHovered(hoverColour.isValid() && hitButton(event->pos()));
}

void HoverIconButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    setHovered(false);
}

void HoverIconButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect target = iconRect();
    QPainterPath disc;
    disc.addEllipse(QRectF(target));
    if (isDown()) {
        // The pressed picture's disc, as large as the icon's square; the
        // icon is drawn whole over it, where the disc would cut its ends.
        painter.save();
        painter.setClipPath(disc);
        painter.drawPixmap(target, iconPressed, iconPart(iconPressed));
        painter.restore();
    }
    if (flagHovered)
        painter.fillPath(disc, hoverColour);
    painter.drawPixmap(target, icon, iconSquare);
}
