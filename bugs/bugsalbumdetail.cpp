/*
 * Fills an album page from data_album, which may arrive complete or with little more than an id. A
 * record with a title goes straight into the header, while one without is requested and replaced
 * by the reply; the tracks are requested separately. Both replies are checked against the album
 * now shown before they change anything.
 */
#include "bugs/bugsalbumdetail.h"

#include "bugs/bugsalbumtrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/outsidetext.h"

#include <QLabel>

namespace bugs {

namespace {
const int ALBUM_SECTION_TRACKS = 1;
const int ALBUM_SECTION_ALBUM = 2;
const int ALBUM_TRACK_DELEGATE_FLAGS = 3; // like heart
} // namespace

BugsAlbumDetail::BugsAlbumDetail(QWidget *parent)
    : AbstractBugsAlbumDetail(ALBUM_SECTION_ALBUM, ALBUM_SECTION_TRACKS, parent)
{
}

void BugsAlbumDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const AlbumItemData album = ConvertData::convertData_albumData(p_jsonObj);
    // Only the ids are compared. For the same id the incoming record is dropped whole, so a like
    // already noted in data_album is not overwritten by the passed copy.
    flagNeedReload = album.album_id != data_album.album_id;
    if (flagNeedReload)
        data_album = album;
}

void BugsAlbumDetail::setUIControl()
{
    albumImageDetailInfo = new AlbumImageDetailInfo();
    setUIControl_detail(albumImageDetailInfo,
                        new BugsAlbumTrackDelegate(ALBUM_SECTION_TRACKS, ALBUM_TRACK_DELEGATE_FLAGS, this));
}

void BugsAlbumDetail::clearHeader()
{
    albumImageDetailInfo->initView_forBugs();
}

void BugsAlbumDetail::loadHeader(ProcBugsAPI *p_client)
{
    // A title marks the record as complete enough to show, which saves the album request.
    if (!data_album.title.isEmpty()) {
        albumImageDetailInfo->setData_fromBugsData(data_album);
        return;
    }
    // Connected before the request goes out, so that the reply cannot arrive unheard.
    connect(p_client, &ProcBugsAPI::completeReq_album, this, &BugsAlbumDetail::slot_applyResult_albumInfo);
    p_client->request_getAlbumInfo(data_album.album_id);
}

void BugsAlbumDetail::requestTracks(ProcBugsAPI *p_client)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_items_of_album, this, &BugsAlbumDetail::slot_applyResult_tracks);
    p_client->request_getList_itemsOfAlbum(data_album.album_id);
}

void BugsAlbumDetail::slot_applyResult_albumInfo(bugs::AlbumItemData p_album)
{
    // A late reply for another album would otherwise replace data_album, and with it the id that
    // recordId() reports and that likes are matched against.
    if (!isReplyOfCurrentRecord(sender()))
        return;
    data_album = p_album;
    OutsideText::setLabel(lb_title, p_album.title);
    albumImageDetailInfo->setData_fromBugsData(p_album);
    albumImageDetailInfo->setPossiblePlay(p_album.valid_yn);
}

void BugsAlbumDetail::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (takeTracks(sender(), p_list, p_jsonArr))
        fillListWidget_albumTracks(p_list, listWidget_track, true);
}

void BugsAlbumDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    proc_detailInfo_btnClicked_album(data_album, jsonArr_tracks, ALBUM_SECTION_ALBUM, p_clickMode);
}

void BugsAlbumDetail::optMorePopup_header(OptMoreTypes::ClickMode p_clickMode)
{
    proc_optMorePopup_albumData(data_album, p_clickMode);
}

void BugsAlbumDetail::updateFavorite_album(const ItemPositionData &p_position)
{
    // The record follows only when the header took the like for this album's id, so the two do not
    // drift apart.
    if (showHeaderLike(p_position, data_album.album_id))
        data_album.likes_yn = p_position.likes_yn;
}

} // namespace bugs
