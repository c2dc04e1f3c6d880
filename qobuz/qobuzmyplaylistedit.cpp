#include "qobuz/qobuzmyplaylistedit.h"

#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuzedittrackdelegate.h"
#include "widget/editlistchecks.h"
#include "widget/playlistimagedetailinfo_forqobuz.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace qobuz {

namespace {
const int QOBUZ_EDIT_EMPTY_LIST_HEIGHT = 350;

AbstractEditListDelegate::ItemEditData qobuzEditRow(const TrackItemData &p_track)
{
    AbstractEditListDelegate::ItemEditData row;
    row.flagChecked = false;
    row.album_image = p_track.album_image_thumbnail;
    row.track_title = p_track.title;
    row.artist_name = p_track.list_artist_name.join(QStringLiteral(", "));
    row.album_title = p_track.album_title;
    return row;
}
} // namespace

QobuzMyPlaylistEdit::QobuzMyPlaylistEdit(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    addMainTitleLabel(tr("Edit Playlist"));

    playlistImageDetailInfo = new PlaylistImageDetailInfo_forQobuz(this);
    playlistImageDetailInfo->setMyData(true);
    connect(playlistImageDetailInfo, &AbstractImageDetailInfo_forQobuz::signal_clicked, this,
            qOverload<AbstractImageDetailInfo_forQobuz::BtnClickMode>(&QobuzMyPlaylistEdit::slot_detailInfo_btnClicked));
    box_contents->addWidget(playlistImageDetailInfo, 0, Qt::AlignTop);
    box_contents->addSpacing(30);

    checks = new EditListChecks(this, box_contents);
    connect(checks, &EditListChecks::signal_deleteClicked, this, &QobuzMyPlaylistEdit::slot_clickedDelete);

    delegate = new QobuzEditTrackDelegate(this);
    connect(delegate, &AbstractEditListDelegate::clicked, this,
            &QobuzMyPlaylistEdit::slot_editDelegate_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    checks->setListWidget(listWidget_track);
    box_contents->setContentsMargins(0, 10, 33, 0);
}

void QobuzMyPlaylistEdit::clearRows()
{
    listWidget_track->clear();
    listWidget_track->setFixedHeight(QOBUZ_EDIT_EMPTY_LIST_HEIGHT);
    list_track.clear();
    checks->clear();
}

void QobuzMyPlaylistEdit::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    data_playlist = ConvertData::convertData_playlistData(p_jsonObj);
    flagNeedReload = true;
    clearRows();
}

void QobuzMyPlaylistEdit::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    if (!flagNeedReload)
        return;
    flagNeedReload = false;
    playlistImageDetailInfo->setData_fromQobuzData(data_playlist);
    playlistImageDetailInfo->setMyData(true);
    playlistImageDetailInfo->hideButtonRows();
    checks->setAllSelected(false);
    // What an earlier visit still sends is dropped.
    beginNewLoad();
    flagReqMore = false;
    flag_lastPage = false;
    request_all();
}

void QobuzMyPlaylistEdit::request_all()
{
    if (flagReqMore || flag_lastPage || data_playlist.id.isEmpty())
        return;
    flagReqMore = true;
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_items_of_playlist, this,
            &QobuzMyPlaylistEdit::slot_applyResult_items_of_playlist);
    proc->request_getList_items_of_playlist(data_playlist.id, data_playlist.numberOfTracks, 0);
}

void QobuzMyPlaylistEdit::slot_applyResult_items_of_playlist(QList<qobuz::TrackItemData> p_list, QJsonArray,
                                                             bool p_lastPage)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    flag_lastPage = p_lastPage;
    flagReqMore = false;
    const int start = checks->rows().size();
    QList<AbstractEditListDelegate::ItemEditData> rows;
    for (const TrackItemData &track : qAsConst(p_list))
        rows.append(qobuzEditRow(track));
    list_track.append(p_list);
    checks->appendRows(rows);
    fillEditListWidget(this, rows, listWidget_track, start, true);
}

void QobuzMyPlaylistEdit::slot_editDelegate_thumbnailDownloaded_fotListWidget()
{
    applyThumbnail_forEditList(sender(), listWidget_track, checks->rows());
}

void QobuzMyPlaylistEdit::slot_editDelegate_clickedItemTrack_inList(int p_index,
                                                                    AbstractEditListDelegate::ClickMode p_clickMode)
{
    if (checkIndex(checks->rows().size(), p_index) < 0)
        return;
    if (p_clickMode == AbstractEditListDelegate::TrashBtn)
        request_deleteItems({QString::number(p_index)});
    else
        checks->toggleRow(p_index);
}

void QobuzMyPlaylistEdit::slot_clickedDelete()
{
    const QStringList positions = checks->checkedPositions();
    if (!positions.isEmpty())
        request_deleteItems(positions);
}

void QobuzMyPlaylistEdit::request_deleteItems(const QStringList &p_positions)
{
    // Positions name the rows of the current load only; a second delete
    // before the reload would hit other tracks.
    if (flagDeleting || flagReqMore)
        return;
    flagDeleting = true;
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_delete_items_in_myPlaylist, this,
            &QobuzMyPlaylistEdit::slot_completeReq_delete_items_in_myPlaylist);
    proc->request_delete_items_in_myPlaylist(data_playlist.id, p_positions);
}

void QobuzMyPlaylistEdit::slot_completeReq_delete_items_in_myPlaylist(bool p_flagOk)
{
    flagDeleting = false;
    if (!p_flagOk)
        showToastMsg(tr("The tracks could not be deleted from the playlist."));
    clearRows();
    beginNewLoad();
    flagReqMore = false;
    flag_lastPage = false;
    request_all();
}

void QobuzMyPlaylistEdit::slot_detailInfo_btnClicked(AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode)
{
    proc_detailInfo_playlist(data_playlist, QJsonArray(), 1, p_clickMode);
}

} // namespace qobuz
