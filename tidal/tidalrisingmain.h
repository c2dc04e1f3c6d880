#pragma once
// The TIDAL Rising page of the TIDAL explore area: rising tracks and albums.
#include "tidal/abstracttidalfeaturedmain.h"

namespace tidal {

class TidalRisingMain : public AbstractTidalFeaturedMain {
    Q_OBJECT
public:
    explicit TidalRisingMain(QWidget *parent = nullptr);
};

} // namespace tidal
