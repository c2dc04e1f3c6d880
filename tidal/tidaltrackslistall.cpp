#include "tidal/tidaltrackslistall.h"

namespace tidal {

TidalTracksListAll::TidalTracksListAll(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
