/*
 * Hands the page type and parent to the common base.
 */
#include "music/abstractmusicsubwidget.h"

namespace music {

AbstractMusicSubWidget::AbstractMusicSubWidget(MainUIType p_uiType, QWidget *parent)
    : common::AbstractCommonSubWidget(p_uiType, parent)
{
}

} // namespace music
