/*
 * Runs the page's menu and collection actions for the item that setItem stored last. A library
 * track's menu goes out through Linker as one JSON object, while a streaming service's menu is a
 * popup whose choice comes back to menuClicked and leaves as a page signal. Adding opens a
 * LirkTube or TIDAL chooser, and its callbacks come back to this object for the actual add.
 */
#include "playback/fullscreenitemactions.h"

#include "core/constants.h"
#include "core/datapopup.h"
#include "core/linker.h"
#include "playback/optmorepopup.h"
#include "widget/toastmsg.h"

#include <QJsonArray>
#include <QWidget>

namespace {

const int OPTYPE_NOW_PLAYING = 32;
const int MAINMENU_OF_MUSIC = 1;

// Where each service's item menu stands: its section number and the main
// menu its pages belong to.
struct ServiceMenu {
    FullScreenServices::Service service;
    int section;
    int mainMenuCode;
};
// One row per service. Both lookups stop at the first match, so each section number must stay
// unique, while a main menu may repeat, as 10 does for the two Bugs rows.
const ServiceMenu kServiceMenus[] = {
    {FullScreenServices::Service::Tidal, 1, 9},
    {FullScreenServices::Service::BugsTrack, 3, 10},
    {FullScreenServices::Service::BugsVideo, 4, 10},
    {FullScreenServices::Service::Qobuz, 5, 11},
};

// Null for a service without a row, such as None, so the result has to be tested before use.
const ServiceMenu *menuOfService(FullScreenServices::Service p_service)
{
    for (const ServiceMenu &menu : kServiceMenus)
        if (menu.service == p_service)
            return &menu;
    return nullptr;
}

// The way back from a popup choice, which carries a section and no service: 3 gives the BugsTrack
// row, 2 gives null.
const ServiceMenu *menuOfSection(int p_section)
{
    for (const ServiceMenu &menu : kServiceMenus)
        if (menu.section == p_section)
            return &menu;
    return nullptr;
}

} // namespace

FullScreenItemActions::FullScreenItemActions(QWidget *p_page)
    : QObject(p_page)
    , m_page(p_page)
{
}

FullScreenItemActions::~FullScreenItemActions() = default;

// A YOUTUBE item is neither music nor one of the services in the table, so it opens no menu.
void FullScreenItemActions::showMore()
{
    if (m_item.isMusic())
        showMusicMore();
    else if (m_item.service() != FullScreenServices::Service::None)
        showServiceMenu(m_item.service());
}

void FullScreenItemActions::showMusicMore()
{
    DataPopup item;
    item.setAlbum(m_item.album);
    item.setAlbum_id(m_item.albumId);
    item.setArtist(m_item.artist);
    item.setTitle(m_item.title);
    item.setId(m_item.audioId);
    // The receiver gets the track as a one-element array. The JSON is built before the signal goes
    // out, so the local DataPopup can end with this method.
    const QJsonObject popupData{{KEY_OP_TITLE_MAIN, QString()},
                                {KEY_OP_TITLE_SUB, QString()},
                                {KEY_OP_TYPE, OPTYPE_NOW_PLAYING},
                                {KEY_OP_ALBUM_IMG, m_item.cover},
                                {KEY_OP_CNT_STAR, 0},
                                {KEY_OP_DATA, QJsonArray{item.getJsonData()}},
                                {KEY_MAIN_CODE, MAINMENU_OF_MUSIC}};
    emit Linker::getInstance()->signal_clickedHoverItem(BTN_MORE, popupData);
}

void FullScreenItemActions::showServiceMenu(FullScreenServices::Service p_service)
{
    const ServiceMenu *place = menuOfService(p_service);
    FullScreenServices *services = FullScreenServices::get();
    if (!place || !services)
        return;
    const FullScreenServices::MoreMenu menu = services->moreMenu(p_service, m_item.serviceRecord);
    auto *popup = new OptMorePopup(m_page);
    // The popup is a child of the page. Without this attribute each opening would leave one more
    // hidden popup there until the page itself is destroyed.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &OptMorePopup::signal_menuClicked, this,
            [this](OptMoreTypes::ClickMode p_clickMode, int, int p_section) { menuClicked(p_clickMode, p_section); });
    // The section handed over here is what menuClicked later uses to find the service again.
    popup->setMenuData(menu.mode, menu.header, 0, place->section, false);
    popup->showPopup_atCursor();
}

