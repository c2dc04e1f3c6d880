#include "spotify/spotifymain.h"

SpotifyMain::SpotifyMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 12;
}

void SpotifyMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}
