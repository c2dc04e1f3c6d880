#include "music/genreinfo.h"

GenreInfo::GenreInfo(QWidget *parent)
    : QWidget(parent)
{
}

void GenreInfo::setData(QJsonObject p_data)
{
    Q_UNUSED(p_data)
}
