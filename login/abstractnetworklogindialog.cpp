/*
 * Holds the login form and hands what was typed to NetShareLogin. A derived dialog calls
 * buildForm() once, then from slot_ok() runs checkLogin() and startLogin(); the outcome arrives in
 * its slot_loginFinished(). The busy state set on the way stays until the derived dialog clears it
 * with setBusy(false).
 */
#include "login/abstractnetworklogindialog.h"

#include "core/netsharelogin.h"
#include "widget/toastmsg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog {

AbstractNetworkLoginDialog::AbstractNetworkLoginDialog(QWidget *parent)
    : AbstractDialog(parent, true)
{
    le_id = createInputField(30, tr("ID"));
    le_pw = createInputField(30, tr("password"));
    le_pw->setEchoMode(QLineEdit::Password);

    login = new NetShareLogin(this);
    // The slot is pure virtual, so the signal ends in the derived dialog's override.
    connect(login, &NetShareLogin::signal_finished, this, &AbstractNetworkLoginDialog::slot_loginFinished);
}

void AbstractNetworkLoginDialog::buildForm(const QList<QWidget *> &p_firstLines)
{
    auto *vl_body = new QVBoxLayout();
    vl_body->setContentsMargins(25, 25, 25, 30);
    vl_body->setSpacing(8);
    for (QWidget *line : p_firstLines)
        vl_body->addWidget(line);
    // The layout adds its own spacing of 8 between neighbours, so a spacer of 12 makes a gap of
    // 20; the next two make 30 and 35 the same way.
    vl_body->addSpacing(20 - 8);
    vl_body->addWidget(le_id);
    vl_body->addSpacing(30 - 8);
    vl_body->addWidget(le_pw);
    vl_body->addSpacing(35 - 8);
    btn_ok = addButtonRow(vl_body, tr("Confirm"));
    connect(btn_ok, &QPushButton::clicked, this, &AbstractNetworkLoginDialog::slot_ok);
    contentLayout()->addLayout(vl_body);
}

QString AbstractNetworkLoginDialog::typedId() const
{
    return le_id->text();
}

QString AbstractNetworkLoginDialog::typedPassword() const
{
    return le_pw->text();
}

// Control characters get a message of their own, since they cannot be seen in the field; other
// refusals share the general one.
bool AbstractNetworkLoginDialog::checkLogin()
{
    if (NetShareLogin::isValidLogin(typedId()) && NetShareLogin::isValidLogin(typedPassword()))
        return true;
    if (NetShareLogin::hasControlCharacter(typedId()) || NetShareLogin::hasControlCharacter(typedPassword()))
        ToastMsg::show(this, QString(),
                       tr("The ID and password cannot hold line breaks, tabs or other control characters."));
    else
        ToastMsg::show(this, QString(), tr("Please check the ID and password."));
    return false;
}

void AbstractNetworkLoginDialog::startLogin(const QString &p_host, const QString &p_path)
{
    setBusy(true);
    // A login that cannot start reports through the same slot, but before startLogin() returns, so
    // the override must cope with being called from inside it.
    if (!login->start(p_host, p_path, typedId(), typedPassword()))
        slot_loginFinished(false, QString());
}

// Needs btn_ok, which exists only after buildForm().
void AbstractNetworkLoginDialog::setBusy(bool p_flagBusy)
{
    flagBusy = p_flagBusy;
    btn_ok->setEnabled(!p_flagBusy);
}

} // namespace Dialog
