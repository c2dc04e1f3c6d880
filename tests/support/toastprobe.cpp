#include "toastprobe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace ToastProbe {

QList<QWidget *> toasts(QWidget *p_parent)
{
    QList<QWidget *> result;
    for (QWidget *window : QApplication::topLevelWidgets())
        for (QWidget *toast : window->findChildren<QWidget *>(QStringLiteral("toastMsg")))
            if (!toast->isHidden() && toast->property("toastFor").value<QObject *>() == p_parent)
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
