#pragma once
// The whole list of tracks behind a TIDAL "View All".
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalTracksListAll : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalTracksListAll(QWidget *parent = nullptr);
};

} // namespace tidal
