/*
 * Carries one track as a copyable value, with its album, artists and music video ids flattened
 * into it.
 */
#pragma once
// One Bugs track.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace bugs {

struct TrackItemData
{
    int track_id = 0;
    QString track_title;
    QString len;   // minutes:seconds, such as "3:05"
    bool likes_yn = false;
    bool service_yn = false;   // the streaming right
    bool adult_yn = false;
    QString album_title;
    QString album_image;
    int album_id = 0;
    QList<int> list_artist_id;
    QStringList list_artist_nm;
    QList<int> list_mv_id;   // non-empty: the track has music videos

    // A field added to the record needs a term here, or two tracks differing only in it compare
    // equal. len is compared as text.
    bool operator==(const TrackItemData &o) const
    {
        return track_id == o.track_id && track_title == o.track_title && len == o.len && likes_yn == o.likes_yn
            && service_yn == o.service_yn && adult_yn == o.adult_yn && album_title == o.album_title
            && album_image == o.album_image && album_id == o.album_id && list_artist_id == o.list_artist_id
            && list_artist_nm == o.list_artist_nm && list_mv_id == o.list_mv_id;
    }
};

} // namespace bugs

// Stands at global scope because the macro specialises a Qt template, which cannot be done inside
// namespace bugs.
Q_DECLARE_METATYPE(bugs::TrackItemData)
