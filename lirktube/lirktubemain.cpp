/*
 * Routes page codes to the pages of one section. A click or a search becomes a JSON object with
 * "pageCode" and "data" for goToMoveNewOrderPage(), and movePageOnly() resets the top area,
 * creates the page if needed, makes it current and passes it the data. Page signals are connected
 * when createPageOnFirstUse() reports a new page, so a revisit adds no second connection. The
 * channel page can enlarge the top area with a banner, which the next move undoes.
 */
#include "lirktube/lirktubemain.h"

#include "core/linker.h"
#include "lirktube/categoryselector.h"
#include "lirktube/lirktube_channel.h"
#include "lirktube/lirktube_collection.h"
#include "lirktube/lirktube_playlist.h"
#include "lirktube/lirktube_search.h"
#include "lirktube/lirktube_subscription.h"
#include "lirktube/lirktube_viewall.h"
#include "lirktube/lirktube_viewalldetail.h"
#include "lirktube/lirktubeexplore.h"
#include "lirktube/lirktubehome.h"
#include "widget/toastmsg.h"
#include "widget/topmenubar.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

const int TUBE_BANNER_HEIGHT = 200;

} // namespace

LirkTubeMain::LirkTubeMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 6;
    // The top area's own height, that of the navigation bar it holds.
    heightTopArea = widget_lirkTubeBG->minimumHeight();
    connect(linker, &Linker::signal_changeLirkTubeBG, this, &LirkTubeMain::slot_changeLirkTubeBG);
    connect(linker, &Linker::signal_search, this, &LirkTubeMain::slot_search);
    // Created and connected here rather than in showTabPage(), which relies on the pointer being
    // set.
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

// Undoes what slot_changeLirkTubeBG() sets: flag, background, height and picture. Without it the
// next page would keep the taller banner area.
void LirkTubeMain::resetTopArea()
{
    flagShowBanner = false;
    widget_lirkTubeBG->setStyleSheet(QStringLiteral("#widget_lirkTubeBG { background-color:#171717; }"));
    widget_lirkTubeBG->setFixedHeight(heightTopArea);
    lb_banner->setPixmap(QPixmap());
    lb_banner->hide();
}

void LirkTubeMain::showPage(QWidget *p_page, const QString &p_code, const QJsonObject &p_title, const QJsonArray &p_tabs)
{
    topMenuBar->setSelectedSubMenu(p_code);
    topMenuBar->setDataTopMenuBar(p_title, p_tabs);
    stackedWidget_content->setCurrentWidget(p_page);
}

// Page is a widget type with a setData() for a JSON object. A click with {"data": {"title":
// "Jazz"}} names the bar "Jazz" and keeps mainMenuCode 6; without a "title" the section's own name
// stays, and without "data" the page is shown with the content it already has.
template <class Page>
void LirkTubeMain::showViewAll(Page *p_page, const QString &p_code, const QJsonObject &p_data)
{
    QJsonObject title = sectionTitle();
    if (p_data.contains(QLatin1String("data"))) {
        const QJsonObject viewAllData = p_data.value(QLatin1String("data")).toObject();
        if (viewAllData.contains(QLatin1String("title")))
            title.insert("name", viewAllData.value(QLatin1String("title")));
        p_page->setData(viewAllData);
    }
    showPage(p_page, p_code, title, QJsonArray());
}

void LirkTubeMain::showTabPage(const QString &p_code)
{
    QWidget *page = nullptr;
    if (p_code == QLatin1String("home")) {
        page = home;
    } else if (p_code == QLatin1String("explore")) {
        if (createPageOnFirstUse(explore))
            connect(explore, &LirkTubeExplore::signal_clickedViewAll, this, &LirkTubeMain::slot_clickedViewAll);
        page = explore;
    } else if (p_code == QLatin1String("sub")) {
        if (createPageOnFirstUse(subscription))
            connect(subscription, &LirkTube_Subscription::signal_clickedChannel, this,
                    &LirkTubeMain::slot_clickedViewAll);
        // Runs on each visit, not just the first, as refreshData() does for the collection below;
        // home and explore get no such call here.
        subscription->requestSubscriptions();
        page = subscription;
    } else {
        // This branch takes whatever code is left, which is "myCollection" as long as
        // movePageOnly() passes just its four tab codes.
        if (createPageOnFirstUse(collection))
            connect(collection, &LirkTube_Collection::signal_clickedViewAll, this, &LirkTubeMain::slot_clickedViewAll);
        collection->refreshData();
        page = collection;
    }
    showPage(page, p_code, sectionTitle(), sectionTabs());
}

