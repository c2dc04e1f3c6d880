#include "tidal/tidalmyplaylistedit.h"

#include "tidal/convertdata.h"
#include "tidal/proccommon.h"
#include "tidal/tidalplaylistdetail.h"
#include "widget/delegate/tidaledittrackdelegate.h"
#include "widget/editlistchecks.h"
#include "widget/playlistimagedetailinfo.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace tidal {

namespace {
const int PLAYLIST_EDIT_EMPTY_LIST_HEIGHT = 350;
} // namespace

TidalMyPlaylistEdit::TidalMyPlaylistEdit(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    addMainTitleLabel(tr("Edit Playlist"));

    playlistImageDetailInfo = new PlaylistImageDetailInfo(this);
    playlistImageDetailInfo->setMyData(true);
    connect(playlistImageDetailInfo, &AbstractImageDetailInfo::signal_clicked, this,
            &TidalMyPlaylistEdit::slot_detailInfo_btnClicked);
    box_contents->addWidget(playlistImageDetailInfo, 0, Qt::AlignTop);
    box_contents->addSpacing(30);

    checks = new EditListChecks(this, box_contents);
    connect(checks, &EditListChecks::signal_deleteClicked, this, &TidalMyPlaylistEdit::slot_clickedDelete);

    delegate = new TidalEditTrackDelegate(this);
    connect(delegate, &AbstractEditListDelegate::clicked, this,
            &TidalMyPlaylistEdit::slot_editDelegate_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    checks->setListWidget(listWidget_track);
    box_contents->setContentsMargins(0, 10, 33, 0);
}

void TidalMyPlaylistEdit::clearRows()
{
    listWidget_track->clear();
    listWidget_track->setFixedHeight(PLAYLIST_EDIT_EMPTY_LIST_HEIGHT);
    list_track.clear();
    checks->clear();
}

void TidalMyPlaylistEdit::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const PlaylistItemData playlist = ConvertData::convertData_playlistData(p_jsonObj);
    // The load of this playlist on its way serves this visit too.
    if (flagReqMore && playlist.uuid == data_playlist.uuid) {
        flagNeedReload = false;
        return;
    }
    data_playlist = playlist;
    flagNeedReload = true;
    clearRows();
}

void TidalMyPlaylistEdit::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (!flagNeedReload)
        return;
    flagNeedReload = false;
    playlistImageDetailInfo->setData_fromTidalData(data_playlist);
    playlistImageDetailInfo->hideButtonRows();
    checks->setAllSelected(false);
    // Another playlist: what the previous one still sends is dropped.
    beginNewLoad();
    flagReqMore = false;
    flag_lastPage = false;
    request_allItems();
}

void TidalMyPlaylistEdit::request_allItems()
{
    if (flagReqMore || flag_lastPage || data_playlist.uuid.isEmpty())
        return;
    flagReqMore = true;
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_items_of_playlist, this,
            &TidalMyPlaylistEdit::slot_applyResult_items_of_playlist);
    proc->request_list_items_of_playlist(data_playlist.uuid, data_playlist.numberOfTracks, 0);
}

void TidalMyPlaylistEdit::slot_applyResult_items_of_playlist(QList<tidal::TrackItemData> p_list, QJsonArray,
                                                             bool p_lastPage)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    flag_lastPage = p_lastPage;
    flagReqMore = false;
    const int start = checks->rows().size();
    QList<AbstractEditListDelegate::ItemEditData> rows;
    for (const TrackItemData &track : qAsConst(p_list))
        rows.append(ConvertData::convertData_itemEditData(track));
    list_track.append(p_list);
    checks->appendRows(rows);
    fillEditListWidget(this, rows, listWidget_track, start, true);
}

void TidalMyPlaylistEdit::slot_editDelegate_thumbnailDownloaded_fotListWidget()
{
    applyThumbnail_forEditList(sender(), listWidget_track, checks->rows());
}

void TidalMyPlaylistEdit::slot_editDelegate_clickedItemTrack_inList(int p_index,
                                                                    AbstractEditListDelegate::ClickMode p_clickMode)
{
    if (checkIndex(checks->rows().size(), p_index) < 0)
        return;
    if (p_clickMode == AbstractEditListDelegate::TrashBtn)
        request_deleteItems({QString::number(p_index)});
    else
        checks->toggleRow(p_index);
}

void TidalMyPlaylistEdit::slot_clickedDelete()
{
    const QStringList positions = checks->checkedPositions();
    if (!positions.isEmpty())
        request_deleteItems(positions);
}

void TidalMyPlaylistEdit::request_deleteItems(const QStringList &p_positions)
{
    // Positions name the rows of the current load only; a second delete
    // before the reload would hit other tracks.
    if (flagDeleting || flagReqMore)
        return;
    flagDeleting = true;
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_delete_items_in_myPlaylist, this,
            &TidalMyPlaylistEdit::slot_completeReq_delete_items_in_myPlaylist);
    proc->request_delete_items_in_myPlaylist(data_playlist.uuid, p_positions);
}

void TidalMyPlaylistEdit::slot_completeReq_delete_items_in_myPlaylist(bool p_flagSuccess)
{
    flagDeleting = false;
    if (!p_flagSuccess)
        showToastMsg(tr("The tracks could not be deleted from the playlist."));
    else
        TidalPlaylistDetail::markPlaylistEdited(data_playlist.uuid);
    clearRows();
    beginNewLoad();
    flagReqMore = false;
    flag_lastPage = false;
    request_allItems();
}

void TidalMyPlaylistEdit::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    proc_detailInfo_btnClicked_playlist(data_playlist, QJsonArray(), 1, p_clickMode);
}

} // namespace tidal
