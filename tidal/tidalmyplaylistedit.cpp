/*
 * Fills the shared editor base with what is particular to TIDAL: the header, the request for the
 * items, the request to delete them and the conversion of a track into an edit row.
 * setJsonObject_forData() chooses the playlist and decides whether it must be read, and the
 * requests then use the uuid in data_playlist. A finished delete marks the playlist so that its
 * own page reads it anew.
 */
#include "tidal/tidalmyplaylistedit.h"

#include "tidal/convertdata.h"
#include "tidal/proccommon.h"
#include "tidal/tidalplaylistdetail.h"
#include "widget/delegate/tidaledittrackdelegate.h"
#include "widget/playlistimagedetailinfo.h"


namespace tidal {

TidalMyPlaylistEdit::TidalMyPlaylistEdit(QWidget *parent)
    : TidalMyPlaylistEditBase(parent)
{
    addMainTitleLabel(tr("Edit Playlist"));

    playlistImageDetailInfo = new PlaylistImageDetailInfo(this);
    playlistImageDetailInfo->setMyData(true);
    connect(playlistImageDetailInfo, &AbstractImageDetailInfo::signal_clicked, this,
            &TidalMyPlaylistEdit::slot_detailInfo_btnClicked);
    addDetailHeader(playlistImageDetailInfo);

    addEditRows(new TidalEditTrackDelegate(this));
}

void TidalMyPlaylistEdit::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const PlaylistItemData playlist = ConvertData::convertData_playlistData(p_jsonObj);
    // The load of this playlist on its way serves this visit too.
    if (isLoading() && playlist.uuid == data_playlist.uuid) {
        flagNeedReload = false;
        return;
    }
    data_playlist = playlist;
    // Outside a running load even the same playlist is read again, and its old rows go at once.
    flagNeedReload = true;
    clearRows();
}

void TidalMyPlaylistEdit::showPlaylistHeader()
{
    playlistImageDetailInfo->setData_fromTidalData(data_playlist);
    playlistImageDetailInfo->hideButtonRows();
}

void TidalMyPlaylistEdit::requestItems()
{
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_items_of_playlist, this,
            &TidalMyPlaylistEdit::slot_applyResult_items_of_playlist);
    // One request from offset 0, with the track count of the playlist record as its limit.
    proc->request_list_items_of_playlist(data_playlist.uuid, data_playlist.numberOfTracks, 0);
}

void TidalMyPlaylistEdit::requestDelete(const QStringList &p_positions)
{
    // A client of its own rather than one from newLoadClient(), which serves the loading of the
    // rows. As a child of the page it is destroyed with it at the latest.
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_delete_items_in_myPlaylist, this,
            &TidalMyPlaylistEdit::slot_completeReq_delete_items_in_myPlaylist);
    proc->request_delete_items_in_myPlaylist(data_playlist.uuid, p_positions);
}

AbstractEditListDelegate::ItemEditData TidalMyPlaylistEdit::editRow(const TrackItemData &p_track) const
{
    return ConvertData::convertData_itemEditData(p_track);
}

void TidalMyPlaylistEdit::proc_itemsDeleted()
{
    // The mark is used up by the next setJsonObject_forData() of the playlist page for this uuid.
    TidalPlaylistDetail::markPlaylistEdited(data_playlist.uuid);
}

void TidalMyPlaylistEdit::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    proc_detailInfo_btnClicked_playlist(data_playlist, QJsonArray(), 1, p_clickMode);
}

} // namespace tidal
