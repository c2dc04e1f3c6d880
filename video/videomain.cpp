/*
 * Switches the video section between its pages by page code. movePageOnly() puts away the folder
 * page's bar, lets the base class do its part, sets the top menu and then shows the page, handing
 * it what it needs from the data object. Pages other than home are made when first needed and
 * kept, and their signals are connected at that moment.
 */
#include "video/videomain.h"

#include "core/abstractfolderpage.h"
#include "core/constants.h"
#include "core/linker.h"
#include "video/videodetail.h"
#include "video/videohome.h"
#include "video/videosearch.h"
#include "widget/toastmsg.h"
#include "widget/topmenubar.h"

#include <QStackedWidget>

namespace {

const int VIDEO_MAINMENU_CODE = 4;
const QString PAGECODE_VIDEO_HOME = QStringLiteral("home");
const QString PAGECODE_VIDEO_FOLDER = QStringLiteral("folder");
const QString PAGECODE_VIDEO_INFO = QStringLiteral("videoInfo");
const QString PAGECODE_VIDEO_SEARCH = QStringLiteral("search");

} // namespace

VideoMain::VideoMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = VIDEO_MAINMENU_CODE;
    connect(linker, &Linker::signal_search, this, &VideoMain::slot_search);
    // The home page has to exist before the move below, as movePageOnly() uses videoHome without
    // making it.
    createPageOnFirstUse(videoHome);
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_VIDEO_HOME}});
}

QJsonObject VideoMain::sectionTitle() const
{
    return QJsonObject{{"name", tr("Video")}, {KEY_MAIN_CODE, VIDEO_MAINMENU_CODE}};
}

QJsonArray VideoMain::sectionSubMenus() const
{
    // These codes have to equal the page codes, because movePageOnly() selects the submenu by the
    // page code it is given.
    return QJsonArray{QJsonObject{{"name", tr("Home")}, {"code", PAGECODE_VIDEO_HOME}},
                      QJsonObject{{"name", tr("Folder")}, {"code", PAGECODE_VIDEO_FOLDER}}};
}

void VideoMain::movePageOnly(QString pageCode, QJsonObject data)
{
    // The folder page's favourite bar sits on the top bar: gone before any page shows.
    if (videoFolder)
        videoFolder->hideFavoriteBar();
    topMenuBar->show();
    AbstractMainContent::movePageOnly(pageCode, data);
    // The full-screen page shows no section menu.
    if (pageCode == PAGECODE_PLAYFULLSCREEN)
        return;
    topMenuBar->setSelectedSubMenu(pageCode);
    // For an album or a search this is a first setting, which showAlbum() and showSearch() then
    // replace.
    topMenuBar->setDataTopMenuBar(sectionTitle(), sectionSubMenus());

    if (pageCode == PAGECODE_VIDEO_HOME) {
        // A grid left empty by a failed or empty reply asks again.
        videoHome->reloadIfEmpty();
        stackedWidget_content->setCurrentWidget(videoHome);
    } else if (pageCode == PAGECODE_VIDEO_FOLDER) {
        // Video mode; its favourite bar lives on the section's top bar.
        if (createPageOnFirstUseBy(videoFolder, [this] { return AbstractFolderPage::create(topMenuBar, false); }))
            connect(videoFolder, &AbstractPage::clickedSubTab, this, &VideoMain::goToMoveNewOrderPage_subStep);
        videoFolder->setDataABSPage(data);
        stackedWidget_content->setCurrentWidget(videoFolder);
    } else if (pageCode == PAGECODE_VIDEO_INFO) {
        showAlbum(pageCode, data);
    } else if (pageCode == PAGECODE_VIDEO_SEARCH) {
        showSearch(data);
    }
}

void VideoMain::showAlbum(const QString &p_code, const QJsonObject &p_data)
{
    // The condition holds on the call that makes the page, so the signal is connected once;
    // connecting on each visit would run the slot several times per change.
    if (createPageOnFirstUse(videoDetail))
        connect(videoDetail, &VideoDetail::signal_changedMenuName, topMenuBar, &TopMenuBar::slot_changedMenuNameText);
    topMenuBar->setSelectedSubMenu(p_code);
    // Empties the title and the menus before setData(), which then reports the album's name
    // through signal_changedMenuName. The other way round, this call would come after the name and
    // override it.
    topMenuBar->setDataTopMenuBar(QJsonObject(), QJsonArray());
    stackedWidget_content->setCurrentWidget(videoDetail);
    // Without a video_info object the page gets an empty one and shows no rows.
    videoDetail->setData(p_data.value(QLatin1String("video_info")).toObject());
}

void VideoMain::showSearch(const QJsonObject &p_data)
{
    if (createPageOnFirstUse(videoSearch))
        connect(videoSearch, &VideoSearch::signal_changedMenuName, topMenuBar, &TopMenuBar::slot_changedMenuNameText);
    // Set before setData() for the same reason as in showAlbum(): the search page reports its own
    // heading from there.
    topMenuBar->setDataTopMenuBar(sectionTitle(), QJsonArray());
    videoSearch->setData(p_data.value(KEY_DATA).toString());
    stackedWidget_content->setCurrentWidget(videoSearch);
}

void VideoMain::slot_search(QString p_text)
{
    // One character brings the message and leaves the current page as it is; two, such as "ab",
    // start the search.
    if (p_text.size() < 2) {
        ToastMsg::show(this, QString(), tr("Please enter at least two letters for the search word."));
        return;
    }
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_VIDEO_SEARCH}, {KEY_DATA, p_text}});
}
