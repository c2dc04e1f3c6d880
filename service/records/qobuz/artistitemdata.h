#pragma once
// One Qobuz artist.
#include <QMetaType>
#include <QString>

namespace qobuz {

struct ArtistItemData
{
    QString image_large;
    // A cover URL, or the word "qobuz_artist" when the artist has no picture.
    QString image_medium;
    QString image_small;
    QString name;
    QString biography;
    int id = 0;
    int albums_count = 0;
};

} // namespace qobuz

Q_DECLARE_METATYPE(qobuz::ArtistItemData)
