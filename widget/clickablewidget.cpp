/*
 * Reports a press of any mouse button at once, without waiting for the release.
 */
#include "widget/clickablewidget.h"

#include <QPainter>
#include <QStyleOption>

ClickableWidget::ClickableWidget(QWidget *parent) : QWidget(parent)
{
}

void ClickableWidget::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit clickedWidget();
}

void ClickableWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass shows its style sheet's background only by drawing PE_Widget.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
