#include "music/composerinfo.h"

ComposerInfo::ComposerInfo(QWidget *parent)
    : QWidget(parent)
{
}

void ComposerInfo::setData(QJsonObject p_data)
{
    Q_UNUSED(p_data)
}
