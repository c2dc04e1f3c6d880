#pragma once
// Reads the toast messages (ToastMsg) open over a widget.
#include <QStringList>

class QWidget;

namespace ToastProbe {

// Texts of the toasts whose parent is p_parent, oldest first.
QStringList texts(QWidget *p_parent);

} // namespace ToastProbe
