/*
 * Shows one PD album through the detail base, which is given a header widget, a track delegate and
 * the two section numbers. The page data decides by album id whether a reload is due. The header
 * is then drawn from the record at hand or from a separate info request, while the tracks come by
 * a request of their own. Both replies are checked against the current record before they change
 * anything, so they may arrive in either order.
 */
#include "bugs/bugspdalbumdetail.h"

#include "bugs/bugstrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "widget/outsidetext.h"
#include "widget/pdalbumimagedetailinfo.h"

#include <QLabel>

namespace bugs {

namespace {
const int PDALBUM_SECTION_PDALBUM = 1;
const int PDALBUM_SECTION_TRACKS = 2;
const int PDALBUM_TRACK_DELEGATE_FLAGS = 3; // like heart
} // namespace

BugsPDAlbumDetail::BugsPDAlbumDetail(QWidget *parent)
    : AbstractBugsAlbumDetail(PDALBUM_SECTION_PDALBUM, PDALBUM_SECTION_TRACKS, parent)
{
}

void BugsPDAlbumDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const PD_AlbumItemData pdAlbum = ConvertData::convertData_pdAlbumData(p_jsonObj);
    // With the same id the held record stays, including details a reply has filled in since; only
    // another id replaces it.
    flagNeedReload = pdAlbum.es_album_id != data_pdAlbum.es_album_id;
    if (flagNeedReload)
        data_pdAlbum = pdAlbum;
}

void BugsPDAlbumDetail::setUIControl()
{
    pdAlbumImageDetailInfo = new PDAlbumImageDetailInfo();
    connect(pdAlbumImageDetailInfo, &PDAlbumImageDetailInfo::signal_tagBtnClicked, this,
            &BugsPDAlbumDetail::slot_pdAlbumInfo_tagBtnClicked);
    setUIControl_detail(pdAlbumImageDetailInfo,
                        new BugsTrackDelegate(PDALBUM_SECTION_TRACKS, PDALBUM_TRACK_DELEGATE_FLAGS, this));
}

void BugsPDAlbumDetail::clearHeader()
{
    pdAlbumImageDetailInfo->initView();
}

void BugsPDAlbumDetail::loadHeader(ProcBugsAPI *p_client)
{
    // A title is taken as the sign of a full record. Page data with only an id leaves it empty,
    // and the details are then requested by that id.
    if (!data_pdAlbum.title.isEmpty()) {
        pdAlbumImageDetailInfo->setData_fromBugsData(data_pdAlbum);
        return;
    }
    connect(p_client, &ProcBugsAPI::completeReq_pd_album, this, &BugsPDAlbumDetail::slot_applyResult_pd_albumInfo);
    p_client->request_getPDAlbumInfo(data_pdAlbum.es_album_id);
}

void BugsPDAlbumDetail::requestTracks(ProcBugsAPI *p_client)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_items_of_pd_album, this,
            &BugsPDAlbumDetail::slot_applyResult_tracks);
    p_client->request_getList_itemsOfPDAlbum(data_pdAlbum.es_album_id);
}

void BugsPDAlbumDetail::slot_applyResult_pd_albumInfo(bugs::PD_AlbumItemData p_pdAlbum)
{
    if (!isReplyOfCurrentRecord(sender()))
        return;
    data_pdAlbum = p_pdAlbum;
    // The title was still empty when this request was sent, so the label gets its text only now.
    OutsideText::setLabel(lb_title, p_pdAlbum.title);
    pdAlbumImageDetailInfo->setData_fromBugsData(p_pdAlbum);
}

void BugsPDAlbumDetail::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    // A compiled album may hold entries that are no track: no row, nothing to play.
    ConvertData::keepTracksOnly(p_list, p_jsonArr);
    // Filtering comes first so that rows, records and play data count the same entries: if the
    // second of three is no track, row 1 is the third entry in all of them.
    if (!takeTracks(sender(), p_list, p_jsonArr))
        return;
    pdAlbumImageDetailInfo->setTrackCountTime(p_list);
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

void BugsPDAlbumDetail::optMorePopup_header(OptMoreTypes::ClickMode p_clickMode)
{
    proc_optMorePopup_pdAlbumData(data_pdAlbum.es_album_id, p_clickMode);
}

void BugsPDAlbumDetail::slot_pdAlbumInfo_tagBtnClicked(int index_tag)
{
    // Ids and names are parallel lists that may differ in length, so both are checked: with three
    // ids and two names, index 2 opens nothing.
    if (index_tag < 0 || index_tag >= data_pdAlbum.list_tag_id.size() || index_tag >= data_pdAlbum.list_tag_nm.size())
        return;
    PageInfo_PDAlbumAllView info;
    info.sortOpt = "Recent";
    info.tag_ids = QString::number(data_pdAlbum.list_tag_id.at(index_tag));
    info.mainTitle = data_pdAlbum.list_tag_nm.at(index_tag);
    movePage_pdAlbumAllView(info);
}

void BugsPDAlbumDetail::updateFavorite_pd_album(const ItemPositionData &p_position)
{
    // The record follows only when the header accepted the change, which keeps the two in
    // agreement.
    if (showHeaderLike(p_position, data_pdAlbum.es_album_id))
        data_pdAlbum.likes_yn = p_position.likes_yn;
}

} // namespace bugs
