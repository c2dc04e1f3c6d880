#include "widget/verticalscrollarea.h"

VerticalScrollArea::VerticalScrollArea(QWidget *parent) : QScrollArea(parent)
{
}

void VerticalScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (QWidget *content = widget())
        content->setFixedWidth(width());
}
