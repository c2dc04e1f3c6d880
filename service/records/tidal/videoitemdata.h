#pragma once
// One video (TIDAL's, and the Qobuz section's too). It has no JSON form of
// its own: the API object is kept whole because that is what the device
// queues for it.
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tidal {

struct VideoItemData {
    QString image;               // 320 x 180 image URL
    QString title;
    int id = 0;
    int duration = 0;            // seconds
    QString quality;
    QString type;
    QList<int> list_artist_id;
    QStringList list_artist_name; // same order as list_artist_id
    QJsonObject jsonObj_toPlay;  // the whole API object, unchanged
};

} // namespace tidal

Q_DECLARE_METATYPE(tidal::VideoItemData)
