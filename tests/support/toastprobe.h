#pragma once
// Reads the toast messages (ToastMsg) open for a widget.
#include <QList>
#include <QStringList>

class QWidget;

namespace ToastProbe {

// The toasts showing where a toast for p_parent (the widget ToastMsg was
// given) shows: in its window, the window beneath a closed one, or the modal
// dialog over it; oldest first (up, though their window may be hidden).
QList<QWidget *> toasts(QWidget *p_parent);
// Their texts.
QStringList texts(QWidget *p_parent);

} // namespace ToastProbe
