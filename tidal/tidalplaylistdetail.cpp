/*
 * Shows one playlist with its header and loads its tracks chunk by chunk as the user scrolls.
 * setJsonObject_forData() must come first: it takes the playlist and decides whether a reload is
 * needed, and setActivePage() then starts it. flagReqMore and flag_lastPage keep one chunk on its
 * way at a time and stop after the last. Records, JSON items and rows share one index. A set of
 * edited uuids, common to all pages of this class, forces a reload of a playlist already shown.
 */
#include "tidal/tidalplaylistdetail.h"

#include "core/jsonutil.h"
#include "tidal/convertdata.h"
#include "tidal/proccommon.h"
#include "widget/delegate/tidaltrackdelegate.h"
#include "widget/outsidetext.h"
#include "widget/playlistimagedetailinfo.h"

#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QVBoxLayout>

namespace tidal {

namespace {
// The list's height while it waits for its tracks.
const int PLAYLIST_DETAIL_EMPTY_LIST_HEIGHT = 100;
const int PLAYLIST_DETAIL_DELEGATE_OPTIONS = 5;
// Rows of the member's own playlist: neither heart nor add-to-playlist.
const int PLAYLIST_DETAIL_OWN_DELEGATE_OPTIONS = 1;
// Chunks stay below the 100 items TIDAL gives at most.
const int PLAYLIST_DETAIL_CHUNK = 99;

// The size of the chunk after p_held of p_total tracks. A count that says
// nothing is left (unknown, or the playlist grew) still asks for a chunk:
// only the last-page answer ends the loading.
int playlistDetailChunkLimit(int p_total, int p_held)
{
    // With 250 tracks the limits are 99 at 0 held, 99 at 99 held and 52 at 198 held. With 250 held
    // nothing is left by the count, and the limit is 99 again.
    const int left = p_total - p_held;
    return left > 0 && left <= PLAYLIST_DETAIL_CHUNK ? left : PLAYLIST_DETAIL_CHUNK;
}
// Playlists edited since their page last read them.
QSet<QString> &editedPlaylists()
{
    // A static inside the function is created at the first call and lives until the program ends,
    // so a mark outlasts the page that set it.
    static QSet<QString> uuids;
    return uuids;
}

} // namespace

TidalPlaylistDetail::TidalPlaylistDetail(QWidget *parent)
    : TidalPlaylistDetail(OtherPlaylist, parent)
{
}

// The ownership is fixed here for the life of the page: it selects the header's form and the row
// options, and later whether the favourite ids are requested.
TidalPlaylistDetail::TidalPlaylistDetail(Ownership p_ownership, QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
    , ownership(p_ownership)
{
    label_mainTitle = addMainTitleLabel(tr("Playlist Title"));

    playlistImageDetailInfo = new PlaylistImageDetailInfo(this);
    if (ownership == OwnPlaylist)
        playlistImageDetailInfo->setMyData(true);
    connect(playlistImageDetailInfo, &AbstractImageDetailInfo::signal_clicked, this,
            &TidalPlaylistDetail::slot_detailInfo_btnClicked);
    addDetailHeader(playlistImageDetailInfo);

    delegate = new TidalTrackDelegate(Section_Tracks,
                                      ownership == OwnPlaylist ? PLAYLIST_DETAIL_OWN_DELEGATE_OPTIONS
                                                               : PLAYLIST_DETAIL_DELEGATE_OPTIONS,
                                      this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this,
            &TidalPlaylistDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    fillViewportByWheelPaging();
}

void TidalPlaylistDetail::clearTrackList()
{
    listWidget_track->clear();
    listWidget_track->setFixedHeight(PLAYLIST_DETAIL_EMPTY_LIST_HEIGHT);
}

void TidalPlaylistDetail::markPlaylistEdited(const QString &p_uuid)
{
    // Marking a playlist twice has no further effect, as the set holds each uuid once.
    editedPlaylists().insert(p_uuid);
}

void TidalPlaylistDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const PlaylistItemData playlist = ConvertData::convertData_playlistData(p_jsonObj);
    // remove() tells whether the mark was there and takes it away, so one edit causes one reload.
    const bool flagEdited = editedPlaylists().remove(playlist.uuid);
    flagNeedReload = flagEdited || playlist.uuid != data_playlist.uuid;
    // The same unedited playlist keeps its header, its rows and the tracks loaded so far.
    if (!flagNeedReload)
        return;
    data_playlist = playlist;
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    playlistImageDetailInfo->initView();
    clearTrackList();
}

void TidalPlaylistDetail::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (!flagNeedReload)
        return;
    // Cleared at the start, so that coming back to the page does not load the same playlist again.
    flagNeedReload = false;
    // Has to come before the new clients are made, so that replies still on their way from the
    // earlier load are told apart and dropped.
    beginNewLoad();
    clearTrackList();
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    OutsideText::setLabel(label_mainTitle, data_playlist.title);
    playlistImageDetailInfo->setData_fromTidalData(data_playlist);

    // The header needs the favourite ids only for playlists of others; the member's own form skips
    // this request.
    if (ownership == OtherPlaylist) {
        ProcCommon *proc = newLoadClient();
        connect(proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
                &TidalPlaylistDetail::slot_tidal_completeReq_listAll_myFavoritesIds);
        proc->request_listAll_myFavoritesIds();
    }

    // Both flags must be reset before request_nextPage(), which returns at once if either is set.
    // A load given up halfway leaves flagReqMore true, because its late reply is dropped before it
    // can clear it.
    flagReqMore = false;
    flag_lastPage = false;
    request_nextPage();
}

void TidalPlaylistDetail::request_nextPage()
{
    // Nothing is asked while a chunk is on its way, after the last one, or before a playlist has
    // been set.
    if (flagReqMore || flag_lastPage || data_playlist.uuid.isEmpty())
        return;
    flagReqMore = true;
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_items_of_playlist, this,
            &TidalPlaylistDetail::slot_applyResult_items_of_playlist);
    // The offset is the number of tracks held, so each chunk begins right after the previous one.
    proc->request_list_items_of_playlist(data_playlist.uuid,
                                         playlistDetailChunkLimit(data_playlist.numberOfTracks, list_track.size()),
                                         list_track.size());
}

