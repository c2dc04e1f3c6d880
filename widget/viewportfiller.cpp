#include "widget/viewportfiller.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

ViewportFiller::ViewportFiller(QAbstractScrollArea *p_area, std::function<void()> p_requestMore)
    : QObject(p_area)
    , area(p_area)
    , requestMore(std::move(p_requestMore))
{
    connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this, &ViewportFiller::check);
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
}

void ViewportFiller::check()
{
    if (flagScheduled)
        return;
    flagScheduled = true;
    QTimer::singleShot(0, this, &ViewportFiller::checkNow);
}

bool ViewportFiller::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() == QEvent::Show || p_event->type() == QEvent::Resize)
        check();
    return QObject::eventFilter(p_watched, p_event);
}

void ViewportFiller::checkNow()
{
    flagScheduled = false;
    // A hidden page waits until it is shown; one that scrolls is full.
    if (!area->isVisible() || area->verticalScrollBar()->maximum() > 0)
        return;
    requestMore();
}
