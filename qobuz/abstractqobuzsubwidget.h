#pragma once
// Base of every Qobuz page, on the common sub-page base.
#include "widget/abstractcommonsubwidget.h"
#include "widget/optmoretypes.h"

namespace qobuz {

class AbstractQobuzSubWidget : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    AbstractQobuzSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);
};

} // namespace qobuz
