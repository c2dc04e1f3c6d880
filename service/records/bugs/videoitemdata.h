#pragma once
// One Bugs music video. Pages keep the service's own objects beside these
// records (they go to the device as they came), so it has no JSON form.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace bugs {

struct VideoItemData
{
    int mv_id = 0;
    QString mv_title;
    QString len;
    QString image;
    bool likes_yn = false;
    bool adult_yn = false;
    bool service_yn = false;
    int track_id = 0;   // the track the video belongs to
    int album_id = 0;
    QList<int> list_artist_id;
    QStringList list_artist_nm;
};

} // namespace bugs

Q_DECLARE_METATYPE(bugs::VideoItemData)
