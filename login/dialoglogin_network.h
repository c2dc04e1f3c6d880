#pragma once
// Logs the PC in to an SMB host that it cannot browse yet: the user gives an
// ID and a password, the PC connects to the host's root with them. exec()
// gives 1 only when the connection was made.
#include "login/abstractnetworklogindialog.h"

#include <QString>

namespace Dialog {

class DialogLogin_network : public AbstractNetworkLoginDialog
{
    Q_OBJECT
public:
    DialogLogin_network(QString ip, QString hostName, QWidget *parent = nullptr);

protected slots:
    void slot_ok() override;
    void slot_loginFinished(bool p_flagOk, QString p_error) override;

private:
    QString ip;
    QString hostName;
};

} // namespace Dialog
