#pragma once
// One TIDAL genre: its playlists, new tracks and new albums.
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalGenresMain : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalGenresMain(QWidget *parent = nullptr);
};

} // namespace tidal
