#pragma once
// One TIDAL album as list rows, tiles and pages carry it.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tidal {

struct AlbumItemData {
    QString image;               // cover URL
    QString title;
    int id = 0;
    int numberOfTracks = 0;
    QList<int> list_artist_id;
    QStringList list_artist_name; // same order as list_artist_id
};

} // namespace tidal

Q_DECLARE_METATYPE(tidal::AlbumItemData)
