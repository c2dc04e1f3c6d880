#include "spotify/spotifymain.h"

#include "core/constants.h"
#include "widget/topmenubar.h"

#include <QJsonArray>

namespace {

const int SPOTIFY_MAINMENU_CODE = 12;

} // namespace

SpotifyMain::SpotifyMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = SPOTIFY_MAINMENU_CODE;
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, QStringLiteral("home")}});
}

void SpotifyMain::movePageOnly(QString pageCode, QJsonObject data)
{
    const QJsonObject title{{"name", tr("Spotify")}, {KEY_MAIN_CODE, SPOTIFY_MAINMENU_CODE}};
    const QJsonArray subMenus{QJsonObject{{"name", tr("Home")}, {"code", QStringLiteral("home")}}};
    topMenuBar->show();
    AbstractMainContent::movePageOnly(pageCode, data);
    // The full-screen page shows no section menu.
    if (pageCode == PAGECODE_PLAYFULLSCREEN)
        return;
    topMenuBar->setSelectedSubMenu(pageCode);
    topMenuBar->setDataTopMenuBar(title, subMenus);
}
