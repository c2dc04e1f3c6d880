#include "bugs/bugsalbumdetail.h"

#include "bugs/bugsalbumtrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "widget/albumimagedetailinfo.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace bugs {

namespace {
const int ALBUM_SECTION_TRACKS = 1;
const int ALBUM_SECTION_ALBUM = 2;
const int ALBUM_TRACK_DELEGATE_FLAGS = 3; // like heart
const int ALBUM_PENDING_HEIGHT = 350;
} // namespace

BugsAlbumDetail::BugsAlbumDetail(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

void BugsAlbumDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const AlbumItemData album = ConvertData::convertData_albumData(p_jsonObj);
    flagNeedReload = album.album_id != data_album.album_id;
    if (flagNeedReload)
        data_album = album;
}

void BugsAlbumDetail::setUIControl()
{
    lb_title = addMainTitleLabel("Album Title");
    albumImageDetailInfo = new AlbumImageDetailInfo();
    connect(albumImageDetailInfo, &AlbumImageDetailInfo::signal_clicked, this,
            &BugsAlbumDetail::slot_detailInfo_btnClicked);
    box_contents->addWidget(albumImageDetailInfo, 0, Qt::AlignTop);
    box_contents->addSpacing(30);
    delegate = new BugsAlbumTrackDelegate(ALBUM_SECTION_TRACKS, ALBUM_TRACK_DELEGATE_FLAGS, this);
    connect(delegate, &BugsAlbumTrackDelegate::clicked, this, &BugsAlbumDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    // A body built anew shows the album again.
    flagNeedReload = true;
}

void BugsAlbumDetail::setActivePage_bugs()
{
    if (!passLoginGate() || !flagNeedReload)
        return;
    flagNeedReload = false;
    loadGuard.dropAll();
    lb_title->setText(data_album.title);
    albumImageDetailInfo->initView_forBugs();
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(ALBUM_PENDING_HEIGHT);
    if (data_album.album_id <= 0)
        return;

    ProcBugsAPI *proc = newBugsClient(ALBUM_SECTION_TRACKS);
    loadGuard.tag(proc);
    if (!data_album.title.isEmpty()) {
        albumImageDetailInfo->setData_fromBugsData(data_album);
    } else {
        connect(proc, &ProcBugsAPI::completeReq_album, this, &BugsAlbumDetail::slot_applyResult_albumInfo);
        proc->request_getAlbumInfo(data_album.album_id);
    }
    connect(proc, &ProcBugsAPI::completeReq_list_items_of_album, this, &BugsAlbumDetail::slot_applyResult_tracks);
    proc->request_getList_itemsOfAlbum(data_album.album_id);
}

bool BugsAlbumDetail::isReplyOfCurrentAlbum(QObject *p_sender) const
{
    return isReplyForBody(p_sender) && loadGuard.isCurrent(p_sender);
}

void BugsAlbumDetail::slot_applyResult_albumInfo(bugs::AlbumItemData p_album)
{
    if (!isReplyOfCurrentAlbum(sender()))
        return;
    data_album = p_album;
    lb_title->setText(p_album.title);
    albumImageDetailInfo->setData_fromBugsData(p_album);
    albumImageDetailInfo->setPossiblePlay(p_album.valid_yn);
}

void BugsAlbumDetail::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isReplyOfCurrentAlbum(sender()))
        return;
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillListWidget_albumTracks(p_list, listWidget_track, true);
}

void BugsAlbumDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    proc_detailInfo_btnClicked_album(data_album, jsonArr_tracks, ALBUM_SECTION_ALBUM, p_clickMode);
}

void BugsAlbumDetail::slot_clickedItemTrack_inList(int p_index,
                                                   tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    auto *source = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (source && source->getSection() == ALBUM_SECTION_TRACKS)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, ALBUM_SECTION_TRACKS);
}

void BugsAlbumDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                    int p_section)
{
    if (p_section == ALBUM_SECTION_ALBUM)
        proc_optMorePopup_albumData(data_album, p_clickMode);
    else if (p_section == ALBUM_SECTION_TRACKS)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
}

void BugsAlbumDetail::updateFavorite_track(const ItemPositionData &p_position)
{
    if (p_position.section == ALBUM_SECTION_TRACKS)
        applyLike_track(list_track, listWidget_track, p_position);
}

void BugsAlbumDetail::updateFavorite_album(const ItemPositionData &p_position)
{
    if (p_position.section != ALBUM_SECTION_ALBUM || QString::number(data_album.album_id) != p_position.data_id)
        return;
    data_album.likes_yn = p_position.likes_yn;
    albumImageDetailInfo->setFavorite(p_position.likes_yn);
}

} // namespace bugs
