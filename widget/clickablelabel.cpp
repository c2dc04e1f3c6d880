/*
 * Turns raw mouse events on a picture label into signals for hovering, leaving and a completed
 * click. A left press inside the label sets a flag, and a left release inside it emits the click
 * only while that flag is set.
 */
#include "widget/clickablelabel.h"

#include "widget/uiutil.h"

#include <QMouseEvent>
#include <QPointer>

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::setImageResource(const QString &p_path)
{
    const QPixmap pixmap = UiUtil::loadPixmap(p_path);
    setPixmap(pixmap);
    // Outside a layout this makes the clickable rect() exactly as large as the pixmap.
    resize(pixmap.size());
}

void ClickableLabel::enterEvent(QEvent *event)
{
    emit signal_mouseHovered();
    QLabel::enterEvent(event);
}

void ClickableLabel::leaveEvent(QEvent *event)
{
    emit signal_mouseOut();
    QLabel::leaveEvent(event);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        m_flagPressed = true;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && m_flagPressed) {
        m_flagPressed = false;
        // A receiver may close the popup that owns this label.
        QPointer<ClickableLabel> self(this);
        emit signal_clicked();
        if (!self)
            return;
    }
    QLabel::mouseReleaseEvent(event);
}
