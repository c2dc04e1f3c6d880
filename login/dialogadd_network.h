#pragma once
// Registers a network share on the device: its address, user and password.
// The PC connects to the share first (only a successful connection goes on),
// then the device is told of it; the dialog closes once the device agreed and
// stays open with what was typed otherwise. The opener may fill the fields
// first (setData), then runs the dialog with exec().
#include "login/abstractnetworklogindialog.h"

#include <QJsonObject>
#include <QString>

class QLineEdit;

namespace Dialog {

class DialogAdd_Network : public AbstractNetworkLoginDialog
{
    Q_OBJECT
public:
    explicit DialogAdd_Network(QWidget *parent = nullptr);

    void setData(QString p_address, QString p_id, QString p_pw);

protected slots:
    void slot_ok() override;
    void slot_loginFinished(bool p_flagOk, QString p_error) override;

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    // Host and share path of the typed address; false, after telling the
    // user, when it names no share.
    bool checkAddress(QString &p_host, QString &p_sharePath);
    void requestAddNetworkFolder();
    void applyAddResult(const QJsonObject &p_reply);

    const int HTTP_ADD_NETWORK = 99;

    QLineEdit *le_address = nullptr;
    // The share being registered, between its connection and the request.
    QString pendingHost;
    QString pendingSharePath;
    QString pendingId;
    QString pendingPw;
};

} // namespace Dialog
