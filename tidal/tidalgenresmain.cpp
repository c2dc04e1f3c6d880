/*
 * Shows one genre in three sections that are loaded together. setJsonObject_forData notes the
 * genre and whether it differs from the last one; setActivePage, which must come after it, then
 * empties the page and sends three requests through one client. Each answer is checked against the
 * current load before it is stored and drawn. Tiles and rows carry their section and index, and
 * the click and menu slots use these to find the entry in the matching list.
 */
#include "tidal/tidalgenresmain.h"

#include "core/jsonutil.h"
#include "core/urlutil.h"
#include "tidal/proccommon.h"
#include "widget/delegate/tidaltrackdelegate.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace tidal {

namespace {
// These ids serve both as button ids of the "View All" rows and as section ids of tiles and track
// rows, so they must stay distinct from one another.
const int GENRE_SECTION_PLAYLISTS = 1;
const int GENRE_SECTION_TRACKS = 2;
const int GENRE_SECTION_ALBUMS = 3;
const int GENRE_TRACK_OPTIONS = 5;
const int GENRE_TRACK_LIST_HEIGHT = 350;
const int GENRE_ROW_LIMIT = 10;
const int GENRE_TRACKS_LIMIT = 5;
} // namespace

TidalGenresMain::TidalGenresMain(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    label_title = addMainTitleLabel(" ");
    addSubTitleRow(tr("Playlists"), tr("View All"), GENRE_SECTION_PLAYLISTS);
    hl_playlists = addHorizontalScroll_forPlaylist();
    addSubTitleRow(tr("New Tracks"), tr("View All"), GENRE_SECTION_TRACKS);
    auto *delegate = new TidalTrackDelegate(GENRE_SECTION_TRACKS, GENRE_TRACK_OPTIONS, this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this, &TidalGenresMain::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(GENRE_TRACK_LIST_HEIGHT);
    addSubTitleRow(tr("New Albums"), tr("View All"), GENRE_SECTION_ALBUMS);
    hl_albums = addHorizontalScroll_forAlbum();
}

QString TidalGenresMain::genrePath(const QString &p_kind) const
{
    // Segment "jazz" with kind "tracks" gives "genres/jazz/tracks". The two-argument arg() fills
    // both places in one pass, so a percent sign followed by a digit in the segment is not taken
    // for a placeholder.
    return genreSegment.isEmpty() ? QString() : QStringLiteral("genres/%1/%2").arg(genreSegment, p_kind);
}

void TidalGenresMain::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const QString path = JsonUtil::getString(p_jsonObj, "path", "");
    // The comparison uses the path as received, not the segment cut from it. The same path again
    // leaves title and lists as they are.
    flagNeedReload = path != genrePathRaw;
    if (!flagNeedReload)
        return;
    genrePathRaw = path;
    genreSegment = UrlUtil::pathSegment(path);
    OutsideText::setLabel(label_title, JsonUtil::getString(p_jsonObj, "name", "Noname genre"));
}

void TidalGenresMain::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (!flagNeedReload)
        return;
    // Cleared before loading, so coming back to the page without a new genre keeps the content and
    // sends nothing.
    flagNeedReload = false;
    // Comes before the lists are emptied and also covers the case without a segment, so that a
    // late answer for the previous genre can't fill the emptied sections.
    beginNewLoad();
    // Lists, raw track array and widgets are emptied together, since the tiles and rows refer to
    // the lists by index.
    list_playlist.clear();
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    list_album.clear();
    listWidget_track->clear();
    UiUtil::clearLayout(hl_playlists);
    UiUtil::clearLayout(hl_albums);
    if (genreSegment.isEmpty()) {
        // Nothing to ask for: every section says so.
        createList_itemPlaylist({}, AbstractItem::Square_200x200, hl_playlists, 0, GENRE_SECTION_PLAYLISTS);
        fillTrackListWidget({}, listWidget_track, 0, GENRE_SECTION_TRACKS, true);
        createList_itemAlbum({}, AbstractItem::Square_200x200, hl_albums, 0, GENRE_SECTION_ALBUMS);
        return;
    }
    // The client comes from the base class and not from a plain new, because the result slots
    // recognise the current load by the sending client.
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_playlists, this, &TidalGenresMain::slot_applyResult_playlists);
    connect(proc, &ProcCommon::completeReq_list_tracks, this, &TidalGenresMain::slot_applyResult_tracks);
    connect(proc, &ProcCommon::completeReq_list_albums, this, &TidalGenresMain::slot_applyResult_albums);
    proc->request_list_playlists(genrePath("playlists"), GENRE_ROW_LIMIT, 0);
    proc->request_list_tracks(genrePath("tracks"), GENRE_TRACKS_LIMIT, 0);
    proc->request_list_albums(genrePath("albums"), GENRE_ROW_LIMIT, 0);
}

void TidalGenresMain::slot_applyResult_playlists(QList<tidal::PlaylistItemData> p_list, QJsonArray, bool)
{
    // Must stay ahead of the append: a stale answer would otherwise mix another genre's playlists
    // into this one and shift the indexes.
    if (!isReplyOfCurrentLoad(sender()))
        return;
    list_playlist.append(p_list);
    createList_itemPlaylist(p_list, AbstractItem::Square_200x200, hl_playlists, 0, GENRE_SECTION_PLAYLISTS);
}

void TidalGenresMain::slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // Replaced, not extended: each load makes a single track request at offset 0, so this array
    // and list_track cover the same rows.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillTrackListWidget(p_list, listWidget_track, 0, GENRE_SECTION_TRACKS, true);
}

void TidalGenresMain::slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    list_album.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_200x200, hl_albums, 0, GENRE_SECTION_ALBUMS);
}

void TidalGenresMain::slot_clickBtn_subTitle_side(int btnId)
{
    // The heading of the opened list is the genre name shown on this page, and the path is the one
    // the section was loaded from, this time without the short limit.
    const QString title = label_title->text();
    if (btnId == GENRE_SECTION_PLAYLISTS)
        movePage_playlistAllView({genrePath("playlists"), title});
    else if (btnId == GENRE_SECTION_TRACKS)
        movePage_trackAllView({genrePath("tracks"), title});
    else if (btnId == GENRE_SECTION_ALBUMS)
        movePage_albumAllView({genrePath("albums"), title});
}

void TidalGenresMain::slot_thumbnailDownloaded_fotListWidget_track()
{
    applyThumbnail_forTrackList(sender(), listWidget_track, list_track);
}

void TidalGenresMain::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The tile supplies both index and section. If the sender is no tile, the cast gives null and
    // the click is dropped.
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void TidalGenresMain::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemPlaylist(list_playlist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalGenresMain::slot_clickedItemTrack_inList(int p_index,
                                                   tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    if (auto *delegate = qobject_cast<AbstractTidalTrackDelegate *>(sender()))
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, delegate->getSection());
}

void TidalGenresMain::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    // Each section has its own list, so the same index means a different entry in each. An unknown
    // section does nothing.
    if (p_section == GENRE_SECTION_PLAYLISTS)
        proc_optMorePopup_playlist(list_playlist, p_index, p_section, p_clickMode);
    else if (p_section == GENRE_SECTION_TRACKS)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
    else if (p_section == GENRE_SECTION_ALBUMS)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
}

} // namespace tidal
