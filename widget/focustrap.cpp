#include "widget/focustrap.h"

#include "widget/focusfollower.h"
#include "widget/keyboardfocusmark.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>

namespace {

bool takesTabFocus(const QWidget *p_widget)
{
    return (p_widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && p_widget->isVisible()
           && p_widget->isEnabled() && !p_widget->focusProxy();
}

Qt::FocusReason reasonFor(bool p_flagByKeyboard)
{
    return p_flagByKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason;
}

QRect placeIn(const QWidget *p_widget, const QWidget *p_panel)
{
    return QRect(p_widget->mapTo(p_panel, QPoint()), p_widget->size());
}

} // namespace

FocusTrap::FocusTrap(QWidget *p_panel)
    : QObject(p_panel)
    , panel(p_panel)
{
    panel->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusTrap::slot_focusChanged);
}

bool FocusTrap::isInside(const QWidget *p_widget) const
{
    return p_widget == panel || panel->isAncestorOf(p_widget);
}

QList<QWidget *> FocusTrap::controls() const
{
    // In the window's own Tab order. The panel holds the focus while no
    // control has it, but is no stop: it shows nothing to mark.
    QList<QWidget *> found;
    QWidget *window = panel->window();
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        if (widget != panel && panel->isAncestorOf(widget) && takesTabFocus(widget))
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

QWidget *FocusTrap::nearestControl() const
{
    // What took the place of a key (Complete for Edit) stands where it stood.
    QWidget *nearest = nullptr;
    int best = 0;
    for (QWidget *control : controls()) {
        const int distance = (placeIn(control, panel).center() - placeInside.center()).manhattanLength();
        if (!nearest || distance < best) {
            nearest = control;
            best = distance;
        }
    }
    return nearest;
}

bool FocusTrap::isOwnWindowKey(QObject *p_receiver, QEvent *p_event) const
{
    return p_event->type() == QEvent::KeyPress && p_receiver->isWidgetType()
           && static_cast<QWidget *>(p_receiver)->window() == panel->window();
}

bool FocusTrap::isTabKey(const QKeyEvent *p_key, bool *p_flagForward) const
{
    if (p_key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backward = p_key->key() == Qt::Key_Backtab
                          || (p_key->key() == Qt::Key_Tab && (p_key->modifiers() & Qt::ShiftModifier));
    if (!backward && p_key->key() != Qt::Key_Tab)
        return false;
    *p_flagForward = !backward;
    return true;
}

bool FocusTrap::handleKey(QObject *p_receiver, QEvent *p_event)
{
    if (!isOwnWindowKey(p_receiver, p_event))
        return false;
    const auto *key = static_cast<QKeyEvent *>(p_event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        escape();
        return true;
    }
    bool forward = true;
    if (!isTabKey(key, &forward))
        return false;
    moveFocus(forward);
    return true;
}

bool FocusTrap::handleFocusIn(QObject *p_receiver, const QFocusEvent *p_event)
{
    if (!p_receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(p_receiver);
    if (widget->window() != panel->window())
        return false;
    if (isInside(widget)) {
        if (widget != panel) {
            focusInside = widget;
            placeInside = placeIn(widget, panel);
            flagInsideByKeyboard = KeyboardFocusMark::isKeyboardReason(p_event->reason());
        }
        return false;
    }
    // Tab never leaves the panel: a Tab focus outside it is Qt moving on
    // from a control of the panel that was hidden or disabled. A click
    // elsewhere is the user's own.
    if (!KeyboardFocusMark::isKeyboardReason(p_event->reason()))
        return false;
    holdFocus();
    return true;
}

void FocusTrap::slot_focusChanged(QWidget *p_old, QWidget *p_now)
{
    // A control deleted with the focus leaves it nowhere. Only the pointer
    // is compared: the control may be half destroyed.
    if (flagOpen && !p_now && p_old && p_old == focusInside.data())
        QTimer::singleShot(0, this, &FocusTrap::settleFocus);
}

void FocusTrap::moveFocus(bool p_flagForward)
{
    // The key is taken here, before the focus mark's own filter hears it.
    KeyboardFocusMark::noteTabKey();
    QWidget *control = nextControl(p_flagForward);
    if (!control)
        return;
    control->setFocus(p_flagForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    FocusFollower::bringIntoView(control);
}

void FocusTrap::holdFocus()
{
    if (focusInside)
        placeInside = placeIn(focusInside, panel);
    // The panel holds it until what replaces the control has its place.
    panel->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, &FocusTrap::settleFocus);
}

void FocusTrap::settleFocus()
{
    if (!flagOpen || !panel->window()->isActiveWindow())
        return;
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused != panel)
        return;
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget *control = nearestControl();
    if (!control)
        return;
    control->setFocus(reasonFor(flagInsideByKeyboard));
    FocusFollower::bringIntoView(control);
}

void FocusTrap::escape()
{
    flagGiveBack = true;
    emit signal_escaped();
    flagGiveBack = false;
}

void FocusTrap::open()
{
    if (flagOpen)
        return;
    flagOpen = true;
    // A scroll area is a frame around the controls, not one of them: as a
    // Tab stop it would show no mark anywhere. Its wheel still scrolls.
    for (QScrollArea *area : panel->findChildren<QScrollArea *>())
        area->setFocusPolicy(Qt::NoFocus);
    QWidget *focused = QApplication::focusWidget();
    focusBefore = focused && !isInside(focused) ? focused : nullptr;
    flagBeforeByKeyboard = KeyboardFocusMark::isMarked(focusBefore);
    focusInside = nullptr;
    // Whatever had the focus may lie under the panel now: the panel holds
    // it, with no control of its own chosen until a Tab.
    qApp->installEventFilter(this);
    panel->setFocus(Qt::OtherFocusReason);
}

void FocusTrap::close()
{
    if (!flagOpen)
        return;
    flagOpen = false;
    qApp->removeEventFilter(this);
    QWidget *focused = QApplication::focusWidget();
    if (focused && !isInside(focused))
        return;
    if (flagGiveBack && focusBefore && focusBefore->isVisible() && focusBefore->isEnabled()
        && focusBefore->window() == panel->window()) {
        focusBefore->setFocus(reasonFor(flagBeforeByKeyboard));
        return;
    }
    // Left to Qt, the focus would move on to the next control of the page,
    // as if by Tab.
    if (focused)
        focused->clearFocus();
}

bool FocusTrap::eventFilter(QObject *p_watched, QEvent *p_event)
{
    // The panel's own events come through both filters while it is shown.
    if (p_watched == panel && p_event->type() == QEvent::Show)
        open();
    else if (p_watched == panel && p_event->type() == QEvent::Hide)
        close();
    if (!flagOpen)
        return false;
    if (p_event->type() == QEvent::FocusIn)
        return handleFocusIn(p_watched, static_cast<QFocusEvent *>(p_event));
    return handleKey(p_watched, p_event);
}
