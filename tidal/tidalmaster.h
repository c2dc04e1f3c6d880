#pragma once
// The TIDAL master tab: new master-quality albums and playlists.
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalMaster : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalMaster(QWidget *parent = nullptr);
};

} // namespace tidal
