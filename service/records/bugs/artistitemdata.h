#pragma once
// One Bugs artist.
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace bugs {

struct ArtistItemData
{
    int artist_id = 0;
    QString artist_nm;
    QString image;
    bool likes_yn = false;
    QString group_cd_nm;    // the artist's type, as the service names it
    QString gender_cd_nm;
    QStringList list_genre_nm;

    bool operator==(const ArtistItemData &o) const
    {
        return artist_id == o.artist_id && artist_nm == o.artist_nm && image == o.image && likes_yn == o.likes_yn
            && group_cd_nm == o.group_cd_nm && gender_cd_nm == o.gender_cd_nm && list_genre_nm == o.list_genre_nm;
    }
};

} // namespace bugs

Q_DECLARE_METATYPE(bugs::ArtistItemData)
