#pragma once
// One video of the device's video library (its folder is the "album").
// Each setData takes only the keys the object holds; a value of another
// JSON type gives "", 0 or false.
#include <QJsonObject>
#include <QObject>
#include <QString>

class DataVideoAlbum : public QObject
{
    Q_OBJECT
public:
    explicit DataVideoAlbum(QObject *parent = nullptr);
    DataVideoAlbum(const QJsonObject &p_json, QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);

    QString getId() const { return id; }
    QString getAlbum() const { return album; }
    QString getVideoTitle() const { return videoTitle; }
    QString getVideoFilePath() const { return videoFilePath; }
    int getAlbumCnt() const { return albumCnt; }
    int getVideoDateaAdd() const { return videoDateaAdd; }
    int getVideoDuration() const { return videoDuration; }
    int getVideoSize() const { return videoSize; }

private:
    QString id;
    QString album;
    QString videoTitle;
    QString videoFilePath;
    int albumCnt = 0;
    int videoDateaAdd = 0;
    int videoDuration = 0;
    int videoSize = 0;
};
