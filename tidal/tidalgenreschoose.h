#pragma once
// Every TIDAL genre as a list, one row per genre the shared genre list
// held when the page was made.
#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

class TidalGenresChoose : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalGenresChoose(QWidget *parent = nullptr);

public slots:
    void slot_clickGenreBtn();
};

} // namespace tidal
