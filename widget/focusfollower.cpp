/*
 * Watches the FocusIn events of the application's widgets. eventFilter hands each to focusIn,
 * which first lets notePlace record or restore the bar of each registered area and only then
 * scrolls the widget into view; the other order would record a value the scrolling had already
 * changed. giveBackPlace registers the areas, and a scroll action by the user marks the area's
 * entry for the next notePlace to read.
 */
#include "widget/focusfollower.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The click's focus, and the focus coming back with its window or after a
// popup: the place on screen was the user's, the focus moved nobody.
bool movesTheView(Qt::FocusReason p_reason)
{
    return p_reason != Qt::MouseFocusReason && p_reason != Qt::ActiveWindowFocusReason
           && p_reason != Qt::PopupFocusReason;
}

// The bar's value that shows [p_start, p_start + p_length) in a view of
// p_view, moving as little as it can from p_value.
int valueShowing(int p_value, int p_view, int p_start, int p_length)
{
    // In a view of 200 at value 100, a widget of 50 at 350 gives 400 - 200 = 200, one at 80 gives
    // 80, and one at 150 leaves 100.
    if (p_length > p_view || p_start < p_value)
        return p_start;
    if (p_start + p_length > p_value + p_view)
        return p_start + p_length - p_view;
    return p_value;
}

void showIn(QScrollArea *p_area, QWidget *p_widget)
{
    QWidget *content = p_area->widget();
    // mapTo needs an ancestor, and a widget outside the content, such as the area's own scroll
    // bar, has no place to scroll to.
    if (!content || !content->isAncestorOf(p_widget))
        return;
    const QRect rect(p_widget->mapTo(content, QPoint(0, 0)), p_widget->size());
    const QSize view = p_area->viewport()->size();
    QScrollBar *vertical = p_area->verticalScrollBar();
    QScrollBar *horizontal = p_area->horizontalScrollBar();
    vertical->setValue(valueShowing(vertical->value(), view.height(), rect.top(), rect.height()));
    horizontal->setValue(valueShowing(horizontal->value(), view.width(), rect.left(), rect.width()));
}

} // namespace

FocusFollower::FocusFollower(QObject *p_parent)
    : QObject(p_parent)
{
}

FocusFollower *FocusFollower::instance()
{
    // Found as a direct child of the application, so no separate pointer is kept that could
    // outlive it.
    return qApp->findChild<FocusFollower *>(QString(), Qt::FindDirectChildrenOnly);
}

void FocusFollower::install(QApplication *p_app)
{
    if (!instance())
        p_app->installEventFilter(new FocusFollower(p_app));
}

void FocusFollower::giveBackPlace(QScrollArea *p_area)
{
    install(qApp);
    FocusFollower *follower = instance();
    follower->places.insert(p_area, Place());
    const auto userMoved = [follower, p_area] {
        // Looked up without inserting: [] would bring back an entry for an area already removed.
        auto found = follower->places.find(p_area);
        if (found != follower->places.end())
            found->flagUserMoved = true;
    };
    // Only what the user does triggers an action; setValue() does not.
    connect(p_area->verticalScrollBar(), &QScrollBar::actionTriggered, follower, userMoved);
    connect(p_area->horizontalScrollBar(), &QScrollBar::actionTriggered, follower, userMoved);
    connect(p_area, &QObject::destroyed, follower, [follower, p_area] { follower->places.remove(p_area); });
}

void FocusFollower::bringIntoView(QWidget *p_widget)
{
    // From the inside out: each showIn maps the widget anew, so an outer area sees where the inner
    // one has moved it.
    for (QWidget *up = p_widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up))
            showIn(area, p_widget);
    }
}

void FocusFollower::notePlace(QScrollArea *p_area, Place &p_place, QWidget *p_widget)
{
    if (p_area->window() != p_widget->window())
        return;
    QScrollBar *bar = p_area->verticalScrollBar();
    const bool inside = p_area->widget() && p_area->widget()->isAncestorOf(p_widget);
    // Focus coming in at 0 records 0, which stays through further Tabs inside; if the user scrolls
    // to 300 meanwhile, the next focus move inside records 300.
    if (inside) {
        // Where the user scrolled is the place to give back.
        if (p_place.valueBefore < 0 || p_place.flagUserMoved)
            p_place.valueBefore = bar->value();
    } else if (p_place.valueBefore >= 0) {
        if (!p_place.flagUserMoved)
            bar->setValue(p_place.valueBefore);
        p_place.valueBefore = -1;
    }
    p_place.flagUserMoved = false;
}

void FocusFollower::focusIn(QWidget *p_widget, Qt::FocusReason p_reason)
{
    for (auto place = places.begin(); place != places.end(); ++place)
        notePlace(place.key(), place.value(), p_widget);
    if (movesTheView(p_reason))
        bringIntoView(p_widget);
}

bool FocusFollower::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() == QEvent::FocusIn && p_watched->isWidgetType())
        focusIn(static_cast<QWidget *>(p_watched), static_cast<QFocusEvent *>(p_event)->reason());
    // The event is only watched; false lets it go on to the widget.
    return false;
}
