#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

AbstractQobuzSubWidget::AbstractQobuzSubWidget(MainUIType p_uiType, QWidget *parent)
    : common::AbstractCommonSubWidget(p_uiType, parent)
{
}

} // namespace qobuz
