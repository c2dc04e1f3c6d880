#pragma once
// Reads the toast messages (ToastMsg) open over a widget.
#include <QList>
#include <QStringList>

class QDialog;
class QWidget;

namespace ToastProbe {

// The toasts showing over p_parent, oldest first: its visible child
// dialogs of the plain class (other dialogs, subclasses, are no toasts).
QList<QDialog *> toasts(QWidget *p_parent);
// Their texts.
QStringList texts(QWidget *p_parent);

} // namespace ToastProbe
