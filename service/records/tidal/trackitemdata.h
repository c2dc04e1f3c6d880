#pragma once
// One TIDAL track as list rows, pages and the device queue carry it.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tidal {

struct TrackItemData {
    QString image;               // cover URL (the album's cover)
    QString title;
    QString albumName;
    int duration = 0;            // seconds
    int id = 0;
    QString audioQuality;        // quality tag as TIDAL sends it
    int album_id = 0;
    QList<int> list_artist_id;
    QStringList list_artist_name; // same order as list_artist_id
};

} // namespace tidal

Q_DECLARE_METATYPE(tidal::TrackItemData)
