#pragma once
// One storage entry the device can reach: a USB drive, a network share, a
// cloud drive, or a folder or file inside one. Its JSON form is what the
// device's folder and play commands take. The share password is held in
// memory only: never log it or show the share URL.
#include "core/storageentry.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class DataNetworkFolder : public QObject
{
    Q_OBJECT
public:
    explicit DataNetworkFolder(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json) { entry.setData(p_json); }
    QJsonObject getJsonData() const { return entry.getJsonData(); }
    // The share URL with the login in it, for opening the share.
    QString getSmbPath() const { return entry.getSmbPath(); }
    // The share URL without the login, for what is shown or kept.
    QString getSmbPathWithoutLogin() const { return entry.getSmbPathWithoutLogin(); }

    void setName(const QString &p_name) { entry.name = p_name; }
    void setPath(const QString &p_path) { entry.path = p_path; }

    QString getExt() const { return entry.ext; }
    QString getId() const { return entry.id; }
    QString getIp() const { return entry.ip; }
    bool getIsCloud() const { return entry.isCloud; }
    bool getIsDir() const { return entry.isDir; }
    bool getIsFile() const { return entry.isFile; }
    bool getIsServer() const { return entry.isServer; }
    bool getIsShare() const { return entry.isShare; }
    bool getIsUp() const { return entry.isUp; }
    QString getName() const { return entry.name; }
    QString getPath() const { return entry.path; }
    QString getPw() const { return entry.pw; }
    QString getRcloneServe() const { return entry.rcloneServe; }
    QString getSmbParamPath() const { return entry.smbParamPath; }
    QString getThumbnail() const { return entry.thumbnail; }

private:
    StorageEntry entry;
};
