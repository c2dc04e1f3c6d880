#include "toastprobe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace ToastProbe {

QList<QWidget *> toasts(QWidget *p_parent)
{
    QList<QWidget *> result;
    // A dialog's widgets are also its parent window's children: each toast
    // is counted in its own window only.
    for (QWidget *window : QApplication::topLevelWidgets())
        for (QWidget *toast : window->findChildren<QWidget *>(QStringLiteral("toastMsg")))
            if (toast->window() == window && !toast->isHidden() && toast->property("toastFor").value<QObject *>() == p_parent)
                result << toast;
    return result;
}

QStringList texts(QWidget *p_parent)
{
    QStringList result;
    for (QWidget *toast : toasts(p_parent))
        for (QLabel *label : toast->findChildren<QLabel *>())
            result << label->text();
    return result;
}

} // namespace ToastProbe
