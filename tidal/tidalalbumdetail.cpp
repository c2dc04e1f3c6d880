/*
 * Shows one album with its header and track rows, loading them in two steps. setJsonObject_forData
 * takes the record and, for another album id, empties the page and marks it for reloading;
 * setActivePage then sends the requests. Replies come back to the slots in whatever order they
 * arrive, and a slot drops those that do not belong to the current load. Track rows, list_track
 * and jsonArr_tracks must stay in step, since clicks and menus address a track by its row index.
 */
#include "tidal/tidalalbumdetail.h"

#include "core/jsonutil.h"
#include "tidal/convertdata.h"
#include "tidal/proccommon.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/delegate/tidalalbumtrackdelegate.h"
#include "widget/outsidetext.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tidal {

namespace {
// The list's height while it waits for its tracks.
const int ALBUM_DETAIL_EMPTY_LIST_HEIGHT = 100;
const int ALBUM_DETAIL_DELEGATE_OPTIONS = 5;
} // namespace

TidalAlbumDetail::TidalAlbumDetail(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    label_mainTitle = addMainTitleLabel(" ");

    albumImageDetailInfo = new AlbumImageDetailInfo(this);
    connect(albumImageDetailInfo, &AbstractImageDetailInfo::signal_clicked, this,
            &TidalAlbumDetail::slot_detailInfo_btnClicked);
    addDetailHeader(albumImageDetailInfo);

    delegate = new TidalAlbumTrackDelegate(Section_Tracks, ALBUM_DETAIL_DELEGATE_OPTIONS, this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this, &TidalAlbumDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
}

void TidalAlbumDetail::clearTrackList()
{
    listWidget_track->clear();
    listWidget_track->setFixedHeight(ALBUM_DETAIL_EMPTY_LIST_HEIGHT);
}

void TidalAlbumDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const AlbumItemData album = ConvertData::convertData_albumData(p_jsonObj);
    // The id alone decides: a record with the same id but other details leaves the shown page and
    // its stored album as they are.
    flagNeedReload = album.id != data_album.id;
    if (!flagNeedReload)
        return;
    data_album = album;
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    albumImageDetailInfo->initView();
    clearTrackList();
}

void TidalAlbumDetail::requestFavoriteIds(ProcCommon *p_proc)
{
    connect(p_proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
            &TidalAlbumDetail::slot_tidal_completeReq_listAll_myFavoritesIds);
    p_proc->request_listAll_myFavoritesIds();
}

void TidalAlbumDetail::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    // The same album keeps its header and rows, and only the favourite ids are read again. No new
    // load is begun, so replies still on their way for this album remain valid.
    if (!flagNeedReload) {
        requestFavoriteIds(newLoadClient());
        return;
    }
    flagNeedReload = false;
    // The new load has to begin before its client is created, so that the client belongs to it and
    // replies to the former load are turned away by the slots.
    beginNewLoad();
    ProcCommon *proc = newLoadClient();
    OutsideText::setLabel(label_mainTitle, data_album.title);
    clearTrackList();
    if (!data_album.title.isEmpty()) {
        albumImageDetailInfo->setData_fromTidalData(data_album);
    } else {
        // Opened with only the id: the header waits for the album.
        connect(proc, &ProcCommon::completeReq_album, this, &TidalAlbumDetail::slot_applyResult_albumInfo);
        proc->request_album(data_album.id);
    }
    requestFavoriteIds(proc);
    connect(proc, &ProcCommon::completeReq_list_items_of_album, this, &TidalAlbumDetail::slot_applyResult_tracks);
    proc->request_list_items_of_album(data_album.id);
}

// Replaces the whole stored record, so that header buttons and the album menu then work with the
// full album and not with the bare id.
void TidalAlbumDetail::slot_applyResult_albumInfo(tidal::AlbumItemData p_album)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    data_album = p_album;
    OutsideText::setLabel(label_mainTitle, data_album.title);
    albumImageDetailInfo->setData_fromTidalData(data_album);
}

void TidalAlbumDetail::slot_tidal_completeReq_listAll_myFavoritesIds(QJsonObject p_jsonObj)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    albumImageDetailInfo->setMyFavoriteIds_fromTidal(JsonUtil::getJsonArray(p_jsonObj, "ALBUM").toVariantList());
}

void TidalAlbumDetail::slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // One request brings the whole album and list_track was emptied when the album changed, so
    // index 3 means the same track in the JSON array, the list and the rows.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillAlbumTrackListWidget(p_list, listWidget_track, true);
}

void TidalAlbumDetail::slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_mode)
{
    // The section is taken from the delegate that sent the click; without such a sender the track
    // section is assumed.
    auto *source = qobject_cast<AbstractTidalTrackDelegate *>(sender());
    proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_mode, p_index,
                                 source ? source->getSection() : int(Section_Tracks));
}

void TidalAlbumDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_mode)
{
    proc_detailInfo_btnClicked_album(data_album, jsonArr_tracks, Section_Album, p_mode);
}

void TidalAlbumDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_mode, int p_index, int p_section)
{
    // The album menu concerns the page's single record, so its index is not used; the track menu
    // needs the index to find its row.
    if (p_section == Section_Album)
        proc_optMorePopup_album(data_album, p_mode);
    else if (p_section == Section_Tracks)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_mode);
}

} // namespace tidal
