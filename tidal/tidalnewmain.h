#pragma once
// The NEW page of the TIDAL explore area: new tracks and albums.
#include "tidal/abstracttidalfeaturedmain.h"

namespace tidal {

class TidalNewMain : public AbstractTidalFeaturedMain {
    Q_OBJECT
public:
    explicit TidalNewMain(QWidget *parent = nullptr);
};

} // namespace tidal
