#include "widget/viewportfiller.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollArea>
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
    // Content that grows but still fits leaves the range at 0: its own
    // layout and rows say that it grew.
    if (auto *scroll = qobject_cast<QScrollArea *>(area); scroll && scroll->widget())
        scroll->widget()->installEventFilter(this);
    if (auto *view = qobject_cast<QAbstractItemView *>(area); view && view->model())
        connect(view->model(), &QAbstractItemModel::rowsInserted, this, &ViewportFiller::check);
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
    const QEvent::Type type = p_event->type();
    if (type == QEvent::Show || type == QEvent::Resize || type == QEvent::LayoutRequest)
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
