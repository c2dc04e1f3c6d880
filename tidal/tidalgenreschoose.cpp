#include "tidal/tidalgenreschoose.h"

namespace tidal {

TidalGenresChoose::TidalGenresChoose(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
