#pragma once
// One Qobuz album.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace qobuz {

struct AlbumItemData
{
    QString id;   // Qobuz album ids are strings
    QString image_large;
    QString image_small;
    QString image_thumbnail;
    QString title;
    int tracks_count = 0;
    QList<int> list_artist_id;
    QStringList list_artist_name;
};

} // namespace qobuz

Q_DECLARE_METATYPE(qobuz::AlbumItemData)
