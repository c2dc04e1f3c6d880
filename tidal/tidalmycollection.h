#pragma once
// The TIDAL my-collection tab: the member's playlists, albums, tracks, artists and videos.
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalMycollection : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalMycollection(QWidget *parent = nullptr);
};

} // namespace tidal
