#include "music/musice_playlist.h"

Musice_playlist::Musice_playlist(QWidget *parent)
    : QWidget(parent)
{
}

void Musice_playlist::setData(QJsonObject p_jsonData)
{
    Q_UNUSED(p_jsonData)
}
