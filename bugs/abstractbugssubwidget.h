#pragma once
// Base of every Bugs page, on the common sub-page base.
#include "widget/abstractcommonsubwidget.h"
#include "widget/optmoretypes.h"

namespace bugs {

class AbstractBugsSubWidget : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    AbstractBugsSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);
};

} // namespace bugs
