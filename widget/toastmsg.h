#pragma once
// The program's one self-dismissing notice: a brown box near the bottom of
// the main window that fades and hides by itself.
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
