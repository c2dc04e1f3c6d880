/*
 * Shows the member's own TIDAL content in six sections, or a login panel when nobody is logged in.
 * Unlike a page that keeps its rows, it throws everything away at each setActivePage(), rebuilds
 * the sections and sends six requests through one client. Reply slots accept only replies of the
 * current load and only while their section exists, then store the items and build tiles or list
 * rows. Clicks, menu choices and deletions find their item by section number and index, so a list
 * must keep its order while its tiles are shown.
 */
#include "tidal/tidalmycollection.h"

#include "core/constants.h"
#include "tidal/proccommon.h"
#include "widget/delegate/tidaltrackdelegate.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace tidal {

namespace {
// These numbers are button ids and tile sections alike, so they must differ from one another. They
// do not give the order on the page: albums (4) are placed before tracks (3).
const int MYCOLL_FAVORITE_PLAYLISTS = 1;
const int MYCOLL_MY_PLAYLISTS = 2;
const int MYCOLL_TRACKS = 3;
const int MYCOLL_ALBUMS = 4;
const int MYCOLL_ARTISTS = 5;
const int MYCOLL_VIDEOS = 6;
// Handed to the track delegate; not a section, though it shares the value 5 with MYCOLL_ARTISTS.
const int MYCOLL_TRACK_OPTIONS = 5;
const int MYCOLL_TRACK_LIST_HEIGHT = 350;
const int MYCOLL_ROW_LIMIT = 10;
const int MYCOLL_TRACKS_LIMIT = 5;

// The view-all page of each section.
QString myCollectionViewAll(int p_section)
{
    switch (p_section) {
    case MYCOLL_FAVORITE_PLAYLISTS:
        return PAGECODE_T_MY_COLLECTION_PLAYLIST_ALL_TIDAL;
    case MYCOLL_MY_PLAYLISTS:
        return PAGECODE_T_MY_COLLECTION_PLAYLIST_ALL_LIST;
    case MYCOLL_TRACKS:
        return PAGECODE_T_MY_COLLECTION_TRACK_ALL_LIST;
    case MYCOLL_ALBUMS:
        return PAGECODE_T_MY_COLLECTION_ALBUM_ALL_LIST;
    case MYCOLL_ARTISTS:
        return PAGECODE_T_MY_COLLECTION_ARTIST_ALL_LIST;
    case MYCOLL_VIDEOS:
        return PAGECODE_T_MY_COLLECTION_VIDEO_ALL_LIST;
    default:
        // An empty code tells slot_clickBtn_subTitle_side() that there is no page to open.
        return QString();
    }
}
} // namespace

TidalMycollection::TidalMycollection(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    // Made once and owned by the page, because each rebuild gives the same delegate to a new list
    // widget.
    delegate_track = new TidalTrackDelegate(MYCOLL_TRACKS, MYCOLL_TRACK_OPTIONS, this);
    connect(delegate_track, &AbstractTidalTrackDelegate::clicked, this,
            &TidalMycollection::slot_clickedItemTrack_inList);
    // Only lays out the page; the requests wait for setActivePage(), which clears this layout and
    // builds it again.
    if (is_tidal_logined())
        buildSections();
    else
        showLoginNeeded();
}

void TidalMycollection::showLoginNeeded()
{
    // Stretch 1 gives the panel the spare room, and the alignment centres it there.
    box_contents->addWidget(createWidget_needLogin(), 1, Qt::AlignCenter);
}

// Expects emptied boxes: called on a filled page it would add a second set of sections, and the
// pointers would then refer to the new set only.
void TidalMycollection::buildSections()
{
    addSubTitleRow(tr("Playlist By TIDAL"), tr("View All"), MYCOLL_FAVORITE_PLAYLISTS);
    hl_favoritePlaylists = addHorizontalScroll_forPlaylist();
    addSubTitleRow(tr("My Playlists"), tr("View All"), MYCOLL_MY_PLAYLISTS);
    hl_myPlaylists = addHorizontalScroll_forPlaylist();
    addSubTitleRow(tr("My Albums"), tr("View All"), MYCOLL_ALBUMS);
    hl_albums = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("My Tracks"), tr("View All"), MYCOLL_TRACKS);
    listWidget_track = addListWidget(delegate_track);
    listWidget_track->setFixedHeight(MYCOLL_TRACK_LIST_HEIGHT);
    addSubTitleRow(tr("My Artists"), tr("View All"), MYCOLL_ARTISTS);
    hl_artists = addHorizontalScroll_forArtist();
    addSubTitleRow(tr("My Videos"), tr("View All"), MYCOLL_VIDEOS);
    hl_videos = addHorizontalScroll_forVideo();
}

