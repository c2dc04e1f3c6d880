#include "widget/focustrap.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>

namespace {

bool takesTabFocus(const QWidget *p_widget)
{
    return (p_widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && p_widget->isVisible()
           && p_widget->isEnabled() && !p_widget->focusProxy();
}

// A panel lower than its controls scrolls them: the one focused comes into view.
void bringIntoView(QWidget *p_control, const QWidget *p_panel)
{
    for (QWidget *up = p_control->parentWidget(); up && up != p_panel; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up))
            area->ensureWidgetVisible(p_control);
    }
}

} // namespace

FocusTrap::FocusTrap(QWidget *p_panel)
    : QObject(p_panel)
    , panel(p_panel)
{
    panel->installEventFilter(this);
}

QList<QWidget *> FocusTrap::controls() const
{
    // In the window's own Tab order.
    QList<QWidget *> found;
    QWidget *window = panel->window();
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        if (panel->isAncestorOf(widget) && takesTabFocus(widget))
            found.append(widget);
    }
    return found;
}

QWidget *FocusTrap::nextControl(bool p_flagForward) const
{
    const QList<QWidget *> list = controls();
    if (list.isEmpty())
        return nullptr;
    const int at = list.indexOf(QApplication::focusWidget());
    if (at < 0)
        return p_flagForward ? list.first() : list.last();
    const int step = p_flagForward ? 1 : list.size() - 1;
    return list.at((at + step) % list.size());
}

bool FocusTrap::isTabKey(QObject *p_receiver, QEvent *p_event, bool *p_flagForward) const
{
    if (p_event->type() != QEvent::KeyPress || !p_receiver->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(p_event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backward = key->key() == Qt::Key_Backtab
                          || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!backward && key->key() != Qt::Key_Tab)
        return false;
    if (static_cast<QWidget *>(p_receiver)->window() != panel->window())
        return false;
    *p_flagForward = !backward;
    return true;
}

void FocusTrap::moveFocus(bool p_flagForward)
{
    QWidget *control = nextControl(p_flagForward);
    if (!control)
        return;
    control->setFocus(p_flagForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    bringIntoView(control, panel);
}

void FocusTrap::open()
{
    // A scroll area is a frame around the controls, not one of them: as a
    // Tab stop it would show no mark anywhere. Its wheel still scrolls.
    for (QScrollArea *area : panel->findChildren<QScrollArea *>())
        area->setFocusPolicy(Qt::NoFocus);
    // Whatever had the focus may lie under the panel now: the panel holds
    // it, with no control of its own chosen until a Tab.
    qApp->installEventFilter(this);
    panel->setFocus(Qt::OtherFocusReason);
}

void FocusTrap::close()
{
    qApp->removeEventFilter(this);
    QWidget *focused = QApplication::focusWidget();
    // Left to Qt, the focus would move on to the next control of the page,
    // as if by Tab.
    if (focused && (focused == panel || panel->isAncestorOf(focused)))
        focused->clearFocus();
}

bool FocusTrap::eventFilter(QObject *p_watched, QEvent *p_event)
{
    // The panel's own events come through both filters while it is shown.
    if (p_watched == panel && p_event->type() == QEvent::Show)
        open();
    else if (p_watched == panel && p_event->type() == QEvent::Hide)
        close();
    bool forward = true;
    if (!isTabKey(p_watched, p_event, &forward))
        return false;
    moveFocus(forward);
    return true;
}
