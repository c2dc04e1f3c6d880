/*
 * Picks the line for a failed device command and shows it as a toast, unless a visible toast in
 * one of the application's windows already bears the same text. The check reads the widgets
 * themselves, so no state is kept between calls.
 */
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
        // Toasts are recognised by this object name; one with another name would not hold a repeat
        // back.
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

void showOnce(QWidget *p_parent, const QString &p_text)
{
    if (!isShowing(p_text))
        ToastMsg::show(p_parent, QString(), p_text);
}

// The window the user is in; with none active (the application in the
// background), the first one shown.
QWidget *userWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // Popups and tool tips are top-level widgets too, but too short-lived to carry a notice.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip)
            return window;
    return nullptr;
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

QString DeviceCommandNotice::busyText()
{
    return tr("The device is busy with other commands. This one was not sent.");
}

void DeviceCommandNotice::failed(QWidget *p_parent, const HttpResult &p_result)
{
    // Busy is asked first and so keeps its own line; what is neither busy nor a refusal counts as
    // silence.
    if (p_result.failure == HttpResult::Failure::Busy)
        showOnce(p_parent, busyText());
    else
        showOnce(p_parent, p_result.isRefusal() ? refusedText() : text());
}

void DeviceCommandNotice::heldBack()
{
    if (QWidget *window = userWindow())
        showOnce(window, text());
}
