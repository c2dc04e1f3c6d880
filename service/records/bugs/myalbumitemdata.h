/*
 * Holds one playlist as a value for QVariant; two records are equal only when id, title, image and
 * track count all match.
 */
#pragma once
// One playlist of the user's own.
#include <QMetaType>
#include <QString>

namespace bugs {

struct MyAlbumItemData
{
    int playlist_id = 0;
    QString title;
    QString image;
    int track_count = 0;

    bool operator==(const MyAlbumItemData &o) const
    {
        return playlist_id == o.playlist_id && title == o.title && image == o.image && track_count == o.track_count;
    }
};

} // namespace bugs

Q_DECLARE_METATYPE(bugs::MyAlbumItemData)