void TidalMycollection::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    // Replies of the visit before never reach the sections built now.
    beginNewLoad();
    // The row pointers refer to what is cleared here, so they are nulled right after. The slots
    // test them to learn whether a section is shown.
    UiUtil::clearLayoutDeep(box_mainTitle);
    UiUtil::clearLayoutDeep(box_contents);
    hl_favoritePlaylists = hl_myPlaylists = hl_albums = hl_artists = hl_videos = nullptr;
    listWidget_track = nullptr;
    // The lists go with their tiles, since new tiles are numbered from 0 again.
    list_favoritePlaylist.clear();
    list_myPlaylist.clear();
    list_album.clear();
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    list_artist.clear();
    list_video.clear();
    // After a logout the page ends here, with null pointers and empty lists behind the login
    // panel.
    if (!is_tidal_logined()) {
        showLoginNeeded();
        return;
    }
    buildSections();
    requestAll();
}

void TidalMycollection::requestAll()
{
    // One client carries the whole load, which lets a slot tell by its sender whether a reply is
    // current. Sharing it works because each of the six lists has its own signal.
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_myFavoritePlaylists, this,
            &TidalMycollection::slot_applyResult_myFavoritePlaylists);
    // Drops the signal's fourth argument, which the slot does not take. With this page as context
    // object, sender() still names the client inside the slot, as the check there needs.
    connect(proc, &ProcCommon::completeReq_list_myCreatedPlaylists, this,
            [this](QList<tidal::PlaylistItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage, QJsonObject) {
                slot_applyResult_myCreatedPlaylists(p_list, p_jsonArr, p_lastPage);
            });
    connect(proc, &ProcCommon::completeReq_list_myFavoriteAlbums, this,
            &TidalMycollection::slot_applyResult_myFavoriteAlbums);
    connect(proc, &ProcCommon::completeReq_list_myFavoriteTracks, this,
            &TidalMycollection::slot_applyResult_myFavoriteTracks);
    connect(proc, &ProcCommon::completeReq_list_myFavoriteArtists, this,
            &TidalMycollection::slot_applyResult_myFavoriteArtists);
    connect(proc, &ProcCommon::completeReq_list_myFavoriteVideos, this,
            &TidalMycollection::slot_applyResult_myFavoriteVideos);
    // All six lists are asked for by date, descending, so the short rows show the latest entries;
    // "View All" leads to the rest.
    const auto order = ProcCommon::DATE;
    const auto direction = ProcCommon::DESC;
    proc->request_list_myFavoritePlaylists(order, direction, MYCOLL_ROW_LIMIT, 0);
    proc->request_list_myCreatedPlaylists(order, direction, MYCOLL_ROW_LIMIT, 0, QJsonObject());
    proc->request_list_myFavoriteAlbums(order, direction, MYCOLL_ROW_LIMIT, 0);
    proc->request_list_myFavoriteTracks(order, direction, MYCOLL_TRACKS_LIMIT, 0);
    proc->request_list_myFavoriteArtists(order, direction, MYCOLL_ROW_LIMIT, 0);
    proc->request_list_myFavoriteVideos(order, direction, MYCOLL_ROW_LIMIT, 0);
}

void TidalMycollection::slot_applyResult_myFavoritePlaylists(QList<tidal::PlaylistItemData> p_list, QJsonArray, bool)
{
    // The first test drops a reply from an earlier visit, whose items would otherwise be added a
    // second time. The second covers a page that shows the login panel and has no row to fill.
    if (!isReplyOfCurrentLoad(sender()) || !hl_favoritePlaylists)
        return;
    list_favoritePlaylist.append(p_list);
    createList_itemPlaylist(p_list, AbstractItem::Square_200x200, hl_favoritePlaylists, 0, MYCOLL_FAVORITE_PLAYLISTS);
}

void TidalMycollection::slot_applyResult_myCreatedPlaylists(QList<tidal::PlaylistItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()) || !hl_myPlaylists)
        return;
    list_myPlaylist.append(p_list);
    createList_itemPlaylist(p_list, AbstractItem::Square_200x200, hl_myPlaylists, 0, MYCOLL_MY_PLAYLISTS);
}

void TidalMycollection::slot_applyResult_myFavoriteAlbums(QList<tidal::AlbumItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()) || !hl_albums)
        return;
    list_album.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_200x200, hl_albums, 0, MYCOLL_ALBUMS);
}

void TidalMycollection::slot_applyResult_myFavoriteTracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                          bool)
{
    if (!isReplyOfCurrentLoad(sender()) || !listWidget_track)
        return;
    // The array and list_track come from the same reply and are later passed on together with one
    // index, so they must cover the same tracks in the same order.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillTrackListWidget(p_list, listWidget_track, 0, MYCOLL_TRACKS, true);
}