void FullScreenItemActions::menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_section)
{
    const bool goArtist = p_clickMode == OptMoreTypes::Go_Artist;
    const ServiceMenu *place = menuOfSection(p_section);
    FullScreenServices *services = FullScreenServices::get();
    if ((!goArtist && p_clickMode != OptMoreTypes::Go_Album) || !place || !services)
        return;
    const QJsonObject page = goArtist ? services->artistPage(place->service, m_item.serviceRecord)
                                      : services->albumPage(place->service, m_item.serviceRecord);
    // An empty page object means the service has nowhere to go for this record, so the main menu
    // stays where it is.
    if (!page.isEmpty())
        emit signal_mustChangeMainMenuAndMovePage(place->mainMenuCode, page);
}

void FullScreenItemActions::addToCollection()
{
    FullScreenServices *services = FullScreenServices::get();
    if (!services)
        return;
    if (m_item.isYoutube()) {
        // tubeAdder() creates the chooser when needed, so past this test m_tubeAdder can be used
        // directly.
        if (m_item.videoId.isEmpty() || !tubeAdder())
            return;
        // Kept apart from m_item because the user answers the chooser later, when setItem may
        // already have brought another video.
        m_tubePlayUrl = m_item.watchUrl();
        m_tubeAdder->showPlaylists(m_tubePlayUrl);
    } else if (m_item.service() == FullScreenServices::Service::Tidal) {
        const int trackId = services->trackId(FullScreenServices::Service::Tidal, m_item.serviceRecord);
        // Playlist and track id both arrive through the callback, so the add does not read m_item
        // again.
        services->chooseTidalPlaylist(m_page, trackId, [this](const QString &p_playlistUuid, int p_trackId) {
            addToTidalPlaylist(p_playlistUuid, p_trackId);
        });
    }
}

void FullScreenItemActions::addToTidalPlaylist(const QString &p_playlistUuid, int p_trackId)
{
    if (FullScreenServices *services = FullScreenServices::get())
        services->addToTidalPlaylist(this, p_playlistUuid, p_trackId,
                                     [this](bool p_flagSuccess) { tidalPlaylistDone(p_flagSuccess); });
}

void FullScreenItemActions::tidalPlaylistDone(bool p_flagSuccess)
{
    ToastMsg::show(m_page, QString(), p_flagSuccess ? tr("Added to Playlist.") : tr("Unable to add to Playlist."));
}

// Created on first use and kept for later ones. It stays null while there are no
// FullScreenServices, which is why callers test the result.
FullScreenServices::TubeAdder *FullScreenItemActions::tubeAdder()
{
    if (!m_tubeAdder && FullScreenServices::get())
        m_tubeAdder = FullScreenServices::get()->createTubeAdder(
            m_page, [this](int p_playlistno) { tubePlaylistClicked(p_playlistno); },
            [this](const QString &p_name) { tubePlaylistNamed(p_name); });
    return m_tubeAdder.get();
}

void FullScreenItemActions::tubePlaylistClicked(int p_playlistno)
{
    if (!tubeAdder())
        return;
    // Zero or a negative number stands for a new playlist: 0 asks for a name, which arrives in
    // tubePlaylistNamed, while 5 adds the kept video to playlist 5.
    if (p_playlistno <= 0)
        m_tubeAdder->showNewPlaylist();
    else
        m_tubeAdder->addToPlaylist(p_playlistno, m_tubePlayUrl);
}

void FullScreenItemActions::tubePlaylistNamed(const QString &p_name)
{
    if (tubeAdder())
        m_tubeAdder->createPlaylist(p_name, m_tubePlayUrl);
}
