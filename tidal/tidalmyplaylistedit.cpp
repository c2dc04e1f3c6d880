#include "tidal/tidalmyplaylistedit.h"

#include "tidal/convertdata.h"
#include "tidal/proccommon.h"
#include "tidal/tidalplaylistdetail.h"
#include "widget/delegate/tidaledittrackdelegate.h"
#include "widget/playlistimagedetailinfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidal {

namespace {
const int PLAYLIST_EDIT_EMPTY_LIST_HEIGHT = 350;
const int PLAYLIST_EDIT_TOP_BAR_HEIGHT = 50;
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

    setUIControl_topBar();

    delegate = new TidalEditTrackDelegate(this);
    connect(delegate, &AbstractEditListDelegate::clicked, this,
            &TidalMyPlaylistEdit::slot_editDelegate_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    box_contents->setContentsMargins(0, 10, 33, 0);
}

void TidalMyPlaylistEdit::setUIControl_topBar()
{
    checkbox_allSelected = new QCheckBox(tr("Select All"));
    checkbox_allSelected->setObjectName("checkbox_allSelected");
    checkbox_allSelected->setStyleSheet(
        "#checkbox_allSelected { background-color:transparent;font-size:16px;color:#b18658;spacing:0px;font:bold;}"
        "QCheckBox::indicator:unchecked { image: url(:images/playlist/list_check_off.png);}"
        "QCheckBox::indicator:checked { image: url(:images/playlist/list_check_on.png);}");
    checkbox_allSelected->setCursor(Qt::PointingHandCursor);
    checkbox_allSelected->setFixedHeight(PLAYLIST_EDIT_TOP_BAR_HEIGHT);
    connect(checkbox_allSelected, &QCheckBox::clicked, this, &TidalMyPlaylistEdit::slot_clickedAllSelected);

    btn_delete = new QPushButton(tr("Delete"));
    btn_delete->setCursor(Qt::PointingHandCursor);
    btn_delete->setFixedSize(45, PLAYLIST_EDIT_TOP_BAR_HEIGHT);
    btn_delete->setStyleSheet("color:#b18658;font-size:16px;font:bold;background-color:transparent;");
    connect(btn_delete, &QPushButton::clicked, this, &TidalMyPlaylistEdit::slot_clickedDelete);

    auto *widget_topBtn = new QWidget();
    widget_topBtn->setObjectName("widget_topBtn");
    widget_topBtn->setStyleSheet("#widget_topBtn {border-bottom:1px solid #cccccc; border-top:1px solid #cccccc;}");
    auto *hl_topBtn = new QHBoxLayout(widget_topBtn);
    hl_topBtn->setSpacing(0);
    hl_topBtn->setContentsMargins(0, 0, 0, 0);
    hl_topBtn->addWidget(checkbox_allSelected);
    hl_topBtn->addStretch();
    hl_topBtn->addWidget(btn_delete);
    hl_topBtn->addSpacing(10);
    box_contents->addWidget(widget_topBtn);
}

void TidalMyPlaylistEdit::clearRows()
{
    listWidget_track->clear();
    listWidget_track->setFixedHeight(PLAYLIST_EDIT_EMPTY_LIST_HEIGHT);
    list_track.clear();
    list_editData.clear();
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
    setAllSelected(false);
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
    const int start = list_editData.size();
    QList<AbstractEditListDelegate::ItemEditData> rows;
    for (const TrackItemData &track : qAsConst(p_list))
        rows.append(ConvertData::convertData_itemEditData(track));
    list_track.append(p_list);
    list_editData.append(rows);
    fillEditListWidget(this, rows, listWidget_track, start, true);
}

void TidalMyPlaylistEdit::slot_editDelegate_thumbnailDownloaded_fotListWidget()
{
    applyThumbnail_forEditList(sender(), listWidget_track, list_editData);
}

void TidalMyPlaylistEdit::setAllSelected(bool p_flag)
{
    flagAllSelected = p_flag;
    checkbox_allSelected->setChecked(p_flag);
}

void TidalMyPlaylistEdit::setRowChecked(int p_index, bool p_flagChecked)
{
    list_editData[p_index].flagChecked = p_flagChecked;
    if (QListWidgetItem *item = listWidget_track->item(p_index))
        item->setData(Qt::UserRole, AbstractEditListDelegate::getObjectJson_itemEditData(list_editData.at(p_index)));
}

void TidalMyPlaylistEdit::slot_clickedAllSelected()
{
    // The box keeps the state the click gave it.
    flagAllSelected = !flagAllSelected;
    for (int i = 0; i < list_editData.size(); ++i)
        setRowChecked(i, flagAllSelected);
}

void TidalMyPlaylistEdit::slot_editDelegate_clickedItemTrack_inList(int p_index,
                                                                    AbstractEditListDelegate::ClickMode p_clickMode)
{
    if (checkIndex(list_editData.size(), p_index) < 0)
        return;
    if (p_clickMode == AbstractEditListDelegate::TrashBtn) {
        request_deleteItems({QString::number(p_index)});
        return;
    }
    setRowChecked(p_index, !list_editData.at(p_index).flagChecked);
    bool allChecked = !list_editData.isEmpty();
    for (const AbstractEditListDelegate::ItemEditData &row : qAsConst(list_editData))
        allChecked = allChecked && row.flagChecked;
    setAllSelected(allChecked);
}

void TidalMyPlaylistEdit::slot_clickedDelete()
{
    QStringList positions;
    for (int i = 0; i < list_editData.size(); ++i) {
        if (list_editData.at(i).flagChecked)
            positions << QString::number(i);
    }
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
    setAllSelected(false);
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
