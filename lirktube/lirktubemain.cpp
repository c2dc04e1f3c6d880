#include "lirktube/lirktubemain.h"

#include "core/linker.h"
#include "lirktube/lirktube_playlist.h"
#include "lirktube/lirktube_search.h"
#include "lirktube/lirktube_viewall.h"
#include "lirktube/lirktubehome.h"
#include "widget/toastmsg.h"
#include "widget/topmenubar.h"

#include <QStackedWidget>

LirkTubeMain::LirkTubeMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 6;
    connect(linker, &Linker::signal_search, this, &LirkTubeMain::slot_search);
    createPageOnFirstUse(home);
    connect(home, &LirkTubeHome::signal_clickedViewAll, this, &LirkTubeMain::slot_clickedViewAll);
    goToMoveNewOrderPage(QJsonObject{{"pageCode", "home"}});
}

QJsonObject LirkTubeMain::sectionTitle() const
{
    return QJsonObject{{"name", tr("LirkTube")}, {"mainMenuCode", 6}};
}

QJsonArray LirkTubeMain::sectionTabs() const
{
    return QJsonArray{QJsonObject{{"name", tr("Home")}, {"code", "home"}},
                      QJsonObject{{"name", tr("Explore")}, {"code", "explore"}},
                      QJsonObject{{"name", tr("Subscribe")}, {"code", "sub"}},
                      QJsonObject{{"name", tr("My collection")}, {"code", "myCollection"}}};
}

void LirkTubeMain::showPage(QWidget *p_page, const QString &p_code, const QJsonObject &p_title, const QJsonArray &p_tabs)
{
    topMenuBar->setSelectedSubMenu(p_code);
    topMenuBar->setDataTopMenuBar(p_title, p_tabs);
    stackedWidget_content->setCurrentWidget(p_page);
}

void LirkTubeMain::movePageOnly(QString pageCode, QJsonObject data)
{
    topMenuBar->show();
    AbstractMainContent::movePageOnly(pageCode, data);
    topMenuBar->setSelectedSubMenu(pageCode);
    topMenuBar->setDataTopMenuBar(sectionTitle(), sectionTabs());
    if (pageCode == QLatin1String("home")) {
        showPage(home, pageCode, sectionTitle(), sectionTabs());
    } else if (pageCode == QLatin1String("search")) {
        if (createPageOnFirstUse(searchPage))
            connect(searchPage, &LirkTube_Search::signal_changedMenuName, topMenuBar,
                    &TopMenuBar::slot_changedMenuNameText);
        showPage(searchPage, pageCode, QJsonObject(), QJsonArray());
        searchPage->setSearchText(data.value(QLatin1String("data")).toString());
    } else if (pageCode == QLatin1String("playListInfo")) {
        if (createPageOnFirstUse(playList))
            connect(playList, &LirkTube_PlayList::signal_changedMenuName, topMenuBar,
                    &TopMenuBar::slot_changedMenuNameText);
        showPage(playList, pageCode, QJsonObject(), QJsonArray());
        playList->setData(data.value(QLatin1String("playList_info")).toObject());
    } else if (pageCode == QLatin1String("viewAll_home_playList") || pageCode == QLatin1String("viewAll_explore_playList")
               || pageCode == QLatin1String("viewAll_lirktube_playList")) {
        createPageOnFirstUse(viewAll);
        QJsonObject title = sectionTitle();
        if (data.contains(QLatin1String("data"))) {
            const QJsonObject viewAllData = data.value(QLatin1String("data")).toObject();
            if (viewAllData.contains(QLatin1String("title")))
                title.insert("name", viewAllData.value(QLatin1String("title")));
            viewAll->setData(viewAllData);
        }
        showPage(viewAll, pageCode, title, QJsonArray());
    }
}

void LirkTubeMain::slot_clickedViewAll(QJsonObject p_jsonData)
{
    goToMoveNewOrderPage(QJsonObject{{"pageCode", p_jsonData.value("viewAllMode").toString()}, {"data", p_jsonData}});
}

void LirkTubeMain::slot_search(QString p_text)
{
    if (p_text.size() < 2) {
        ToastMsg::show(this, QString(), tr("Please enter at least two letters for the search word."));
        return;
    }
    goToMoveNewOrderPage(QJsonObject{{"pageCode", "search"}, {"data", p_text}});
}
