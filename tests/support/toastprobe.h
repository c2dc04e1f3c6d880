#pragma once
// Reads the toast messages (ToastMsg) open for a widget.
#include <QList>
#include <QStringList>

class QWidget;

namespace ToastProbe {

// The toasts showing for p_parent (the widget ToastMsg was given), oldest
// first, wherever they are painted (up, though their window may be hidden).
QList<QWidget *> toasts(QWidget *p_parent);
// Their texts.
QStringList texts(QWidget *p_parent);

} // namespace ToastProbe
