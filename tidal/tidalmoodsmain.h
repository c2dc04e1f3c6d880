#pragma once
// One TIDAL mood: its playlists, page by page.
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalMoodsMain : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalMoodsMain(QWidget *parent = nullptr);
};

} // namespace tidal
