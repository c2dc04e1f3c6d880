/*
 * Runs a section with a single page, its home, which is built at once and put in front whenever
 * its code arrives.
 */
#include "music/musicmain_2.h"

#include "core/constants.h"
#include "music/musichome_2.h"
#include "widget/topmenubar.h"

#include <QStackedWidget>

#include <QJsonArray>

namespace music {

// Its main-menu code stays the base's: the section offers no playlist adder.
MusicMain_2::MusicMain_2(QWidget *parent)
    : AbstractMainContent(parent)
{
    // Made without a parent; addWidget on the next line gives it to the stack, which then owns it.
    musicHome = new MusicHome_2;
    stackedWidget_content->addWidget(musicHome);
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_M2_HOME}});
}

void MusicMain_2::movePageOnly(QString pageCode, QJsonObject data)
{
    const QJsonObject title{{"name", tr("Music (Test)")}, {KEY_MAIN_CODE, 2}};
    const QJsonArray subMenus{QJsonObject{{"name", tr("Home")}, {"code", PAGECODE_M2_HOME}}};
    topMenuBar->show();
    AbstractMainContent::movePageOnly(pageCode, data);
    // Another code leaves the bar's contents and the page as they are.
    if (pageCode == PAGECODE_M2_HOME) {
        topMenuBar->setSelectedSubMenu(pageCode);
        topMenuBar->setDataTopMenuBar(title, subMenus);
        stackedWidget_content->setCurrentWidget(musicHome);
    }
}

} // namespace music
