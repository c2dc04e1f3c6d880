#include "bugs/bugspdalbumdetail.h"

#include "bugs/bugstrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "widget/pdalbumimagedetailinfo.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace bugs {

namespace {
const int PDALBUM_SECTION_PDALBUM = 1;
const int PDALBUM_SECTION_TRACKS = 2;
const int PDALBUM_TRACK_DELEGATE_FLAGS = 3; // like heart
const int PDALBUM_PENDING_HEIGHT = 350;
} // namespace

BugsPDAlbumDetail::BugsPDAlbumDetail(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

void BugsPDAlbumDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const PD_AlbumItemData pdAlbum = ConvertData::convertData_pdAlbumData(p_jsonObj);
    flagNeedReload = pdAlbum.es_album_id != data_pdAlbum.es_album_id;
    if (flagNeedReload)
        data_pdAlbum = pdAlbum;
}

void BugsPDAlbumDetail::setUIControl()
{
    lb_title = addMainTitleLabel("Album Title");
    pdAlbumImageDetailInfo = new PDAlbumImageDetailInfo();
    connect(pdAlbumImageDetailInfo, &PDAlbumImageDetailInfo::signal_clicked, this,
            &BugsPDAlbumDetail::slot_detailInfo_btnClicked);
    connect(pdAlbumImageDetailInfo, &PDAlbumImageDetailInfo::signal_tagBtnClicked, this,
            &BugsPDAlbumDetail::slot_pdAlbumInfo_tagBtnClicked);
    box_contents->addWidget(pdAlbumImageDetailInfo, 0, Qt::AlignTop);
    box_contents->addSpacing(30);
    delegate = new BugsTrackDelegate(PDALBUM_SECTION_TRACKS, PDALBUM_TRACK_DELEGATE_FLAGS, this);
    connect(delegate, &BugsTrackDelegate::clicked, this, &BugsPDAlbumDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    flagNeedReload = true;
}

void BugsPDAlbumDetail::setActivePage_bugs()
{
    if (!passLoginGate() || !flagNeedReload)
        return;
    flagNeedReload = false;
    loadGuard.dropAll();
    lb_title->setText(data_pdAlbum.title);
    pdAlbumImageDetailInfo->initView();
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(PDALBUM_PENDING_HEIGHT);
    if (data_pdAlbum.es_album_id <= 0)
        return;

    ProcBugsAPI *proc = newBugsClient(PDALBUM_SECTION_TRACKS);
    loadGuard.tag(proc);
    if (!data_pdAlbum.title.isEmpty()) {
        pdAlbumImageDetailInfo->setData_fromBugsData(data_pdAlbum);
    } else {
        connect(proc, &ProcBugsAPI::completeReq_pd_album, this, &BugsPDAlbumDetail::slot_applyResult_pd_albumInfo);
        proc->request_getPDAlbumInfo(data_pdAlbum.es_album_id);
    }
    connect(proc, &ProcBugsAPI::completeReq_list_items_of_pd_album, this,
            &BugsPDAlbumDetail::slot_applyResult_tracks);
    proc->request_getList_itemsOfPDAlbum(data_pdAlbum.es_album_id);
}

bool BugsPDAlbumDetail::isReplyOfCurrentPDAlbum(QObject *p_sender) const
{
    return isReplyForBody(p_sender) && loadGuard.isCurrent(p_sender);
}

void BugsPDAlbumDetail::slot_applyResult_pd_albumInfo(bugs::PD_AlbumItemData p_pdAlbum)
{
    if (!isReplyOfCurrentPDAlbum(sender()))
        return;
    data_pdAlbum = p_pdAlbum;
    lb_title->setText(p_pdAlbum.title);
    pdAlbumImageDetailInfo->setData_fromBugsData(p_pdAlbum);
}

void BugsPDAlbumDetail::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isReplyOfCurrentPDAlbum(sender()))
        return;
    pdAlbumImageDetailInfo->setTrackCountTime(p_list);
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, 0, PDALBUM_SECTION_TRACKS, true);
}

void BugsPDAlbumDetail::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    if (flagUiBuilt && sectionOf(sender()) == PDALBUM_SECTION_TRACKS)
        setListWidgetThumbnail_fromDownloader(sender(), listWidget_track, list_track);
    else if (sender())
        sender()->deleteLater();
}

void BugsPDAlbumDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    proc_detailInfo_btnClicked_pdAlbum(data_pdAlbum, jsonArr_tracks, PDALBUM_SECTION_PDALBUM, p_clickMode);
}

void BugsPDAlbumDetail::slot_clickedItemTrack_inList(int p_index,
                                                     tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    auto *source = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (source && source->getSection() == PDALBUM_SECTION_TRACKS)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, PDALBUM_SECTION_TRACKS);
}

void BugsPDAlbumDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                      int p_section)
{
    if (p_section == PDALBUM_SECTION_PDALBUM)
        proc_optMorePopup_pdAlbumData(data_pdAlbum.es_album_id, p_clickMode);
    else if (p_section == PDALBUM_SECTION_TRACKS)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
}

void BugsPDAlbumDetail::slot_pdAlbumInfo_tagBtnClicked(int index_tag)
{
    if (index_tag < 0 || index_tag >= data_pdAlbum.list_tag_id.size() || index_tag >= data_pdAlbum.list_tag_nm.size())
        return;
    PageInfo_PDAlbumAllView info;
    info.sortOpt = "Recent";
    info.tag_ids = QString::number(data_pdAlbum.list_tag_id.at(index_tag));
    info.mainTitle = data_pdAlbum.list_tag_nm.at(index_tag);
    movePage_pdAlbumAllView(info);
}

void BugsPDAlbumDetail::updateFavorite_track(const ItemPositionData &p_position)
{
    if (p_position.section == PDALBUM_SECTION_TRACKS)
        applyLike_track(list_track, listWidget_track, p_position);
}

void BugsPDAlbumDetail::updateFavorite_pd_album(const ItemPositionData &p_position)
{
    if (p_position.section != PDALBUM_SECTION_PDALBUM
        || QString::number(data_pdAlbum.es_album_id) != p_position.data_id)
        return;
    data_pdAlbum.likes_yn = p_position.likes_yn;
    pdAlbumImageDetailInfo->setFavorite(p_position.likes_yn);
}

} // namespace bugs
