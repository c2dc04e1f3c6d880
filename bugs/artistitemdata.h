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
};

} // namespace bugs

Q_DECLARE_METATYPE(bugs::ArtistItemData)
