#pragma once
// The videos of one album of the device's library: a header with their
// count and total length, Play All, Shuffle Play and one row per video.
#include "core/abstractpage.h"

#include <QJsonArray>
#include <QList>

class DataVideoAlbum;
class QLabel;
class QListWidget;

class VideoDetail : public AbstractPage
{
    Q_OBJECT
public:
    explicit VideoDetail(QWidget *parent = nullptr);

    // {"folderName": album name, "arr_video": [video objects]}
    void setData(QJsonObject videoInfo);
    // 64 bits: an album's total can pass what an int holds (596 hours).
    static QString formatDuration(qint64 milliseconds);

signals:
    void signal_changedMenuName(QString p_menuName);

public slots:
    void slot_clickedPlay();
    void slot_clickedShuffle();
    void slot_delegateClicked(int p_index, int p_btnType);

private:
    void setUIControl();
    QWidget *createHeader();
    void clearList();
    void appendRow(int index);
    // Every video for index < 0, else the one at index.
    QJsonArray getPlayList(int index) const;
    void requestPlay(QJsonArray items, bool shuffle);

    const int HTTP_PLAY = 99;

    QList<DataVideoAlbum *> list_video;
    QLabel *lb_title = nullptr;
    QLabel *lb_info = nullptr;
    QListWidget *listWidget = nullptr;
};
