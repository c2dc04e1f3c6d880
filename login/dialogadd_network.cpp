/*
 * Takes a typed share address, connects the PC to it and then registers it on the device.
 * slot_ok() splits and checks the address, copies the input into the pending fields and starts the
 * login. slot_loginFinished() either reports the failure or sends the request built from those
 * copies, and applyAddResult() ends the run. The dialog counts as busy until one of these two
 * calls setBusy(false), and slot_ok() does nothing meanwhile.
 */
#include "login/dialogadd_network.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/netsharelogin.h"
#include "core/networkhttp.h"
#include "core/storageentry.h"
#include "widget/toastmsg.h"

#include <QLabel>
#include <QLineEdit>

namespace Dialog {

DialogAdd_Network::DialogAdd_Network(QWidget *parent)
    : AbstractNetworkLoginDialog(parent)
{
    setFixedHeight(425);
    setTitle(tr("Add network folder"));

    le_address = createInputField(200, tr("Network share location"));
    auto *lb_hint = new QLabel(QStringLiteral("ex) //host/share or smb:://host/share"));
    lb_hint->setStyleSheet(QStringLiteral("font-size:16px;color:#B18658;"));
    buildForm({le_address, lb_hint});
}

void DialogAdd_Network::setData(QString p_address, QString p_id, QString p_pw)
{
    le_address->setText(p_address);
    le_id->setText(p_id);
    le_pw->setText(p_pw);
}

bool DialogAdd_Network::checkAddress(QString &p_host, QString &p_sharePath)
{
    const QString address = le_address->text().trimmed();
    if (address.isEmpty()) {
        ToastMsg::show(this, QString(), tr("Please enter the network folder address."));
        return false;
    }
    // Whatever stands before the second "/" is ignored, so "//host/share"
    // and "smb://host/share" name the same share.
    const QStringList parts = address.split(QLatin1Char('/'));
    // "//host/share/sub" splits into "", "", "host", "share", "sub", so the host is at position 2
    // and the share path starts at 3. "host/share" gives just two parts and is refused below.
    if (parts.size() > 2) {
        p_host = parts.at(2);
        QStringList shareParts = parts.mid(3);
        // Doubled and trailing slashes leave empty parts behind. With them removed, "//host/a//b/"
        // gives the path "a/b".
        shareParts.removeAll(QString());
        p_sharePath = shareParts.join(QLatin1Char('/'));
    }
    // The count is tested first because the two outputs are filled only when there are more than
    // two parts.
    if (parts.size() <= 2 || !NetShareLogin::isValidHost(p_host) || !NetShareLogin::isValidSharePath(p_sharePath)) {
        ToastMsg::show(this, QString(), tr("Please check the network folder address."));
        return false;
    }
    return true;
}

void DialogAdd_Network::slot_ok()
{
    if (isBusy())
        return;
    QString host;
    QString sharePath;
    // The login fields are checked only after the address has passed.
    if (!checkAddress(host, sharePath) || !checkLogin())
        return;
    // What the PC connects with is what the device is told, whatever is
    // typed meanwhile.
    pendingHost = host;
    pendingSharePath = sharePath;
    pendingId = typedId();
    pendingPw = typedPassword();
    // Comes last, because the request sent after the login reads the pending fields.
    startLogin(host, sharePath);
}

void DialogAdd_Network::slot_loginFinished(bool p_flagOk, QString p_error)
{
    if (!p_flagOk) {
        setBusy(false);
        ToastMsg::show(this, QString(), p_error.isEmpty() ? tr("Could not connect to network folder.") : p_error);
        return;
    }
    // The dialog stays busy on this path; applyAddResult() releases it when the device has
    // replied.
    requestAddNetworkFolder();
}

void DialogAdd_Network::requestAddNetworkFolder()
{
    // Either a user or a password alone makes this a login. In the object below, a share path
    // "a/b" is sent as "a/b/" and an empty one as "/", while smbParamPath is built for the root of
    // the host and not for the share path.
    const bool flagLogin = !pendingId.isEmpty() || !pendingPw.isEmpty();
    const QJsonObject fileInfo{
        {"ext", ""},
        {"id", pendingId},
        {"ip", pendingHost},
        {"isCloud", false},
        {"isDir", true},
        {"isFile", false},
        {"isNetworkAdd", false},
        {"isServer", true},
        {"isShare", false},
        {"isThumbNailGetting", false},
        {"isUp", false},
        {"name", QStringLiteral("//") + pendingHost},
        {"path", pendingSharePath.isEmpty() ? QStringLiteral("/") : pendingSharePath + QLatin1Char('/')},
        {"pw", pendingPw},
        {"rcloneServe", ""},
        {"smbParamPath", StorageEntry::smbUrl(pendingHost, QStringLiteral("/"), pendingId, pendingPw, flagLogin)},
        {"thumbnail", ""},
    };
    const QJsonObject body{{"orderstate", "DIRECT"},
                           {"lirkToken", global.device.getDeviceLirkToken()},
                           {"fileInfo", fileInfo}};
    NetworkHttp *http = NetworkHttp::create(this, &DialogAdd_Network::slot_responseHttp);
    http->request(HTTP_ADD_NETWORK, DeviceApi::controlUrl(DeviceApi::remote_network_share).toString(), body, true, false);
}

void DialogAdd_Network::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_ADD_NETWORK)
        applyAddResult(p_jsonObject);
}

void DialogAdd_Network::applyAddResult(const QJsonObject &p_reply)
{
    setBusy(false);
    bool flagAccepted = false;
    // Gives two results: the text to show and, through flagAccepted, the verdict. They are handled
    // apart, so a message is shown whichever way the verdict went.
    const QString message = DeviceApi::changeReplyMessage(p_reply, tr("Please check the network staus."), flagAccepted);
    if (!message.isEmpty())
        ToastMsg::show(this, QString(), message);
    if (!flagAccepted)
        return;
    emit Linker::getInstance()->signal_networkFolderAdded();
    // The dialog closes now; its opener stays to carry the notice.
    ToastMsg::show(parentWidget() ? parentWidget() : this, QString(), tr("A network folder has been added."));
    accept();
}

} // namespace Dialog
