#include "tidal/tidalmaster.h"

namespace tidal {

TidalMaster::TidalMaster(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
