#include "widget/verticalscrollarea.h"

#include "widget/uiutil.h"

VerticalScrollArea::VerticalScrollArea(QWidget *parent) : QScrollArea(parent)
{
    // Never a horizontal bar, nor the corner square it brings beside the
    // vertical one.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UiUtil::styleScrollBars(this);
}

void VerticalScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (QWidget *content = widget())
        content->setFixedWidth(width());
}
