#pragma once
// One Qobuz playlist.
#include <QMetaType>
#include <QString>

namespace qobuz {

struct PlaylistItemData
{
    // A cover URL, or the word "qobuz_playlist" when the playlist has no picture.
    QString image;
    QString title;
    QString id;   // null until read from a reply
    QString ownerName;
    QString description;
    int numberOfTracks = 0;
    // True for the user's own playlists; set where those are listed.
    bool flagCreatedByUser = false;
};

} // namespace qobuz

Q_DECLARE_METATYPE(qobuz::PlaylistItemData)
