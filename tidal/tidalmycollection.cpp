#include "tidal/tidalmycollection.h"

namespace tidal {

TidalMycollection::TidalMycollection(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
