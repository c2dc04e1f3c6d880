#pragma once
// The whole list of videos behind a TIDAL "View All".
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalVideoListAll : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalVideoListAll(QWidget *parent = nullptr);
};

} // namespace tidal
