#pragma once
// Tells a focus the keyboard gave (a Tab or Backtab key moving it) from one
// the mouse, a popup closing or the window's first activation gave, and
// says so on the widget: the dynamic property "keyboardFocus" is true on
// the one widget the keyboard focused, while it keeps the focus, and false
// once a click in its window or the focus going elsewhere takes the mark away (the
// window losing and regaining the focus keeps it). The widget is
// repolished on each change, so that the style draws the mark from the
// property (FocusRingStyle: a ring along a styled QAbstractButton's or
// QSlider's shape; the platform's own frame elsewhere). Any kind of widget
// gets the property. One for the whole application, as its event filter;
// it also keeps scroll areas out of the Tab chain (a frame shows no mark).
#include <QObject>
#include <QPointer>

class QApplication;
class QWidget;

class KeyboardFocusMark : public QObject {
    Q_OBJECT
public:
    // The property the style reads.
    static const char *const propertyName;

    // Once for p_app: a second call changes nothing.
    static void install(QApplication *p_app);
    ~KeyboardFocusMark() override;

    // The widget whose property is true, null when none.
    QWidget *markedWidget() const;
    static bool isMarked(const QWidget *p_widget);
    // A focus that Tab or Backtab moved.
    static bool isKeyboardReason(Qt::FocusReason p_reason);
    // A Tab key was pressed that another filter took before this one saw it
    // (a panel's keyboard trap, installed later, hears it first).
    static void noteTabKey();

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    explicit KeyboardFocusMark(QObject *p_parent);
    void focusIn(QWidget *p_widget, Qt::FocusReason p_reason);
    void focusOut(QObject *p_watched, Qt::FocusReason p_reason);
    void mousePressed(QObject *p_watched);
    void mark(QWidget *p_widget);
    void unmark();

    // The widget the keyboard focused last, while it keeps the focus.
    QPointer<QWidget> keyboardFocused;
    QPointer<QWidget> marked;
    // A Tab key came after the last mouse press: a Tab focus now is the
    // person's, not the window's first focus.
    bool flagTabbing = false;
};
