#pragma once
// Text from outside (the device's poll and lists, a host that answers the
// search, the cloud, the services' records, a login page) shown as the
// characters it holds. A label, tooltip or button reads a text that looks
// like markup as markup: its pictures are read from any path on the disk,
// links lead nowhere, an "&" becomes a shortcut. And a text of megabytes
// holds the window while it is laid out. Every such text goes through here.
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

class OutsideText {
public:
    OutsideText() = delete;

    // Characters of an outside text that are laid out; past them it ends in "…".
    static const int MAX_LENGTH = 4000;

    // p_text cut to MAX_LENGTH characters (never inside a surrogate pair).
    static QString cut(const QString &p_text);
    // p_label shows p_text, cut, as plain text.
    static void setLabel(QLabel *p_label, const QString &p_text);
    static QLabel *createLabel(const QString &p_text, QWidget *p_parent = nullptr);
    // A tooltip that shows p_text, cut, as it is: a text the tooltip would
    // read as markup is escaped inside a paragraph that keeps its blanks
    // and line breaks.
    static QString toolTip(const QString &p_text);
    static void setToolTip(QWidget *p_widget, const QString &p_text);
    // p_button's text shows p_text, cut, with every "&" drawn (no shortcut).
    static void setButtonText(QAbstractButton *p_button, const QString &p_text);
    // Whether a tooltip shows no markup of its own: plain text, or the
    // escaped form of toolTip().
    static bool isPlainToolTip(const QString &p_toolTip);
};
