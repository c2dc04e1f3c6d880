#include "toastprobe.h"

#include <QDialog>
#include <QLabel>

namespace ToastProbe {

QStringList texts(QWidget *p_parent)
{
    QStringList result;
    for (QDialog *toast : p_parent->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly))
        for (QLabel *label : toast->findChildren<QLabel *>())
            result << label->text();
    return result;
}

} // namespace ToastProbe
