#include "toastprobe.h"

#include <QDialog>
#include <QLabel>

namespace ToastProbe {

QList<QDialog *> toasts(QWidget *p_parent)
{
    QList<QDialog *> result;
    for (QDialog *dialog : p_parent->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly))
        if (dialog->metaObject() == &QDialog::staticMetaObject && dialog->isVisible())
            result << dialog;
    return result;
}

QStringList texts(QWidget *p_parent)
{
    QStringList result;
    for (QDialog *toast : toasts(p_parent))
        for (QLabel *label : toast->findChildren<QLabel *>())
            result << label->text();
    return result;
}

} // namespace ToastProbe
