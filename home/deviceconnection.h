#pragma once
// The connection to the chosen device and the member session the device
// keeps: the connection request and its answer (the device stays the one at
// the address asked for, with the whole record it gives), the stored device row,
// the member stored on the device, its check with the cloud, and the
// automatic login with the credentials kept on this PC. It shows nothing:
// the home layout opens the failure dialog, shows the messages and starts
// the media database download on its signals.
#include <QJsonObject>
#include <QObject>
#include <QString>

#include "core/netutil.h"

#include <functional>

class DeviceConnection : public QObject {
    Q_OBJECT
public:
    explicit DeviceConnection(QObject *parent = nullptr);

    // Asks the device at p_ip (not empty) to connect; only the answer to
    // the last address asked for counts. When it fails for the current
    // device, the connection runs once more as soon as that device answers
    // the poll.
    void connectDevice(QString p_ip);
    // Asks the current device for the member it keeps.
    void requestGetLirkUserInfo();

signals:
    // The answer to the connection failed or lacks its parts.
    void signal_failed();
    // A good answer came, before anything else is done with it.
    void signal_answered();
    // The local copy of the media database is stale (emitted before the
    // device row is stored).
    void signal_stale();
    // A message for the user.
    void signal_message(const QString &p_text);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private slots:
    void slotPollAnswered();

private:
    void sendConnection(const QString &p_ip);
    void sendRequest(int p_id, const QString &p_url, const QJsonObject &p_json);
    void emitConnected();
    void responseDeviceConnected(const QString &p_ip, const QJsonObject &p_jsonObject);
    bool isStoredDevice() const;
    void responseGetLirkUserInfo(const QJsonObject &p_jsonObject);
    void requestUserGet();
    void responseUserGet(const QJsonObject &p_jsonObject);
    void refuseMemberSession();
    void autoLogin();
    void responseAuthLogin(const QJsonObject &p_jsonObject);
    void requestSetLirkUserInfo();

    NetUtil netUtil;
    // The address of the last connection asked for.
    QString connectingIP;
    // The current device whose connection failed, until the poll finds it
    // answering; empty when none is waited for.
    QString retryIP;
    // The connection asked for has been run again once already.
    bool flagRetried = false;
    // The device whose stored member session was asked for.
    QString requestedUserInfoDeviceID;
};
