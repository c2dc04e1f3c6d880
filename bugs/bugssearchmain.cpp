/*
 * Searches one word for tracks, artists, albums, PD albums and videos at once and shows the first
 * few of each in a section of its own. Activation empties everything, then sends five requests
 * through a single client, whose identity marks the current search: a reply from any other client
 * is ignored. Each accepted reply fills a record list and its section from index 0, and later
 * clicks, popup choices and like changes use section and index to find the record again. The side
 * buttons lead to the full list of one kind.
 */
#include "bugs/bugssearchmain.h"

#include "bugs/bugstrackdelegate.h"
#include "bugs/procbugsapi.h"
#include "core/constants.h"
#include "service/searchtitletext.h"
#include "widget/outsidetext.h"
#include "widget/searchword.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace bugs {

namespace {
// Favourite icon, no add-to-playlist icon.
const int SEARCH_TRACK_FLAGS = 3;
// These sizes limit the preview: only page 1 is ever requested here, and more is left to the pages
// behind the side buttons.
const int SEARCH_TRACKS_SIZE = 5;
const int SEARCH_TILES_SIZE = 10;
const auto SEARCH_SORT = ProcBugsAPI::BugsSearch_Sort::exact;
} // namespace

BugsSearchMain::BugsSearchMain(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
    label_title = addMainTitleLabel(tr("Search Results"));
}

void BugsSearchMain::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    // Only stored here; the title and the results change at the next activation.
    search_word = common::getSearchWord_fromJson(p_jsonObj);
    flagNeedReload = true;
}

void BugsSearchMain::setUIControl()
{
    // The delegate carries Section_Tracks, which the click slot checks before it trusts the row
    // index.
    auto *delegate = new BugsTrackDelegate(Section_Tracks, SEARCH_TRACK_FLAGS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this, &BugsSearchMain::slot_clickedItemTrack_inList);
    sections = addSearchSections(
        {tr("Song"), tr("Artist"), tr("Album"), tr("MusicPDAlbum"), tr("video"), tr("View All")}, delegate);
}

// Every activation searches anew, whatever the page data.
void BugsSearchMain::setActivePage_bugs()
{
    // If the gate is not passed, the old results, the title and the reload flag all stay as they
    // are.
    if (!passLoginGate())
        return;
    flagNeedReload = false;
    // Must come before requestSearch, because it drops the client and the reply slots append to
    // the lists and draw from index 0.
    clearResults();
    OutsideText::setLabel(label_title, SearchTitleText::title(search_word, tr("Search Result")));
    requestSearch();
}

// Brings records, play data and widgets back to empty together, so that no tile is left whose
// index points into an emptied list.
void BugsSearchMain::clearResults()
{
    if (searchClient)
        searchClient->deleteLater();
    // Deletion is deferred, so the old client could still deliver a reply; with the pointer reset,
    // isCurrentReply refuses it.
    searchClient = nullptr;
    list_track.clear();
    list_artist.clear();
    list_album.clear();
    list_pdAlbum.clear();
    list_video.clear();
    jsonArr_tracks = QJsonArray();
    jsonArr_videos = QJsonArray();
    sections.clear();
}

void BugsSearchMain::requestSearch()
{
    // Kept in the member before anything is sent, because every reply is compared with it.
    searchClient = newBugsClient();
    ProcBugsAPI *proc = searchClient;
    // All five signals are connected before the first request, so no reply can come before its
    // slot is in place.
    connect(proc, &ProcBugsAPI::completeReq_list_tracks, this, &BugsSearchMain::slot_applyResult_tracks);
    connect(proc, &ProcBugsAPI::completeReq_list_artists, this, &BugsSearchMain::slot_applyResult_artists);
    connect(proc, &ProcBugsAPI::completeReq_list_albums, this, &BugsSearchMain::slot_applyResult_albums);
    connect(proc, &ProcBugsAPI::completeReq_list_pd_albums, this, &BugsSearchMain::slot_applyResult_pd_albums);
    connect(proc, &ProcBugsAPI::completeReq_list_videos, this, &BugsSearchMain::slot_applyResult_videos);
    proc->request_search_track(search_word, 1, SEARCH_TRACKS_SIZE, SEARCH_SORT);
    proc->request_search_artist(search_word, 1, SEARCH_TILES_SIZE, SEARCH_SORT);
    proc->request_search_album(search_word, 1, SEARCH_TILES_SIZE, SEARCH_SORT);
    proc->request_search_pdAlbum(search_word, 1, SEARCH_TILES_SIZE, SEARCH_SORT);
    proc->request_search_video(search_word, 1, SEARCH_TILES_SIZE, SEARCH_SORT);
}

bool BugsSearchMain::isCurrentReply(QObject *p_sender) const
{
    // The null test matters because searchClient is null between clearing and the next search, and
    // a missing sender would otherwise equal it. A reply must also belong to the present body.
    return p_sender && p_sender == searchClient && isReplyForBody(p_sender);
}

// A failed search of a kind arrives as an empty list: that section shows
// its no-data line (no tracks: the list is hidden).

void BugsSearchMain::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isCurrentReply(sender()))
        return;
    // Play data and records come from the same reply and share their indexes, so both must be
    // replaced together.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    // Row numbers start at 0 because clearResults emptied the list and each kind is requested once
    // per search.
    fillListWidget_tracks(p_list, sections.tracks, 0, Section_Tracks, true);
}