void TidalPlaylistDetail::proc_wheelEvent_down()
{
    request_nextPage();
}

void TidalPlaylistDetail::slot_applyResult_items_of_playlist(QList<tidal::TrackItemData> p_list,
                                                             QJsonArray p_jsonArr, bool p_lastPage)
{
    // Checked before anything is changed, or a late reply would mix tracks of another playlist
    // into this one.
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // A failed chunk arrives as an empty last page: loading ends there.
    flag_lastPage = p_lastPage;
    flagReqMore = false;
    // First row of the new chunk: 99 when one full chunk is already held.
    const int start = list_track.size();
    // Items and records are added in the same step because a click uses one index for both.
    for (const QJsonValue &item : p_jsonArr)
        jsonArr_tracks.append(item);
    list_track.append(p_list);
    // An empty later chunk must not hide the rows already shown.
    if (!p_list.isEmpty() || start == 0)
        fillTrackListWidget(p_list, listWidget_track, start, Section_Tracks, true);
}

void TidalPlaylistDetail::slot_tidal_completeReq_listAll_myFavoritesIds(QJsonObject p_jsonObj)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // Of the ids in the reply, only those under the playlist key go to the header.
    playlistImageDetailInfo->setMyFavoriteIds_fromTidal(
        JsonUtil::getJsonArray(p_jsonObj, "PLAYLIST").toVariantList());
}

void TidalPlaylistDetail::slot_clickedItemTrack_inList(int p_index,
                                                       tidal::AbstractTidalTrackDelegate::ClickMode p_mode)
{
    // Without a delegate as sender the section of the track rows is used.
    auto *source = qobject_cast<AbstractTidalTrackDelegate *>(sender());
    proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_mode, p_index,
                                 source ? source->getSection() : int(Section_Tracks));
}

void TidalPlaylistDetail::slot_thumbnailDownloaded_fotListWidget_track()
{
    applyThumbnail_forTrackList(sender(), listWidget_track, list_track);
}

void TidalPlaylistDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_mode)
{
    // Section_Playlist marks the header as the origin, in contrast to Section_Tracks for the rows.
    proc_detailInfo_btnClicked_playlist(data_playlist, jsonArr_tracks, Section_Playlist, p_mode);
}

void TidalPlaylistDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_mode, int p_index, int p_section)
{
    // The section tells the two menus apart: for a track the index points into list_track, while
    // the header's menu concerns the playlist itself. Other sections are ignored.
    if (p_section == Section_Tracks)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_mode);
    else if (p_section == Section_Playlist)
        proc_optMorePopup_playlist(data_playlist, p_index, Section_Playlist, p_mode);
}

} // namespace tidal
