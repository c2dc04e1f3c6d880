#include "tidal/tidalmoodsmain.h"

namespace tidal {

TidalMoodsMain::TidalMoodsMain(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
}

} // namespace tidal
