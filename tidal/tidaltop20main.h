#pragma once
// The TOP page of the TIDAL explore area: top tracks and albums.
#include "tidal/abstracttidalfeaturedmain.h"

namespace tidal {

class TidalTop20Main : public AbstractTidalFeaturedMain {
    Q_OBJECT
public:
    explicit TidalTop20Main(QWidget *parent = nullptr);
};

} // namespace tidal
