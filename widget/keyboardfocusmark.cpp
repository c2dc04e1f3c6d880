#include "widget/keyboardfocusmark.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStyle>

const char *const KeyboardFocusMark::propertyName = "keyboardFocus";

namespace {

// The window going and coming back, or a menu opened over it: the focus
// was not moved by anyone.
bool isPassingReason(Qt::FocusReason p_reason)
{
    return p_reason == Qt::ActiveWindowFocusReason || p_reason == Qt::PopupFocusReason;
}

bool isTabKey(const QEvent *p_event)
{
    const int key = static_cast<const QKeyEvent *>(p_event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

void setMarkProperty(QWidget *p_widget, bool p_flag)
{
    if (p_widget->property(KeyboardFocusMark::propertyName).toBool() == p_flag)
        return;
    p_widget->setProperty(KeyboardFocusMark::propertyName, p_flag);
    p_widget->style()->unpolish(p_widget);
    p_widget->style()->polish(p_widget);
    p_widget->update();
}

// A scroll area's frame shows no mark, and the wheel scrolls it unfocused:
// a click still focuses it, the Tab key passes it by. Lists and text views
// are scroll areas that do show where they are, and keep their stop.
void keepOutOfTabChain(QObject *p_object)
{
    auto *area = qobject_cast<QScrollArea *>(p_object);
    if (area && area->focusPolicy() == Qt::StrongFocus)
        area->setFocusPolicy(Qt::ClickFocus);
}

} // namespace

KeyboardFocusMark::KeyboardFocusMark(QObject *p_parent)
    : QObject(p_parent)
{
}

KeyboardFocusMark::~KeyboardFocusMark()
{
    unmark();
}

void KeyboardFocusMark::install(QApplication *p_app)
{
    if (p_app->findChild<KeyboardFocusMark *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    p_app->installEventFilter(new KeyboardFocusMark(p_app));
}

QWidget *KeyboardFocusMark::markedWidget() const
{
    return marked;
}

bool KeyboardFocusMark::isKeyboardReason(Qt::FocusReason p_reason)
{
    return p_reason == Qt::TabFocusReason || p_reason == Qt::BacktabFocusReason;
}

void KeyboardFocusMark::noteTabKey()
{
    if (auto *mark = qApp->findChild<KeyboardFocusMark *>(QString(), Qt::FindDirectChildrenOnly))
        mark->flagTabbing = true;
}

bool KeyboardFocusMark::isMarked(const QWidget *p_widget)
{
    return p_widget && p_widget->property(propertyName).toBool();
}

void KeyboardFocusMark::mark(QWidget *p_widget)
{
    if (marked != p_widget)
        unmark();
    marked = p_widget;
    setMarkProperty(p_widget, true);
}

void KeyboardFocusMark::unmark()
{
    if (marked)
        setMarkProperty(marked, false);
    marked = nullptr;
}

void KeyboardFocusMark::focusIn(QWidget *p_widget, Qt::FocusReason p_reason)
{
    if ((isKeyboardReason(p_reason) && flagTabbing) || (isPassingReason(p_reason) && p_widget == keyboardFocused)) {
        keyboardFocused = p_widget;
        mark(p_widget);
        return;
    }
    keyboardFocused = nullptr;
    unmark();
}

void KeyboardFocusMark::focusOut(QObject *p_watched, Qt::FocusReason p_reason)
{
    if (p_watched != keyboardFocused)
        return;
    unmark();
    if (!isPassingReason(p_reason))
        keyboardFocused = nullptr;
}

void KeyboardFocusMark::mousePressed(QObject *p_watched)
{
    // Focused by the mouse now, whatever the keyboard did before.
    flagTabbing = false;
    // A press anywhere in its window ends the mark, also on a part that
    // takes no focus and leaves it where it was: the next Tab goes on
    // from there, and marks again.
    auto *widget = qobject_cast<QWidget *>(p_watched);
    if (keyboardFocused && widget && widget->window() == keyboardFocused->window()) {
        keyboardFocused = nullptr;
        unmark();
    }
}

bool KeyboardFocusMark::eventFilter(QObject *p_watched, QEvent *p_event)
{
    switch (p_event->type()) {
    case QEvent::KeyPress:
        if (isTabKey(p_event))
            flagTabbing = true;
        break;
    case QEvent::FocusIn:
        if (p_watched->isWidgetType())
            focusIn(static_cast<QWidget *>(p_watched), static_cast<QFocusEvent *>(p_event)->reason());
        break;
    case QEvent::FocusOut:
        focusOut(p_watched, static_cast<QFocusEvent *>(p_event)->reason());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mousePressed(p_watched);
        break;
    case QEvent::Polish:
        keepOutOfTabChain(p_watched);
        break;
    default:
        break;
    }
    return false;
}
