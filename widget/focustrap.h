#pragma once
// Keeps the keyboard inside a panel floating over a page while the panel is
// shown: the panel takes the focus as it opens, Tab and Backtab sent to any
// widget of its window move among the panel's own controls only (wrapping
// at either end; the panel itself is none of them), and the focus held
// inside it is dropped as it closes. The panel's scroll areas are no Tab
// stops. A control of the panel that goes away while it has the focus
// (hidden, disabled, deleted) hands the focus to the control nearest to
// where it was, never to the page. Escape asks the owner to close the
// panel; closed so, the panel gives the focus back to where it was before
// it opened.
// Without it, Tab would reach the controls hidden under the panel and Space
// would work them unseen.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;

class FocusTrap : public QObject {
    Q_OBJECT
public:
    // Watches p_panel, whose child it becomes.
    explicit FocusTrap(QWidget *p_panel);

signals:
    // Escape while the panel is open: the owner closes it.
    void signal_escaped();

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    bool isInside(const QWidget *p_widget) const;
    QList<QWidget *> controls() const;
    // The control the next (or previous) Tab moves to; null when the panel
    // has none.
    QWidget *nextControl(bool p_flagForward) const;
    QWidget *nearestControl() const;
    bool isOwnWindowKey(QObject *p_receiver, QEvent *p_event) const;
    bool isTabKey(const QKeyEvent *p_key, bool *p_flagForward) const;
    bool handleKey(QObject *p_receiver, QEvent *p_event);
    bool handleFocusIn(QObject *p_receiver, const QFocusEvent *p_event);
    void slot_focusChanged(QWidget *p_old, QWidget *p_now);
    void moveFocus(bool p_flagForward);
    void holdFocus();
    void settleFocus();
    void escape();
    void open();
    void close();

    QWidget *panel = nullptr;
    bool flagOpen = false;
    // Where the focus was before the panel opened, and whether the
    // keyboard had put it there.
    QPointer<QWidget> focusBefore;
    bool flagBeforeByKeyboard = false;
    // The control of the panel that had the focus last, where it was, and
    // whether the keyboard had put it there.
    QPointer<QWidget> focusInside;
    QRect placeInside;
    bool flagInsideByKeyboard = false;
    bool flagGiveBack = false;
};
