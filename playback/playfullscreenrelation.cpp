#include "playback/playfullscreenrelation.h"

PlayFullScreenRelation::PlayFullScreenRelation(QWidget *parent)
    : QWidget(parent)
{
}

void PlayFullScreenRelation::setDataPlayFullScreen(QJsonObject p_data)
{
    Q_UNUSED(p_data)
}
