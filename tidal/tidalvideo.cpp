#include "tidal/tidalvideo.h"

namespace tidal {

TidalVideo::TidalVideo(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
