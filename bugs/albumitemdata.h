#pragma once
// One Bugs album.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace bugs {

struct AlbumItemData
{
    int album_id = 0;
    QString title;
    QString album_image;
    bool valid_yn = false;
    bool likes_yn = false;   // among the user's likes
    QList<int> list_artist_id;
    QStringList list_artist_nm;
};

} // namespace bugs

Q_DECLARE_METATYPE(bugs::AlbumItemData)
