#include "tidal/tidalvideolistall.h"

namespace tidal {

TidalVideoListAll::TidalVideoListAll(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
