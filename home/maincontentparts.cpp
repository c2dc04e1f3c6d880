/*
 * Joins a section to the widgets around its pages. install() gives the lower layers the callbacks
 * by which they make these parts, open the item menu and look up TIDAL ids; the factory makes one
 * set for the section passed to it. Signals of the bars, the full-screen page and the popup leave
 * as signals of the base class. A playlist choice takes a longer way: from an adder to the
 * section's slot, then back here as a choose or name call that starts the request.
 */
#include "home/maincontentparts.h"

#include "core/abstractmaincontent.h"
#include "core/constants.h"
#include "core/jsonutil.h"
#include "home/fullscreenserviceadapter.h"
#include "home/heldcommandnotice.h"
#include "home/queueservices.h"
#include "home/searchremotebar.h"
#include "home/serviceitemids.h"
#include "home/settingpagesadapter.h"
#include "home/topnavibar.h"
#include "lirktube/proc_addlirktubeinplaylist.h"
#include "music/musicfolder.h"
#include "music/proc_addtackinplaylist.h"
#include "playback/optionpopup.h"
#include "playback/optmorefavoriteids.h"
#include "playback/optmorepopup.h"
#include "playback/playfullscreenrelation.h"
#include "playback/popuputil.h"
#include "tidal/proccommon.h"
#include "widget/optmoretypes.h"
#include "widget/topmenubar.h"

#include <QCursor>
#include <QJsonArray>

namespace {

const int PARTS_MAINMENU_MUSIC = 1;
const int PARTS_MAINMENU_LIRKTUBE = 6;

// The streaming pages' item menu: opened at the pointer, its choice handed
// back to the page, and gone once closed.
void openOptMorePopup(QWidget *p_parent, OptMoreTypes::PopupMenuMode p_mode, OptMoreTypes::HeaderData p_header,
                      int p_index, int p_section, bool p_flagNoFavorite, OptMoreTypes::ClickHandler p_onClicked)
{
    auto *popup = new OptMorePopup(p_parent);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    // With p_parent as the context, Qt drops the connection when the page is destroyed, so the
    // handler cannot run for a page that is gone.
    QObject::connect(popup, &OptMorePopup::signal_menuClicked, p_parent, std::move(p_onClicked));
    popup->setMenuData(p_mode, p_header, p_index, p_section, p_flagNoFavorite);
    popup->showPopup_atCursor();
}

// The TIDAL favourite ids the item menu shows its favourite pair by; the
// client goes with the menu that asked.
void lookupTidalFavoriteIds(QObject *p_context, OptMoreFavoriteIds::Handler p_onIds)
{
    auto *proc = new tidal::ProcCommon(p_context);
    // Connected before the request is made, so that even an immediate answer reaches p_onIds.
    QObject::connect(proc, &tidal::ProcCommon::completeReq_listAll_myFavoritesIds, p_context,
                     [p_onIds = std::move(p_onIds)](const QJsonObject &p_ids) { p_onIds(p_ids); });
    proc->request_listAll_myFavoritesIds();
}

} // namespace

void MainContentParts::install()
{
    AbstractMainContentParts::setFactory(
        [](AbstractMainContent *p_content) -> AbstractMainContentParts * { return new MainContentParts(p_content); });
    OptMoreTypes::setPopupOpener(openOptMorePopup);
    OptMoreFavoriteIds::setLookup(OptMoreFavoriteIds::Tidal, lookupTidalFavoriteIds);
    FullScreenServiceAdapter::install();
    QueueServices::install();
    ServiceItemIds::install();
    SettingPagesAdapter::install();
    HeldCommandNotice::install();
    AbstractFolderPage::setMaker(
        [](QWidget *p_parent, bool p_flagMusic) -> AbstractFolderPage * { return new MusicFolder(p_parent, p_flagMusic); });
}

