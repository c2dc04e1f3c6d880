#include "music/artistinfo.h"

ArtistInfo::ArtistInfo(QWidget *parent)
    : QWidget(parent)
{
}

void ArtistInfo::setData(QJsonObject p_data)
{
    Q_UNUSED(p_data)
}
