/*
 * Shows the first results of one search text in five sections. Handing over the page data only
 * records the text and whether it changed; activating the page then clears the old results and
 * sends five searches through one client. Each reply fills its own list and section, provided it
 * belongs to the current load. Clicks and menu choices come back as an index and a section, and
 * are looked up in those lists, so lists and widgets must be filled and cleared in step.
 */
#include "tidal/tidalsearchmain.h"

#include "core/constants.h"
#include "tidal/proccommon.h"
#include "service/searchtitletext.h"
#include "widget/delegate/tidaltrackdelegate.h"
#include "widget/outsidetext.h"
#include "widget/searchword.h"

#include <QLabel>
#include <QListWidget>

namespace tidal {

namespace {
const int SEARCH_MAIN_TRACK_OPTIONS = 5;
const int SEARCH_MAIN_TRACKS_LIMIT = 5;
const int SEARCH_MAIN_TILES_LIMIT = 10;
} // namespace

// The title starts blank and is set when a new text is activated. The track section takes the
// delegate made here, while the other sections are filled with tiles as replies arrive.
TidalSearchMain::TidalSearchMain(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    label_title = addMainTitleLabel(" ");
    auto *delegate = new TidalTrackDelegate(Section_Tracks, SEARCH_MAIN_TRACK_OPTIONS, this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this, &TidalSearchMain::slot_clickedItemTrack_inList);
    sections = addSearchSections(
        {tr("Tracks"), tr("Artists"), tr("Album"), tr("Playlist"), tr("Music Video"), tr("View All")}, delegate);
}

// Nothing is loaded here, so the visible page stays as it is until setActivePage(). With "rock"
// held, "jazz" sets the flag and replaces the text; once that is shown, "jazz" again leaves the
// flag false and the results stay.
void TidalSearchMain::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const QString text = common::getSearchWord_fromJson(p_jsonObj);
    flagNeedReload = text != searchText;
    if (flagNeedReload)
        searchText = text;
}

// The base activation runs on every visit, the reload only for a changed text. Clearing comes
// before the request because the reply slots number their entries from 0.
void TidalSearchMain::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (!flagNeedReload)
        return;
    flagNeedReload = false;
    clearResults();
    OutsideText::setLabel(label_title, SearchTitleText::title(searchText, tr("Search result")));
    requestSearch();
}

// Every list must go together with the sections. If five old tracks stayed in list_track, row 0 of
// the new search would still look up the first old track.
void TidalSearchMain::clearResults()
{
    sections.clear();
    list_track.clear();
    list_artist.clear();
    list_album.clear();
    list_playlist.clear();
    list_video.clear();
    jsonArr_tracks = QJsonArray();
}

// beginNewLoad() comes first, so the client made next belongs to the new load and replies to
// earlier ones can be told apart. All slots are connected before the first search goes out. Each
// kind is asked once, at offset 0; further results are reached through "View All".
void TidalSearchMain::requestSearch()
{
    beginNewLoad();
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_tracks, this, &TidalSearchMain::slot_applyResult_tracks);
    connect(proc, &ProcCommon::completeReq_list_artists, this, &TidalSearchMain::slot_applyResult_artists);
    connect(proc, &ProcCommon::completeReq_list_albums, this, &TidalSearchMain::slot_applyResult_albums);
    connect(proc, &ProcCommon::completeReq_list_playlists, this, &TidalSearchMain::slot_applyResult_playlists);
    connect(proc, &ProcCommon::completeReq_list_videos, this, &TidalSearchMain::slot_applyResult_videos);
    proc->request_search(searchText, SEARCH_MAIN_TRACKS_LIMIT, 0, ProcCommon::Tracks);
    proc->request_search(searchText, SEARCH_MAIN_TILES_LIMIT, 0, ProcCommon::Artists);
    proc->request_search(searchText, SEARCH_MAIN_TILES_LIMIT, 0, ProcCommon::Albums);
    proc->request_search(searchText, SEARCH_MAIN_TILES_LIMIT, 0, ProcCommon::Playlists);
    proc->request_search(searchText, SEARCH_MAIN_TILES_LIMIT, 0, ProcCommon::Videos);
}

