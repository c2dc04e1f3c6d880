#pragma once
// One TIDAL playlist as tiles and pages carry it.
#include <QMetaType>
#include <QString>

namespace tidal {

struct PlaylistItemData {
    QString image;               // square image URL
    QString title;
    QString uuid;
    QString creatorName;
    QString description;
    int numberOfTracks = 0;
    // Set by the API client for playlists the member created.
    bool flagCreatedByUser = false;
};

} // namespace tidal

Q_DECLARE_METATYPE(tidal::PlaylistItemData)
