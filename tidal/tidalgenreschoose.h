#pragma once
// Every TIDAL genre as a list.
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalGenresChoose : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalGenresChoose(QWidget *parent = nullptr);
};

} // namespace tidal
