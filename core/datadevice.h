#pragma once
// One streamer on the local network: identity, address, the token every
// device request carries, model, firmware and its media database facts.
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QObject>
#include <QString>
#include <QVariantList>

class DataDevice : public QObject {
    Q_OBJECT
public:
    explicit DataDevice(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);
    void setData(const QVariantList &p_rows);

    QString getDeviceID() const { return deviceID; }
    QString getDeviceIP() const { return deviceIP; }
    QString getDeviceName() const { return deviceName; }
    QString getDeviceLirkToken() const { return deviceLirkToken; }
    QString getDeviceType() const { return deviceType; }
    QString getDeviceVersion() const { return deviceVersion; }
    bool getIsDbScanning() const { return isDbScanning; }
    int getMusicPlaytype() const { return musicPlaytype; }
    qint64 getDbFileSize() const { return dbFileSize; }

    // What the device plays now, as the state poll reports it.
    QString playType;

private:
    // The six text keys, in reading order, with their fields.
    QList<QPair<QString, QString *>> textFields();

    // A media database may exceed 2 GiB, so the size is 64-bit throughout.
    qint64 dbFileSize = 0;
    QString deviceID;
    QString deviceIP;
    QString deviceName;
    QString deviceLirkToken;
    QString deviceType;
    QString deviceVersion;
    bool isDbScanning = false;
    int musicPlaytype = 0;
};