void LirkTubeMain::showChannel(const QJsonObject &p_data)
{
    createPageOnFirstUse(channel);
    // The channel must be current before setData(): slot_changeLirkTubeBG() does not show a banner
    // that arrives while another page is current. The bar hidden here is shown again by the next
    // movePageOnly().
    showPage(channel, QStringLiteral("sub_channel"), QJsonObject(), QJsonArray());
    topMenuBar->hide();
    if (p_data.contains(QLatin1String("data")))
        channel->setData(p_data.value(QLatin1String("data")).toObject());
}

void LirkTubeMain::movePageOnly(QString pageCode, QJsonObject data)
{
    resetTopArea();
    topMenuBar->show();
    AbstractMainContent::movePageOnly(pageCode, data);
    // The section's own title and tabs go up first, and the branches below replace them where a
    // page needs others. A code that matches no branch keeps them.
    topMenuBar->setSelectedSubMenu(pageCode);
    topMenuBar->setDataTopMenuBar(sectionTitle(), sectionTabs());
    if (pageCode == QLatin1String("home") || pageCode == QLatin1String("explore") || pageCode == QLatin1String("sub")
        || pageCode == QLatin1String("myCollection")) {
        showTabPage(pageCode);
    } else if (pageCode == QLatin1String("search")) {
        if (createPageOnFirstUse(searchPage))
            connect(searchPage, &LirkTube_Search::signal_changedMenuName, topMenuBar,
                    &TopMenuBar::slot_changedMenuNameText);
        // The blank title goes in before the text: a name the page reports through
        // signal_changedMenuName during setSearchText() would otherwise be overwritten. The
        // playlist page below follows the same order.
        showPage(searchPage, pageCode, QJsonObject(), QJsonArray());
        searchPage->setSearchText(data.value(QLatin1String("data")).toString());
    } else if (pageCode == QLatin1String("viewAll_explore_category")) {
        if (createPageOnFirstUse(categorySelector))
            connect(categorySelector, &CategorySelector::signal_clickedViewAll, this,
                    &LirkTubeMain::slot_clickedViewAll);
        showViewAll(categorySelector, pageCode, data);
    } else if (pageCode == QLatin1String("viewAll_home_playList") || pageCode == QLatin1String("viewAll_explore_playList")
               || pageCode == QLatin1String("viewAll_lirktube_playList")) {
        createPageOnFirstUse(viewAll);
        showViewAll(viewAll, pageCode, data);
    } else if (pageCode == QLatin1String("viewAll_category_detials")) {
        if (createPageOnFirstUse(viewAllDetail))
            connect(viewAllDetail, &LirkTube_ViewAllDetail::signal_clickedViewAll, this,
                    &LirkTubeMain::slot_clickedViewAll);
        showViewAll(viewAllDetail, pageCode, data);
    } else if (pageCode == QLatin1String("sub_channel")) {
        showChannel(data);
    } else if (pageCode == QLatin1String("playListInfo")) {
        if (createPageOnFirstUse(playList))
            connect(playList, &LirkTube_PlayList::signal_changedMenuName, topMenuBar,
                    &TopMenuBar::slot_changedMenuNameText);
        showPage(playList, pageCode, QJsonObject(), QJsonArray());
        playList->setData(data.value(QLatin1String("playList_info")).toObject());
    }
}

void LirkTubeMain::slot_clickedViewAll(QJsonObject p_jsonData)
{
    // The "viewAllMode" of the clicked item serves as the page code, and the whole object travels
    // along as "data", where showViewAll() and showChannel() look for it.
    goToMoveNewOrderPage(QJsonObject{{"pageCode", p_jsonData.value("viewAllMode").toString()}, {"data", p_jsonData}});
}

void LirkTubeMain::slot_search(QString p_text)
{
    // The text is counted as given, spaces included: "a" is refused, "ab" goes on.
    if (p_text.size() < 2) {
        ToastMsg::show(this, QString(), tr("Please enter at least two letters for the search word."));
        return;
    }
    goToMoveNewOrderPage(QJsonObject{{"pageCode", "search"}, {"data", p_text}});
}

void LirkTubeMain::slot_changeLirkTubeBG(QPixmap p_pixmap)
{
    pixmap_banner = p_pixmap;
    if (!channel || stackedWidget_content->currentWidget() != channel)
        return;
    flagShowBanner = true;
    widget_lirkTubeBG->setStyleSheet(QStringLiteral("#widget_lirkTubeBG { background-color:transparent; }"));
    // Expanding scales until both sides cover the area: a 400x100 picture for an area 1000 wide
    // becomes 1000x250, taller than the 200 of the label. A null pixmap still opens the area but
    // leaves the label's picture alone.
    if (!p_pixmap.isNull())
        lb_banner->setPixmap(p_pixmap.scaled(widget_lirkTubeBG->width(), TUBE_BANNER_HEIGHT,
                                             Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
    widget_lirkTubeBG->setFixedHeight(TUBE_BANNER_HEIGHT);
    lb_banner->resize(widget_lirkTubeBG->size());
    lb_banner->show();
}
