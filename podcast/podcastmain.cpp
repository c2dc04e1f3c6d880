/*
 * Switches between the pages of the podcast section. A navigation object carries a page code and
 * optional data; movePageOnly resets the artwork band and the top menu, then looks the code up in
 * a static table of member functions and runs the one it finds. That function creates its page on
 * first use, puts it on the shared stack and hands over the data. Clicks in the category page and
 * searches from the linker arrive as slots, which build such an object for goToMoveNewOrderPage
 * instead of showing a page themselves.
 */
#include "podcast/podcastmain.h"

#include "core/constants.h"
#include "core/linker.h"
#include "podcast/podcast_category.h"
#include "podcast/podcast_category_detail.h"
#include "podcast/podcast_channel.h"
#include "podcast/podcast_home.h"
#include "podcast/podcast_search.h"
#include "podcast/podcast_subscription.h"
#include "widget/toastmsg.h"
#include "widget/topmenubar.h"

#include <QStackedWidget>

namespace {

const int PODCAST_MAINMENU_CODE = 8;
// The genre shown when the navigation data names none.
const int FIRST_GENRE = 1;

} // namespace

PodCastMain::PodCastMain(QWidget *parent)
    : AbstractMainContentForPodcast(parent)
{
    mainMenuCode = PODCAST_MAINMENU_CODE;
    connect(linker, &Linker::signal_search, this, &PodCastMain::slot_search);
    createPageOnFirstUse(page_home);
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_PC_HOME}});
}

QJsonObject PodCastMain::titleObject() const
{
    return QJsonObject{{"name", tr("Podcast")}, {KEY_MAIN_CODE, PODCAST_MAINMENU_CODE}};
}

QJsonArray PodCastMain::tabs() const
{
    return QJsonArray{QJsonObject{{"name", tr("Popular")}, {"code", PAGECODE_PC_HOME}},
                      QJsonObject{{"name", tr("CATEGORY")}, {"code", PAGECODE_PC_CATEGORY}},
                      QJsonObject{{"name", tr("SUBSCRIBE")}, {"code", PAGECODE_PC_SUBSCRIBE}}};
}

// Built once, on the first call. A new page needs an entry here as well as its show method, or its
// code finds no handler.
const QHash<QString, PodCastMain::PageHandler> &PodCastMain::pageTable()
{
    static const QHash<QString, PageHandler> table{
        {PAGECODE_PC_HOME, &PodCastMain::showHome},
        {PAGECODE_PC_CATEGORY, &PodCastMain::showCategory},
        {PAGECODE_PC_SUBSCRIBE, &PodCastMain::showSubscription},
        {PAGECODE_PC_CATEGORY_DETAIL, &PodCastMain::showGenre},
        {PAGECODE_PC_SUB_CHANNEL, &PodCastMain::showChannel},
        {PAGECODE_PC_SEARCH, &PodCastMain::showSearch},
    };
    return table;
}

void PodCastMain::movePageOnly(QString pageCode, QJsonObject data)
{
    // A page shows the band only once it hands over a channel picture.
    hidePodcastBackground();
    topMenuBar->show();
    AbstractMainContent::movePageOnly(pageCode, data);
    // The full-screen player leaves the menu's selection and title as they were.
    if (pageCode == PAGECODE_PLAYFULLSCREEN)
        return;
    // The tabs are set for every remaining page; the genre, channel and search handlers then
    // replace them with a bare title, so the handler has to run last.
    topMenuBar->setSelectedSubMenu(pageCode);
    topMenuBar->setDataTopMenuBar(titleObject(), tabs());
    // An unknown code yields a null member pointer, and the current page stays.
    const PageHandler handler = pageTable().value(pageCode);
    if (handler)
        (this->*handler)(data);
}

void PodCastMain::showHome(const QJsonObject &)
{
    createPageOnFirstUse(page_home);
    page_home->requestData();
    stackedWidget_content->setCurrentWidget(page_home);
}

void PodCastMain::showCategory(const QJsonObject &)
{
    // True just when the page was made now, so the signal is connected once; a connection per
    // visit would repeat the navigation for one click.
    if (createPageOnFirstUse(page_category))
        connect(page_category, &Podcast_Category::signal_reqSubPage, this, &PodCastMain::slot_clickedViewAll);
    stackedWidget_content->setCurrentWidget(page_category);
    page_category->requestData(false);
}

void PodCastMain::showSubscription(const QJsonObject &)
{
    createPageOnFirstUse(page_subscription);
    stackedWidget_content->setCurrentWidget(page_subscription);
    page_subscription->requestData(true);
}

void PodCastMain::setTitleOnly(const QString &p_pageCode, const QString &p_name)
{
    QJsonObject title = titleObject();
    // Tests for null, not for empty: a null name keeps "Podcast", while an empty one still
    // replaces it.
    if (!p_name.isNull())
        title.insert("name", p_name);
    topMenuBar->setSelectedSubMenu(p_pageCode);
    topMenuBar->setDataTopMenuBar(title, QJsonArray());
}

void PodCastMain::showGenre(const QJsonObject &p_data)
{
    createPageOnFirstUse(page_genre);
    const QJsonObject genre = p_data.value(KEY_DATA).toObject();
    const QJsonValue name = genre.value(QLatin1String("collectionName"));
    // A missing collectionName becomes a null string, which keeps the default title.
    setTitleOnly(PAGECODE_PC_CATEGORY_DETAIL, name.isUndefined() ? QString() : name.toString(QStringLiteral("")));
    stackedWidget_content->setCurrentWidget(page_genre);
    // A genreID that is missing or not a whole number falls back to genre 1.
    page_genre->requestData(genre.value(QLatin1String("genreID")).toInt(FIRST_GENRE));
}

void PodCastMain::showChannel(const QJsonObject &p_data)
{
    createPageOnFirstUse(page_channel);
    const QJsonObject channel = p_data.value(KEY_DATA).toObject();
    const QJsonValue name = channel.value(QLatin1String("collectionName"));
    setTitleOnly(PAGECODE_PC_SUB_CHANNEL, name.isUndefined() ? QString() : name.toString(QStringLiteral("")));
    stackedWidget_content->setCurrentWidget(page_channel);
    page_channel->setData(channel);
}

void PodCastMain::showSearch(const QJsonObject &p_data)
{
    if (createPageOnFirstUse(page_search))
        connect(page_search, &Podcast_Search::signal_changedMenuName, topMenuBar,
                &TopMenuBar::slot_changedMenuNameText);
    // The default title goes in before setData, so a name the search page signals from then on is
    // not overwritten.
    setTitleOnly(PAGECODE_PC_SEARCH, QString());
    page_search->setData(p_data.value(KEY_DATA).toString());
    stackedWidget_content->setCurrentWidget(page_search);
}

void PodCastMain::slot_clickedViewAll(QJsonObject p_jsonData)
{
    // viewAllMode holds the target page code. The whole object travels on as the data, where
    // showGenre finds genreID and collectionName.
    goToMoveNewOrderPage(
        QJsonObject{{KEY_PAGE_CODE, p_jsonData.value(QLatin1String("viewAllMode")).toString()}, {KEY_DATA, p_jsonData}});
}

void PodCastMain::slot_search(QString p_text)
{
    // Counts the text as typed, untrimmed: "a" gets the toast, "ab" is searched.
    if (p_text.size() < 2) {
        ToastMsg::show(this, QString(), tr("Please enter at least two letters for the search word."));
        return;
    }
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_PC_SEARCH}, {KEY_DATA, p_text}});
}