void BugsSearchMain::slot_applyResult_artists(QList<bugs::ArtistItemData> p_list, bool)
{
    if (!isCurrentReply(sender()))
        return;
    // Appending equals assigning here, since the list is empty when the only artist reply of a
    // search arrives.
    list_artist.append(p_list);
    fillTiles_artists(p_list, tidal::AbstractItem::Square_180x180, sections.artists, 0, Section_Artists);
}

void BugsSearchMain::slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool)
{
    if (!isCurrentReply(sender()))
        return;
    list_album.append(p_list);
    fillTiles_albums(p_list, tidal::AbstractItem::Square_200x200, sections.albums, 0, Section_Albums);
}

void BugsSearchMain::slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> p_list, bool)
{
    if (!isCurrentReply(sender()))
        return;
    list_pdAlbum.append(p_list);
    fillTiles_pdAlbums(p_list, tidal::AbstractItem::Square_200x200, sections.playlists, 0, Section_PD_Albums);
}

void BugsSearchMain::slot_applyResult_videos(QList<bugs::VideoItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isCurrentReply(sender()))
        return;
    // Videos, like tracks, need their play data beside the records; the click and popup handlers
    // pass both on.
    jsonArr_videos = p_jsonArr;
    list_video.append(p_list);
    fillTiles_videos(p_list, tidal::AbstractItem::Ractangle_340x188, sections.videos, 0, Section_Videos);
}

void BugsSearchMain::slot_clickBtn_subTitle_side(int btnId)
{
    // The page codes stand in the order of the sections (track, artist, album, PD album, video),
    // and the button id selects among them, so the order must not change.
    const QJsonObject page = common::SearchSections::viewAllPage(
        search_word, btnId,
        {PAGECODE_BUGS_SEARCH_TRACK_ALL_VIEW, PAGECODE_BUGS_SEARCH_ARTIST_ALL_VIEW, PAGECODE_BUGS_SEARCH_ALBUM_ALL_VIEW,
         PAGECODE_BUGS_SEARCH_PD_ALBUM_ALL_VIEW, PAGECODE_BUGS_SEARCH_VIDEO_ALL_VIEW});
    // An empty page means that the button leads nowhere, and no move is requested.
    if (!page.isEmpty())
        emit signal_clickedMovePage(page);
}

void BugsSearchMain::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The tile itself knows its index and section; a call that does not come from a tile does
    // nothing.
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void BugsSearchMain::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void BugsSearchMain::slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemPD_Album(list_pdAlbum, p_clickMode, tile->getIndex(), tile->section());
}

void BugsSearchMain::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The video's index has to fit both the record list and the play data, which the reply slot
    // set together.
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, jsonArr_videos, p_clickMode, tile->getIndex(), tile->section());
}

void BugsSearchMain::slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    // Only the delegate of the track section is accepted, as the index would mean nothing for
    // another list.
    if (delegate && delegate->getSection() == Section_Tracks)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, Section_Tracks);
}

void BugsSearchMain::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    // Tracks are the only section drawn as list rows, so no section has to be told apart here.
    setListWidgetThumbnail_fromDownloader(sender(), sections.tracks, list_track);
}

void BugsSearchMain::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    // The popup reports a section and an index, not a tile, so the section selects the list; index
    // 3 may exist in all five. Unknown sections are ignored.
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
    case Section_PD_Albums:
        proc_optMorePopup_pdAlbum(list_pdAlbum, p_index, p_clickMode);
        break;
    case Section_Videos:
        proc_optMorePopup_video(list_video, jsonArr_videos, p_index, p_clickMode);
        break;
    default:
        break;
    }
}

void BugsSearchMain::showTileFavorite(QHBoxLayout *p_row, const bugs::ItemPositionData &p_position)
{
    // Tiles are found by index and section within the row given, so the caller must pass the row
    // of the same section as the position.
    tidal::AbstractItem::setFavoriteOf(p_row, p_position.index, p_position.section, p_position.likes_yn);
}

void BugsSearchMain::updateFavorite_track(const bugs::ItemPositionData &p_position)
{
    if (p_position.section == Section_Tracks)
        applyLike_track(list_track, sections.tracks, p_position);
}

void BugsSearchMain::updateFavorite_artist(const bugs::ItemPositionData &p_position)
{
    // The section is tested first, because applyLike_artist would otherwise use an index meant for
    // another list. The tile changes only after the record did.
    if (p_position.section == Section_Artists && applyLike_artist(list_artist, nullptr, p_position))
        showTileFavorite(sections.artists, p_position);
}

void BugsSearchMain::updateFavorite_album(const bugs::ItemPositionData &p_position)
{
    if (p_position.section == Section_Albums && applyLike_album(list_album, p_position))
        showTileFavorite(sections.albums, p_position);
}

void BugsSearchMain::updateFavorite_pd_album(const bugs::ItemPositionData &p_position)
{
    // PD albums live in the row named playlists, the same one their reply filled.
    if (p_position.section == Section_PD_Albums && applyLike_pdAlbum(list_pdAlbum, p_position))
        showTileFavorite(sections.playlists, p_position);
}

} // namespace bugs
