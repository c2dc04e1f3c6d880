#include "widget/devicecommandnotice.h"

#include "widget/toastmsg.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

// Whether a notice with p_text is up in any window.
bool isShowing(const QString &p_text)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QWidget *toast : window->findChildren<QWidget *>(QStringLiteral("toastMsg"))) {
            if (toast->isHidden())
                continue;
            for (const QLabel *label : toast->findChildren<QLabel *>())
                if (label->text() == p_text)
                    return true;
        }
    }
    return false;
}

} // namespace

QString DeviceCommandNotice::text()
{
    return tr("The device does not answer.");
}

QString DeviceCommandNotice::refusedText()
{
    return tr("The device refused the command.");
}

void DeviceCommandNotice::failed(QWidget *p_parent, const HttpResult &p_result)
{
    const QString message = p_result.isRefusal() ? refusedText() : text();
    if (!isShowing(message))
        ToastMsg::show(p_parent, QString(), message);
}
