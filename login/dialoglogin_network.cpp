/*
 * Asks for the ID and password of one SMB host and tries to connect with them. slot_ok checks the
 * address and the entries before startLogin begins the attempt; slot_loginFinished takes the
 * outcome, accepting on success and leaving the dialog open on failure.
 */
#include "login/dialoglogin_network.h"

#include "core/netsharelogin.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"

#include <QLabel>

namespace Dialog {

DialogLogin_network::DialogLogin_network(QString ip, QString hostName, QWidget *parent)
    : AbstractNetworkLoginDialog(parent)
    , ip(ip)
    , hostName(hostName)
{
    setFixedHeight(325);
    setTitle(tr("Network login"));

    QLabel *lb_host = OutsideText::createLabel(hostName);
    lb_host->setAlignment(Qt::AlignCenter);
    lb_host->setStyleSheet(QStringLiteral("font-size:16px;color:#B18658;"));
    buildForm({lb_host});
}

void DialogLogin_network::slot_ok()
{
    // A second OK during a running attempt is ignored, so only one runs at a time.
    if (isBusy())
        return;
    const QString host = ip.trimmed();
    if (host.isEmpty() || hostName.trimmed().isEmpty() || !NetShareLogin::isValidHost(host)) {
        ToastMsg::show(this, QString(), tr("The network address could not be verified."));
        return;
    }
    if (checkLogin())
        startLogin(host, QString());
}

void DialogLogin_network::slot_loginFinished(bool p_flagOk, QString p_error)
{
    // Lifted before the outcome is looked at; after a failure slot_ok would otherwise ignore every
    // further try.
    setBusy(false);
    if (p_flagOk) {
        accept();
        return;
    }
    ToastMsg::show(this, QString(), p_error.isEmpty() ? tr("The network login failed.") : p_error);
}

} // namespace Dialog
