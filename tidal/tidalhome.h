#pragma once
// The TIDAL home tab: suggested and master-quality albums and playlists.
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalHome : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalHome(QWidget *parent = nullptr);
};

} // namespace tidal
