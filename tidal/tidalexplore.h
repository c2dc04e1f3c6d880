#pragma once
// The TIDAL explore tab: genres, moods, the NEW, TOP and Rising entries, suggested tracks and albums.
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalExplore : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalExplore(QWidget *parent = nullptr);
};

} // namespace tidal
