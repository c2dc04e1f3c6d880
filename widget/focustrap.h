#pragma once
// Keeps the keyboard inside a panel floating over a page while the panel is
// shown: the panel takes the focus as it opens, Tab and Backtab sent to any
// widget of its window move among the panel's own controls only (wrapping
// at either end), and the focus held inside it is dropped as it closes. The
// panel's scroll areas are no Tab stops.
// Without it, Tab would reach the controls hidden under the panel and Space
// would work them unseen.
#include <QObject>
#include <QWidget>

class FocusTrap : public QObject {
    Q_OBJECT
public:
    // Watches p_panel, whose child it becomes.
    explicit FocusTrap(QWidget *p_panel);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    QList<QWidget *> controls() const;
    // The control the next (or previous) Tab moves to; null when the panel
    // has none.
    QWidget *nextControl(bool p_flagForward) const;
    bool isTabKey(QObject *p_receiver, QEvent *p_event, bool *p_flagForward) const;
    void moveFocus(bool p_flagForward);
    void open();
    void close();

    QWidget *panel = nullptr;
};
