#include "bugs/abstractbugssubwidget.h"

namespace bugs {

AbstractBugsSubWidget::AbstractBugsSubWidget(MainUIType p_uiType, QWidget *parent)
    : common::AbstractCommonSubWidget(p_uiType, parent)
{
}

} // namespace bugs
