#pragma once
// One TIDAL artist as tiles and pages carry it.
#include <QMetaType>
#include <QString>

namespace tidal {

struct ArtistItemData {
    QString image;               // picture URL
    QString name;
    int id = 0;
};

} // namespace tidal

Q_DECLARE_METATYPE(tidal::ArtistItemData)
