#include "tidal/tidalexplore.h"

namespace tidal {

TidalExplore::TidalExplore(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
