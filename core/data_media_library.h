#pragma once
// One location the device scans for music and video (a USB folder, a network
// share or a cloud drive), with its scan state and what it found there. The
// element is kept as received, because removing the location sends it back.
#include "core/storageentry.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class Data_Media_Library : public QObject
{
    Q_OBJECT
public:
    explicit Data_Media_Library(const QJsonObject &json, QObject *parent = nullptr);

    QJsonObject getJsonData() const { return jsonData; }
    // "waiting", "scanning", "Importing track N (audio A, video V)" or "Not connected".
    QString getDbStatusText() const;

    QString getDate_finished() const { return date_finished; }
    int getDbStatus() const { return dbStatus; }
    int getNumalbums() const { return numalbums; }
    int getNumartists() const { return numartists; }
    int getSongCnt() const { return songCnt; }
    int getVideoCnt() const { return videoCnt; }

    QString getExt() const { return info.ext; }
    QString getId() const { return info.id; }
    QString getIp() const { return info.ip; }
    bool getIsCloud() const { return info.isCloud; }
    bool getIsDir() const { return info.isDir; }
    bool getIsFile() const { return info.isFile; }
    bool getIsServer() const { return info.isServer; }
    bool getIsShare() const { return info.isShare; }
    bool getIsUp() const { return info.isUp; }
    QString getName() const { return info.name; }
    QString getPath() const { return info.path; }
    QString getPw() const { return info.pw; }
    QString getRcloneServe() const { return info.rcloneServe; }
    QString getSmbParamPath() const { return info.smbParamPath; }
    QString getThumbnail() const { return info.thumbnail; }

private:
    void setData(const QJsonObject &p_json);

    QJsonObject jsonData;
    QString date_finished;
    // An element without a state counts as not connected.
    int dbStatus = -1;
    int numalbums = 0;
    int numartists = 0;
    int songCnt = 0;
    int videoCnt = 0;
    StorageEntry info;
};