// A failed search of a kind arrives as an empty list: that section shows
// its no-data message, the others are not touched.

void TidalSearchMain::slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    // The client that sent the signal decides whether the reply counts. Without this test a late
    // answer for the previous text would be mixed into the new results; the other four reply slots
    // start the same way.
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // The JSON array is replaced while the list is appended to; both hold the same reply because
    // clearResults() emptied the list and tracks are requested once per search.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillTrackListWidget(p_list, sections.tracks, 0, Section_Tracks, true);
}

void TidalSearchMain::slot_applyResult_artists(QList<tidal::ArtistItemData> p_list, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    list_artist.append(p_list);
    // Numbering from 0 fits the positions in list_artist only because a search brings a single
    // artist reply; loading a second page here would need the old list size as its start. The same
    // holds for the other tile sections.
    createList_itemArtist(p_list, AbstractItem::Square_180x180, sections.artists, 0, Section_Artists);
}

void TidalSearchMain::slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    list_album.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_200x200, sections.albums, 0, Section_Albums);
}

void TidalSearchMain::slot_applyResult_playlists(QList<tidal::PlaylistItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    list_playlist.append(p_list);
    createList_itemPlaylist(p_list, AbstractItem::Square_200x200, sections.playlists, 0, Section_Playlists);
}

void TidalSearchMain::slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    list_video.append(p_list);
    createList_itemVideo(p_list, AbstractItem::Ractangle_340x188, sections.videos, 0, Section_Videos);
}

// The button id is a Section value, and the page codes are listed as tracks, artists, albums,
// playlists, videos. An empty page object means there is nowhere to go, and no signal is sent.
void TidalSearchMain::slot_clickBtn_subTitle_side(int btnId)
{
    const QJsonObject page = common::SearchSections::viewAllPage(
        searchText, btnId,
        {PAGECODE_T_SEARCH_TRACK_ALL_VIEW, PAGECODE_T_SEARCH_ARTIST_ALL_VIEW, PAGECODE_T_SEARCH_ALBUM_ALL_VIEW,
         PAGECODE_T_SEARCH_PLAYLIST_ALL_VIEW, PAGECODE_T_SEARCH_VIDEO_ALL_VIEW});
    if (!page.isEmpty())
        emit signal_clickedMovePage(page);
}

// The tile is found through sender(), so this works only as the slot of a tile's signal; any other
// caller is ignored. The tile's index selects the entry in list_album.
void TidalSearchMain::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void TidalSearchMain::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemPlaylist(list_playlist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalSearchMain::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalSearchMain::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, p_clickMode, tile->getIndex(), tile->section());
}

// The sender is the delegate shared by all rows, not a row, so the position has to come as
// p_index. The track list and the JSON array are passed together and must keep the same order.
void TidalSearchMain::slot_clickedItemTrack_inList(int p_index,
                                                   tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    if (auto *delegate = qobject_cast<AbstractTidalTrackDelegate *>(sender()))
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, delegate->getSection());
}

void TidalSearchMain::slot_thumbnailDownloaded_fotListWidget_track()
{
    applyThumbnail_forTrackList(sender(), sections.tracks, list_track);
}

// The index means nothing without the section: 2 is the third track in one and the third album in
// another. An unknown section is ignored.
void TidalSearchMain::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    switch (p_section) {
    case Section_Tracks:
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
        break;
    case Section_Artists:
        proc_optMorePopup_artist(list_artist, p_index, p_clickMode);
        break;
    case Section_Albums:
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
        break;
    case Section_Playlists:
        proc_optMorePopup_playlist(list_playlist, p_index, p_section, p_clickMode);
        break;
    case Section_Videos:
        proc_optMorePopup_video(list_video, p_index, p_clickMode);
        break;
    default:
        break;
    }
}

} // namespace tidal