MainContentParts::MainContentParts(AbstractMainContent *p_content)
    : AbstractMainContentParts(p_content)
{
    adderMusic = new Proc_AddTackInPlayList(p_content);
    adderLirktube = new Proc_AddLirktubeInPlayList(p_content);
    // The bars and the full-screen page start without a parent and are not deleted in the
    // destructor; the widget that takes them in becomes their Qt parent and owner.
    naviBar = new TopNaviBar();
    menuBar = new TopMenuBar(TopMenuBar::SectionBar);
    fullScreen = new PlayFullScreenRelation();
    connectParts(p_content);
}

// The popup has no parent to delete it, so it is let go here. deleteLater leaves it alive until
// control is back in the event loop, in case one of its own signals led here.
MainContentParts::~MainContentParts()
{
    if (itemPopup)
        itemPopup->deleteLater();
}

// The adders' choices go through the section's own slots, which hand them
// back here.
void MainContentParts::connectParts(AbstractMainContent *p_content)
{
    // The string form finds the section's slots by name at run time: after a renaming there this
    // still compiles, but the connection fails with only a warning and the choice goes nowhere.
    connect(adderMusic, SIGNAL(signal_playlistClicked(int)), p_content, SLOT(slot_playlistClickedMusic(int)));
    connect(adderMusic, SIGNAL(signal_newPlaylistNameEdited(QString)), p_content,
            SLOT(slot_newPlaylistNameEditedMusic(QString)));
    connect(adderLirktube, SIGNAL(signal_playlistClicked(int)), p_content, SLOT(slot_playlistClickedLirktube(int)));
    connect(adderLirktube, SIGNAL(signal_newPlaylistNameEdited(QString)), p_content,
            SLOT(slot_newPlaylistNameEditedLirktube(QString)));

    connect(fullScreen, &PlayFullScreenRelation::signal_mustChangeMainMenuAndMovePage, this,
            &AbstractMainContentParts::signal_mustChangeMainMenuAndMovePage);
    connect(menuBar, &TopMenuBar::changedSubMenu, this, &AbstractMainContentParts::signal_movePage);
    connect(naviBar, &TopNaviBar::clickedBack, this, &AbstractMainContentParts::signal_clickedBack);
    connect(naviBar, &TopNaviBar::clickedNext, this, &AbstractMainContentParts::signal_clickedNext);
    connect(naviBar, &TopNaviBar::clickedRemote, this, &AbstractMainContentParts::signal_clickedRemote);
}

QWidget *MainContentParts::naviBarWidget() const
{
    return naviBar;
}

QWidget *MainContentParts::menuBarWidget() const
{
    return menuBar;
}

QWidget *MainContentParts::playFullScreenWidget() const
{
    return fullScreen;
}

void MainContentParts::setHistoryButtons(bool p_flagBack, bool p_flagNext)
{
    naviBar->setEnabledBtnBack(p_flagBack);
    naviBar->setEnabledBtnNext(p_flagNext);
}

void MainContentParts::setRemoteBtnSelected(bool p_flagSelected)
{
    if (p_flagSelected)
        naviBar->searchRemoteBar->setSelectedRemoteBtn();
    else
        naviBar->searchRemoteBar->setUnselectedRemoteBtn();
}

void MainContentParts::setNaviBarWidth(int p_width)
{
    naviBar->setFixedWidth(p_width);
}

void MainContentParts::showFullScreenMenu(const QString &p_pageCode)
{
    menuBar->setSelectedSubMenu(p_pageCode);
    menuBar->setDataTopMenuBar(QJsonObject(), QJsonArray());
    // The bar stays hidden until a later page move shows it again, as LirkHomeMain::movePageOnly
    // does with setVisible(true).
    menuBar->hide();
}

void MainContentParts::setMenuBarTransparent(bool p_flagTransparent)
{
    menuBar->setBGTransparent(p_flagTransparent);
}

int MainContentParts::menuBarMainMenuCode() const
{
    return menuBar->getMainMenuCode();
}

