/*
 * The constructor creates the feed page and asks for a move to it; movePageOnly then fills the
 * title bar and brings the page to the front.
 */
#include "home/lirkhomemain.h"

#include "core/constants.h"
#include "home/lirkhomefeed.h"
#include "widget/topmenubar.h"

#include <QJsonArray>
#include <QStackedWidget>

LirkHomeMain::LirkHomeMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    // movePageOnly hands lirkHomeFeed to the stack, so the page has to exist before the move.
    createPageOnFirstUse(lirkHomeFeed);
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_FEED}});
}

void LirkHomeMain::movePageOnly(QString pageCode, QJsonObject data)
{
    topMenuBar->setVisible(true);
    AbstractMainContent::movePageOnly(pageCode, data);

    const QJsonObject title{{"name", tr("LirkHome")}, {KEY_MAIN_CODE, 0}};
    const QJsonArray tabs{QJsonObject{{"name", tr("Home")}, {"code", PAGECODE_FEED}}};
    topMenuBar->setSelectedSubMenu(pageCode);
    topMenuBar->setDataTopMenuBar(title, tabs);

    if (pageCode == PAGECODE_FEED)
        stackedWidget_content->setCurrentWidget(lirkHomeFeed);
}
