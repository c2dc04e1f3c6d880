#pragma once
// One Bugs music-PD album: a curated playlist with tags.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace bugs {

struct PD_AlbumItemData
{
    int es_album_id = 0;
    QString title;
    QString image;
    bool likes_yn = false;
    QString pd_nickname;   // the curator
    // Parallel lists, one entry per tag.
    QList<int> list_tag_id;
    QStringList list_tag_nm;

    bool operator==(const PD_AlbumItemData &o) const
    {
        return es_album_id == o.es_album_id && title == o.title && image == o.image && likes_yn == o.likes_yn
            && pd_nickname == o.pd_nickname && list_tag_id == o.list_tag_id && list_tag_nm == o.list_tag_nm;
    }
};

} // namespace bugs

Q_DECLARE_METATYPE(bugs::PD_AlbumItemData)