void TidalMycollection::slot_applyResult_myFavoriteArtists(QList<tidal::ArtistItemData> p_list, bool)
{
    if (!isReplyOfCurrentLoad(sender()) || !hl_artists)
        return;
    // The list was emptied when the load began, so the first artist has index 0 in both list and
    // row.
    list_artist.append(p_list);
    createList_itemArtist(p_list, AbstractItem::Square_180x180, hl_artists, 0, MYCOLL_ARTISTS);
}

void TidalMycollection::slot_applyResult_myFavoriteVideos(QList<tidal::VideoItemData> p_list, bool)
{
    if (!isReplyOfCurrentLoad(sender()) || !hl_videos)
        return;
    list_video.append(p_list);
    createList_itemVideo(p_list, AbstractItem::Ractangle_340x188, hl_videos, 0, MYCOLL_VIDEOS);
}

void TidalMycollection::slot_clickBtn_subTitle_side(int btnId)
{
    const QString code = myCollectionViewAll(btnId);
    if (!code.isEmpty())
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, code}});
}

void TidalMycollection::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMycollection::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<AbstractItem *>(sender());
    if (!tile)
        return;
    // Both playlist rows end here: index 2 of section 2 is read from list_myPlaylist, and a tile
    // of another section from the favourites.
    const QList<PlaylistItemData> &list =
        tile->section() == MYCOLL_MY_PLAYLISTS ? list_myPlaylist : list_favoritePlaylist;
    proc_clickedItemPlaylist(list, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMycollection::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMycollection::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMycollection::slot_clickedItemTrack_inList(int p_index,
                                                     tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    // The delegate reports the row itself, so no tile has to be found through sender().
    proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, MYCOLL_TRACKS);
}

void TidalMycollection::slot_thumbnailDownloaded_fotListWidget_track()
{
    // A download may finish after its list widget is gone. The sender is then disposed of here,
    // with deleteLater() because it is still in the middle of emitting its signal.
    if (listWidget_track)
        applyThumbnail_forTrackList(sender(), listWidget_track, list_track);
    else if (sender())
        sender()->deleteLater();
}

void TidalMycollection::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                      int p_section)
{
    // The section selects the list that p_index counts in. Tracks also need their JSON array, and
    // an unknown section does nothing.
    switch (p_section) {
    case MYCOLL_FAVORITE_PLAYLISTS:
        proc_optMorePopup_playlist(list_favoritePlaylist, p_index, p_section, p_clickMode);
        break;
    case MYCOLL_MY_PLAYLISTS:
        proc_optMorePopup_playlist(list_myPlaylist, p_index, p_section, p_clickMode);
        break;
    case MYCOLL_TRACKS:
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
        break;
    case MYCOLL_ALBUMS:
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
        break;
    case MYCOLL_ARTISTS:
        proc_optMorePopup_artist(list_artist, p_index, p_clickMode);
        break;
    case MYCOLL_VIDEOS:
        proc_optMorePopup_video(list_video, p_index, p_clickMode);
        break;
    default:
        break;
    }
}

void TidalMycollection::proc_preDelete(PreDeleteInfo p_info)
{
    // The tile is only hidden and the list entry stays: with tile 2 hidden, tile 3 still matches
    // entry 3, and a failed deletion can be undone by showing the tile again.
    if (p_info.section == MYCOLL_MY_PLAYLISTS)
        hideItemWidget(hl_myPlaylists, p_info.index, MYCOLL_MY_PLAYLISTS);
}

void TidalMycollection::proc_deleteDone(PreDeleteInfo p_info, bool p_flagSuccess)
{
    // After a success the tile simply stays hidden until the next visit rebuilds the row.
    if (p_flagSuccess || p_info.section != MYCOLL_MY_PLAYLISTS)
        return;
    showToastMsg(tr("The playlist could not be deleted."));
    // The tile comes back, when the sections shown still hold that playlist there.
    if (!hl_myPlaylists || p_info.index < 0 || p_info.index >= list_myPlaylist.size()
        || list_myPlaylist.at(p_info.index).uuid != p_info.id)
        return;
    // The uuid test above matters when the page was reloaded during the deletion: index 2 may by
    // then be another playlist. The search starts at the parent widget, because in Qt widgets are
    // children of the widget a layout belongs to, not of the layout.
    for (AbstractItem *tile : hl_myPlaylists->parentWidget()->findChildren<AbstractItem *>())
        if (tile->section() == MYCOLL_MY_PLAYLISTS && tile->getIndex() == p_info.index)
            tile->show();
}

void TidalMycollection::slot_acceptedDialogLogin()
{
    AbstractTidalSubWidget::slot_acceptedDialogLogin();
    // Reloads at once, so that the sections replace the login panel without another visit.
    setActivePage();
}

} // namespace tidal
