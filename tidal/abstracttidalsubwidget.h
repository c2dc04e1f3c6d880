#pragma once
// Base of every TIDAL page, on the common sub-page base.
#include "widget/abstractcommonsubwidget.h"

namespace tidal {

class AbstractTidalSubWidget : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    AbstractTidalSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);
};

} // namespace tidal
