#include "tidal/tidalhome.h"

namespace tidal {

TidalHome::TidalHome(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
