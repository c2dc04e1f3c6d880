#include "tidal/tidalgenresmain.h"

namespace tidal {

TidalGenresMain::TidalGenresMain(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
