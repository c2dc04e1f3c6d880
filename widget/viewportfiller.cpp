#include "widget/viewportfiller.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

ViewportFiller::ViewportFiller(QAbstractScrollArea *p_area, std::function<void()> p_requestMore)
    : QObject(p_area)
    , area(p_area)
    , requestMore(std::move(p_requestMore))
{
    connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this, &ViewportFiller::check);
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    // Content that grows but still fits leaves the range at 0: its own
    // layout and rows say that it grew. Content set later is watched when
    // it enters the viewport.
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
    // Two turns: a page often fills itself in the turn it is shown or
    // asked, and the tiles it adds then show only one turn later (their
    // layout queues that), while a hidden tile takes no room.
    QMetaObject::invokeMethod(
        this, [this] { QMetaObject::invokeMethod(this, &ViewportFiller::checkNow, Qt::QueuedConnection); },
        Qt::QueuedConnection);
}

bool ViewportFiller::eventFilter(QObject *p_watched, QEvent *p_event)
{
    const QEvent::Type type = p_event->type();
    if (type == QEvent::Show || type == QEvent::Resize || type == QEvent::LayoutRequest)
        check();
    if (type == QEvent::ChildAdded && p_watched == area->viewport()) {
        QObject *child = static_cast<QChildEvent *>(p_event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    return QObject::eventFilter(p_watched, p_event);
}

void ViewportFiller::checkNow()
{
    flagScheduled = false;
    // A hidden page waits until it is shown. Tiles still to be shown take no
    // room yet: their showing asks the content's layout again, and the look
    // comes then, so a page that fills the view once shown reads no more.
    if (!area->isVisible() || contentFillsView() || tilesAwaitShowing())
        return;
    requestMore();
}

bool ViewportFiller::tilesAwaitShowing() const
{
    auto *scroll = qobject_cast<QScrollArea *>(area);
    return scroll && scroll->widget() && layoutAwaitsShowing(scroll->widget()->layout());
}

bool ViewportFiller::layoutAwaitsShowing(const QLayout *p_layout)
{
    if (!p_layout)
        return false;
    // A layout shows the widgets it takes into a shown parent one turn
    // later; until then they are hidden without being hidden on purpose.
    for (int i = p_layout->count() - 1; i >= 0; --i) {
        QLayoutItem *item = p_layout->itemAt(i);
        const QWidget *widget = item->widget();
        if (widget && widget->isHidden() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
        if (layoutAwaitsShowing(item->layout()))
            return true;
    }
    return false;
}

bool ViewportFiller::contentFillsView() const
{
    const QSize view = area->viewport()->size();
    auto *scroll = qobject_cast<QScrollArea *>(area);
    if (scroll && scroll->widget() && scroll->widgetResizable()) {
        // The height the area will give its content: at least its minimum,
        // more where its layout wraps at this width.
        const QWidget *content = scroll->widget();
        const int width = qBound(content->minimumWidth(), view.width(), content->maximumWidth());
        int height = content->minimumHeight() > 0 ? content->minimumHeight() : content->minimumSizeHint().height();
        if (content->hasHeightForWidth())
            height = qMax(height, content->heightForWidth(width));
        return qMin(height, content->maximumHeight()) > view.height();
    }
    // Rows the view would lay out at its next turn count now.
    if (auto *items = qobject_cast<QAbstractItemView *>(area))
        items->doItemsLayout();
    return area->verticalScrollBar()->maximum() > 0;
}
