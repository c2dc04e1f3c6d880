/*
 * Fills two rows, albums and playlists, with one request each. The first showing starts both
 * requests, and each reply fills its own list and row without waiting for the other. An empty
 * reply is handed to the retry counter before it is accepted. Tiles report their index and
 * section, which the click and menu slots use to find the item in the matching list.
 */
#include "qobuz/qobuzhome.h"

#include "qobuz/proccommon.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QMutexLocker>

namespace qobuz {

namespace {
// One number serves as the row's "View All" button id, its tiles' section and its retry key, so
// the two must differ from each other.
const int HOME_SECTION_ALBUMS = 3;
const int HOME_SECTION_PLAYLISTS = 4;
const int HOME_ROW_LIMIT = 10;
const char *const HOME_PATH_ALBUMS = "album/getFeatured";
const char *const HOME_TYPE_ALBUMS = "new-releases";
const char *const HOME_PATH_PLAYLISTS = "playlist/getFeatured";
const char *const HOME_TYPE_PLAYLISTS = "editor-picks";
} // namespace

QobuzHome::QobuzHome(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    QMutexLocker locker(&mutex);
    addSubTitleRow(tr("New Release"), tr("View All"), HOME_SECTION_ALBUMS);
    hl_albums = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("Qobuz playlists"), tr("View All"), HOME_SECTION_PLAYLISTS);
    hl_playlists = addHorizontalScroll_forPlaylist();
}

void QobuzHome::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    if (flagLoaded)
        return;
    // Set before the replies arrive, so coming back to the page while they are pending does not
    // ask twice.
    flagLoaded = true;
    UiUtil::clearLayout(hl_albums);
    UiUtil::clearLayout(hl_playlists);
    list_album.clear();
    list_playlist.clear();
    requestAlbums();
    requestPlaylists();
}

void QobuzHome::requestAlbums()
{
    // Each request, retries included, gets its own object, owned by the page, so the album and
    // playlist replies stay apart.
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_list_albums, this, &QobuzHome::slot_applyResult_albums_suggested);
    proc->request_getList_albums(HOME_PATH_ALBUMS, HOME_TYPE_ALBUMS, 0, HOME_ROW_LIMIT, 0);
}

void QobuzHome::requestPlaylists()
{
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_list_playlists, this, &QobuzHome::slot_applyResult_playlists_master);
    proc->request_getList_playlists(HOME_PATH_PLAYLISTS, HOME_TYPE_PLAYLISTS, 0, HOME_ROW_LIMIT, 0);
}

void QobuzHome::slot_applyResult_albums_suggested(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    // The retry is asked for only when the list is empty. If one is granted, this reply ends here;
    // once retries are used up, the empty list goes on and adds nothing.
    if (p_list.isEmpty() && retries.retryLater(this, HOME_SECTION_ALBUMS, [this] { requestAlbums(); }))
        return;
    list_album.append(p_list);
    // Numbering from 0 matches list_album because the list was cleared before the request and
    // empty replies add nothing to it.
    createItems_album(p_list, tidal::AbstractItem::Square_200x200, hl_albums, 0, HOME_SECTION_ALBUMS);
}

void QobuzHome::slot_applyResult_playlists_master(QList<qobuz::PlaylistItemData> p_list, QJsonArray, bool)
{
    if (p_list.isEmpty() && retries.retryLater(this, HOME_SECTION_PLAYLISTS, [this] { requestPlaylists(); }))
        return;
    list_playlist.append(p_list);
    createItems_playlist(p_list, tidal::AbstractItem::Ractangle_384x186, hl_playlists, 0, HOME_SECTION_PLAYLISTS);
}

void QobuzHome::slot_clickBtn_subTitle_side(int btnId)
{
    if (btnId == HOME_SECTION_ALBUMS) {
        PageInfo_AlbumAllView page;
        // The same path and type as the row's own request, so the whole list shows the same kind
        // of albums as the row, without its limit of 10.
        page.api_subPath = HOME_PATH_ALBUMS;
        page.pathTitle = "New releases";
        page.type = HOME_TYPE_ALBUMS;
        movePage_albumAllView(page);
    } else if (btnId == HOME_SECTION_PLAYLISTS) {
        PageInfo_PlaylistAllView page;
        page.api_subPath = HOME_PATH_PLAYLISTS;
        page.pathTitle = "Qobuz playlists";
        page.type = HOME_TYPE_PLAYLISTS;
        movePage_playlistAllView(page);
    }
}

void QobuzHome::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    // Nothing happens unless a tile sent the signal, as the index and section come from it.
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzHome::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemPlaylist(list_playlist, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzHome::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    // The section tells which list the index belongs to: index 2 may mean the third album or the
    // third playlist. Other sections are ignored.
    if (p_section == HOME_SECTION_ALBUMS)
        proc_optMore_albumInList(list_album, p_index, p_clickMode);
    else if (p_section == HOME_SECTION_PLAYLISTS)
        proc_optMore_playlistInList(list_playlist, p_index, p_section, p_clickMode);
}

} // namespace qobuz
