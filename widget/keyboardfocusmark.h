#pragma once
// The mark of a styled button focused from the keyboard. A style sheet
// draws no focus for it, and the style's own focus box would fill a dark
// rectangle behind the label; so a ring of two pixels in the application's
// gold (white on a gold button) is laid over the button, just inside the
// shape the button paints (its rounded corners, its circle), and the label
// stays as it was. A click on the button, or the focus going elsewhere,
// takes the mark away; the window losing and regaining the focus keeps it.
// Buttons of the platform's look (no style sheet on them or above them)
// keep the platform's focus frame. One for the whole application, as its
// event filter.
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QApplication;
class QWidget;

class KeyboardFocusMark : public QObject {
    Q_OBJECT
public:
    // Once for p_app: a second call changes nothing.
    static void install(QApplication *p_app);
    ~KeyboardFocusMark() override;

    // The marked button, null when none.
    QAbstractButton *markedButton() const;

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    explicit KeyboardFocusMark(QObject *p_parent);
    void focusIn(QAbstractButton *p_button, Qt::FocusReason p_reason);
    void focusOut(QObject *p_watched, Qt::FocusReason p_reason);
    void showOn(QAbstractButton *p_button);
    void hideMark();
    void reshapeLater();

    // The button the keyboard focused last, while it keeps the focus.
    QPointer<QAbstractButton> keyboardFocused;
    QPointer<QWidget> layer;
    bool flagReshapePending = false;
};
