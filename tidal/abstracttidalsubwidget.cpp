#include "tidal/abstracttidalsubwidget.h"

namespace tidal {

AbstractTidalSubWidget::AbstractTidalSubWidget(MainUIType p_uiType, QWidget *parent)
    : common::AbstractCommonSubWidget(p_uiType, parent)
{
}

} // namespace tidal
