#include "widget/verticalscrollarea.h"

#include "widget/uiutil.h"

VerticalScrollArea::VerticalScrollArea(QWidget *parent) : QScrollArea(parent)
{
    UiUtil::styleScrollBars(this);
}

void VerticalScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (QWidget *content = widget())
        content->setFixedWidth(width());
}
