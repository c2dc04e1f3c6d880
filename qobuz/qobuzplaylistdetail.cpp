/*
 * Shows one playlist, with its header above a track list that is loaded page by page.
 * setJsonObject_forData decides whether the playlist has to be loaded, and setActivePage then
 * starts the load, asks for the subscription state of another user's playlist and requests the
 * first page. Wheeling down requests further pages, one at a time. A reply is checked against the
 * current load before it changes anything, and its tracks go to the records, the play array and
 * the rows alike, so that one index fits all three.
 */
#include "qobuz/qobuzplaylistdetail.h"

#include "core/filedownloader.h"
#include "core/jsonutil.h"
#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuztrackdelegate.h"
#include "widget/outsidetext.h"
#include "widget/playlistimagedetailinfo_forqobuz.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qobuz {

namespace {
const int PLAYLIST_EMPTY_LIST_HEIGHT = 100;
const int PLAYLIST_PAGE_LIMIT = 99;
// The add-to-playlist button, no favourite button.
const int PLAYLIST_TRACK_OPTIONS = 4;
// Only the menu button.
const int PLAYLIST_OWN_TRACK_OPTIONS = 1;

// Serves both the reply to the status request and the one to a toggle; a status other than
// "success" counts as not subscribed.
bool playlistSubscribed(const QJsonObject &p_reply)
{
    return JsonUtil::getString(p_reply, "status") == QLatin1String("success");
}
} // namespace

QobuzPlaylistDetail::QobuzPlaylistDetail(QWidget *parent)
    : QobuzPlaylistDetail(OtherPlaylist, parent)
{
}

QobuzPlaylistDetail::QobuzPlaylistDetail(Ownership p_ownership, QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent), ownership(p_ownership)
{
    label_mainTitle = addMainTitleLabel(tr("Playlist Title"));

    playlistImageDetailInfo = new PlaylistImageDetailInfo_forQobuz(this);
    playlistImageDetailInfo->setMyData(ownership == OwnPlaylist);
    connect(playlistImageDetailInfo, &AbstractImageDetailInfo_forQobuz::signal_clicked, this,
            qOverload<AbstractImageDetailInfo_forQobuz::BtnClickMode>(&QobuzPlaylistDetail::slot_detailInfo_btnClicked));
    addDetailHeader(playlistImageDetailInfo);

    delegate = new QobuzTrackDelegate(
        Section_Tracks, ownership == OwnPlaylist ? PLAYLIST_OWN_TRACK_OPTIONS : PLAYLIST_TRACK_OPTIONS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &QobuzPlaylistDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    fillViewportByWheelPaging();
}

void QobuzPlaylistDetail::clearTrackList()
{
    // The three are emptied together, since a row's index is used on the records and the play
    // array as well.
    list_track.clear();
    jsonArr_dataToPlay = QJsonArray();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(PLAYLIST_EMPTY_LIST_HEIGHT);
}

void QobuzPlaylistDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const PlaylistItemData playlist = ConvertData::convertData_playlistData(p_jsonObj);
    // The same id with no failed page keeps everything as it stands, the stored title and track
    // count included.
    flagNeedReload = flagIncomplete || playlist.id != data_playlist.id;
    if (!flagNeedReload)
        return;
    data_playlist = playlist;
    playlistImageDetailInfo->initView();
    playlistImageDetailInfo->setMyData(ownership == OwnPlaylist);
    // The rows of the previous playlist go now, so that they don't stand beside the new playlist's
    // id until the page is activated.
    clearTrackList();
}

void QobuzPlaylistDetail::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    if (!flagNeedReload)
        return;
    flagNeedReload = false;
    flagIncomplete = false;
    // Has to come before the clients below are made: replies still due from the previous playlist
    // then no longer count as the current load, and the slots drop them.
    beginNewLoad();
    clearTrackList();
    OutsideText::setLabel(label_mainTitle, data_playlist.title);
    playlistImageDetailInfo->setData_fromQobuzData(data_playlist);

    // An own playlist carries no subscription mark, so the request is spared.
    if (ownership == OtherPlaylist) {
        ProcCommon *proc = newLoadClient();
        connect(proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
                &QobuzPlaylistDetail::slot_qobuz_completeReq_listAll_myFavoritesIds);
        proc->request_getFavoriteStatus(QStringLiteral("playlist"), data_playlist.id);
    }

    // A reply of the old load is dropped before it can clear flagReqMore. Without this reset a
    // page still on its way at the switch would block the paging of the new playlist.
    flagReqMore = false;
    flag_lastPage = false;
    request_nextPage();
}

