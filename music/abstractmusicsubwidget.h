#pragma once
// Base of the second-generation music pages; everything they share comes
// from the common sub-page base.
#include "widget/abstractcommonsubwidget.h"
#include "widget/optmoretypes.h"

namespace music {

class AbstractMusicSubWidget : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    AbstractMusicSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);
};

} // namespace music
