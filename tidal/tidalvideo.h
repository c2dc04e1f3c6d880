#pragma once
// The TIDAL video tab: new and top music videos.
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalVideo : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalVideo(QWidget *parent = nullptr);
};

} // namespace tidal
