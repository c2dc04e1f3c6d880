#pragma once
// The program's one self-dismissing notice: a brown box that fades and goes
// by itself. It is painted inside the window it belongs to, as a child
// widget (named "toastMsg") that mouse events pass through: a click under it
// always reaches what lies beneath, which a window of its own on top could
// not promise. Toasts up at once stand apart, each readable.
#include <QString>
#include <Qt>

class QWidget;

class ToastMsg {
public:
    ToastMsg() = delete;

    // The title is accepted for the callers' sake and never shown.
    static void show(QWidget *p_parent, const QString &p_title, const QString &p_message);
    static void showWithDuration(QWidget *p_parent, const QString &p_title, const QString &p_message,
                                 int p_duration);
    // A text from outside (a web page's alert): shown as the characters it
    // holds, never read as markup.
    static void showPlainText(QWidget *p_parent, const QString &p_message);

private:
    static void showAs(QWidget *p_parent, const QString &p_message, int p_duration, Qt::TextFormat p_format);
};
