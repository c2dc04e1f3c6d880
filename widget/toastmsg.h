#pragma once
// The program's one self-dismissing notice: a brown box that fades and goes
// by itself. It is painted inside the window it belongs to, as a child
// widget (named "toastMsg") that mouse events pass through: a click under it
// always reaches what lies beneath, which a window of its own on top could
// not promise. Toasts up at once stand apart, each readable.
#include <QString>

class QWidget;

class ToastMsg {
public:
    ToastMsg() = delete;

    // The title is accepted for the callers' sake and never shown.
    static void show(QWidget *p_parent, const QString &p_title, const QString &p_message);
    static void showWithDuration(QWidget *p_parent, const QString &p_title, const QString &p_message,
                                 int p_duration);
};
