#pragma once
// Base of every Bugs page, on the common sub-page base.
#include "playback/optmorepopup.h"
#include "widget/abstractcommonsubwidget.h"

namespace bugs {

class AbstractBugsSubWidget : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    AbstractBugsSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);
};

} // namespace bugs