void QobuzPlaylistDetail::request_nextPage()
{
    // One request at a time: a second one sent before the reply would use the same offset and
    // bring the same tracks twice.
    if (flagReqMore || flag_lastPage || data_playlist.id.isEmpty())
        return;
    flagReqMore = true;
    const int offset = list_track.size();
    // The last page asks for just what is left: 250 tracks are requested as 99, 99 and 52, at
    // offsets 0, 99 and 198.
    const int limit = qMin(PLAYLIST_PAGE_LIMIT, data_playlist.numberOfTracks - offset);
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_items_of_playlist, this,
            &QobuzPlaylistDetail::slot_applyResult_items_of_playlist);
    proc->request_getList_items_of_playlist(data_playlist.id, limit, offset);
}

void QobuzPlaylistDetail::proc_wheelEvent_down()
{
    request_nextPage();
}

void QobuzPlaylistDetail::slot_applyResult_items_of_playlist(QList<qobuz::TrackItemData> p_list,
                                                             QJsonArray p_jsonArr, bool p_lastPage)
{
    // Comes before the flags are touched, as a late page of another playlist would otherwise
    // release or end the paging of this one.
    if (!isReplyOfCurrentLoad(sender()))
        return;
    flagReqMore = false;
    flag_lastPage = p_lastPage;
    // Nothing came though more were due: the reply failed (or Qobuz holds
    // fewer); paging stops and the next visit loads the playlist again.
    if (p_list.isEmpty() && (list_track.isEmpty() || list_track.size() < data_playlist.numberOfTracks)) {
        // A playlist without tracks ends up here too and is asked for again on the next visit. An
        // empty page after 150 of 150 tracks is no failure and passes on below.
        flag_lastPage = true;
        flagIncomplete = true;
        return;
    }
    // The offset of the next request is the size of list_track, so the first new row gets the
    // index at which this page was requested.
    const int start = list_track.size();
    for (const QJsonValue &item : p_jsonArr)
        jsonArr_dataToPlay.append(item);
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, Section_Tracks, true);
}

void QobuzPlaylistDetail::slot_qobuz_completeReq_listAll_myFavoritesIds(QJsonObject p_jsonObj)
{
    // The slot compares no playlist id, so the sender is what ties the reply to the playlist
    // shown.
    if (isReplyOfCurrentLoad(sender()))
        playlistImageDetailInfo->setFavorite(playlistSubscribed(p_jsonObj));
}

void QobuzPlaylistDetail::proc_favoriteToggled(const QString &p_type, const QString &p_id, const QJsonObject &p_reply)
{
    // Type and id must both match, so that a toggle of something else leaves this header's mark
    // alone.
    if (p_type == QLatin1String("playlist") && p_id == data_playlist.id)
        playlistImageDetailInfo->setFavorite(playlistSubscribed(p_reply));
}

void QobuzPlaylistDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo_forQobuz::BtnClickMode p_mode)
{
    proc_detailInfo_playlist(data_playlist, jsonArr_dataToPlay, Section_Playlist, p_mode);
}

void QobuzPlaylistDetail::slot_clickedItemTrack_inList(int p_index,
                                                       tidal::AbstractTidalTrackDelegate::ClickMode p_mode)
{
    proc_clicked_trackInList(list_track, jsonArr_dataToPlay, p_mode, p_index, Section_Tracks);
}

void QobuzPlaylistDetail::slot_thumbnailDownloaded_fotListWidget_track()
{
    // The downloader that has finished is the sender of the signal.
    setListWidgetThumbnail_fromDownloader(qobject_cast<FileDownloader *>(sender()), listWidget_track, list_track);
}

void QobuzPlaylistDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_mode, int p_index, int p_section)
{
    // The index matters for tracks alone; the header stands for a single playlist and passes 0.
    if (p_section == Section_Tracks)
        proc_optMore_trackInList(list_track, jsonArr_dataToPlay, p_index, p_mode);
    else if (p_section == Section_Playlist)
        proc_optMore_playlist(data_playlist, 0, Section_Playlist, p_mode);
}

} // namespace qobuz
