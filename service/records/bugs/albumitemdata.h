/*
 * Carries one album as a plain value that a QVariant can hold; equality compares every field, so a
 * changed like alone makes two records differ.
 */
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

    // Lists compare by order too: artist ids {1, 2} and {2, 1} are unequal.
    bool operator==(const AlbumItemData &o) const
    {
        return album_id == o.album_id && title == o.title && album_image == o.album_image && valid_yn == o.valid_yn
            && likes_yn == o.likes_yn && list_artist_id == o.list_artist_id && list_artist_nm == o.list_artist_nm;
    }
};

} // namespace bugs

Q_DECLARE_METATYPE(bugs::AlbumItemData)