void MainContentParts::setDataPlayFullScreen(const QJsonObject &p_data)
{
    fullScreen->setDataPlayFullScreen(p_data);
}

void MainContentParts::newItemPopup(const QJsonObject &p_data)
{
    // One popup is kept at a time. The old one is hidden first because deleteLater would leave it
    // on screen until the event loop runs.
    if (itemPopup) {
        itemPopup->hide();
        itemPopup->deleteLater();
    }
    auto *popup = new OptionPopup();
    connect(popup, &OptionPopup::signal_clickedMovePage, this, &AbstractMainContentParts::signal_movePage);
    connect(popup, &OptionPopup::signal_clickedMovePage_mustMainMenu, this,
            &AbstractMainContentParts::signal_mustChangeMainMenuAndMovePage);
    itemPopup = popup;
    // The popup is filled but not shown: showItemPopupAtCursor() places it, while playItemPopup()
    // can use it unseen.
    popup->setDataPopup(p_data);
}

// Opens at the pointer, kept inside the main window: to the pointer's left
// near the right edge, pulled up near the bottom edge.
void MainContentParts::showItemPopupAtCursor()
{
    // Null before the first newItemPopup() and, through the QPointer, after the popup has been
    // destroyed.
    if (!itemPopup)
        return;
    const QPoint cursor = QCursor::pos();
    itemPopup->ensurePolished(); // its size follows its style sheet
    // The size hint is used because a popup not yet shown has no laid-out size to place it by.
    const QPoint topLeft = PopupUtil::atCursor(cursor, itemPopup->sizeHint(), PopupUtil::windowArea(cursor), 0);
    itemPopup->showPopup(topLeft.x(), topLeft.y());
}

// Runs the popup's own play handler without needing it on screen; newItemPopup() must have
// supplied the item, otherwise nothing happens.
void MainContentParts::playItemPopup()
{
    if (itemPopup)
        itemPopup->slot_clickedPlay();
}

void MainContentParts::addItemToPlaylist(int p_mainMenuCode, const QJsonObject &p_data)
{
    // The item is stored in the adder before its dialog opens, since the choice comes back later
    // with only a playlist number or a name. Code 1 stores a track array and code 6 a play URL;
    // another code, such as the home section's 0, does nothing.
    if (p_mainMenuCode == PARTS_MAINMENU_MUSIC) {
        adderMusic->setTrackJsonArray(JsonUtil::getJsonArray(p_data, KEY_OP_MUSIC_PLAYLIST_ADD_DATA));
        adderMusic->showDlgOfPlaylist();
    } else if (p_mainMenuCode == PARTS_MAINMENU_LIRKTUBE) {
        adderLirktube->setPlayUrl(JsonUtil::getString(p_data, KEY_OP_PLAYURL));
        adderLirktube->showDlgOfPlaylist();
    }
}

void MainContentParts::choosePlaylistMusic(int p_playlistno)
{
    // A positive number is an existing playlist: 12 adds the stored tracks to playlist 12. With 0
    // or less the name dialog opens instead, and its answer arrives in nameNewPlaylistMusic().
    if (p_playlistno > 0)
        adderMusic->requestAddPlaylistTrack(p_playlistno);
    else
        adderMusic->showDlgOfNewPlaylist();
}

void MainContentParts::nameNewPlaylistMusic(const QString &p_name)
{
    adderMusic->requestNewPlaylistTrack(p_name);
}

void MainContentParts::choosePlaylistLirktube(int p_playlistno)
{
    // Same rule as for music, except that the request takes the URL as an argument, read back from
    // the adder where addItemToPlaylist() put it.
    if (p_playlistno > 0)
        adderLirktube->requestAddPlaylistTrack(p_playlistno, adderLirktube->getPlayUrl());
    else
        adderLirktube->showDlgOfNewPlaylist();
}

void MainContentParts::nameNewPlaylistLirktube(const QString &p_name)
{
    adderLirktube->requestNewPlaylistTrack(p_name);
}
