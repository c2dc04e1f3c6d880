/*
 * Shows one album in two steps: setJsonObject_forData stores the record and decides whether a
 * reload is due, then setActivePage sends the requests. The replies for album, favourite mark and
 * tracks arrive separately and in no fixed order, and each slot first drops a reply that isn't of
 * the current load. Clicks and menu choices go to the base class's proc_ methods with the held
 * records, and a section number tells the album's own menu from that of a track row.
 */
#include "qobuz/qobuzalbumdetail.h"

#include "core/jsonutil.h"
#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuzalbumtrackdelegate.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/outsidetext.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qobuz {

namespace {
// The list's height while it waits for its tracks.
const int ALBUM_EMPTY_LIST_HEIGHT = 100;
// The add-to-playlist button, no favourite button.
const int ALBUM_TRACK_OPTIONS = 4;
} // namespace

QobuzAlbumDetail::QobuzAlbumDetail(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    label_mainTitle = addMainTitleLabel(" ");

    albumImageDetailInfo = new AlbumImageDetailInfo(this);
    connect(albumImageDetailInfo, &AbstractImageDetailInfo::signal_clicked, this,
            qOverload<AbstractImageDetailInfo::BtnClickMode>(&QobuzAlbumDetail::slot_detailInfo_btnClicked));
    addDetailHeader(albumImageDetailInfo);

    delegate = new QobuzAlbumTrackDelegate(Section_Tracks, ALBUM_TRACK_OPTIONS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &QobuzAlbumDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
}

void QobuzAlbumDetail::clearTrackList()
{
    // The fixed height keeps the emptied list visible as a blank area until rows arrive.
    listWidget_track->clear();
    listWidget_track->setFixedHeight(ALBUM_EMPTY_LIST_HEIGHT);
}

void QobuzAlbumDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const AlbumItemData album = ConvertData::convertData_albumData(p_jsonObj);
    // Only the id decides: the same album keeps its rows and header, while another id empties them
    // here, before the page is activated and the requests go out.
    flagNeedReload = album.id != data_album.id;
    if (!flagNeedReload)
        return;
    data_album = album;
    list_track.clear();
    jsonArr_dataToPlay = QJsonArray();
    flagFavorite = false;
    albumImageDetailInfo->initView();
    clearTrackList();
}

void QobuzAlbumDetail::requestFavoriteStatus(ProcCommon *p_proc)
{
    // Connected before the request is sent, so the reply can't be missed; each load client passed
    // in needs this connection of its own.
    connect(p_proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
            &QobuzAlbumDetail::slot_qobuz_completeReq_listAll_myFavoritesIds);
    p_proc->request_getFavoriteStatus(QStringLiteral("album"), data_album.id);
}

void QobuzAlbumDetail::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    if (!flagNeedReload) {
        // No beginNewLoad() here: the album's load stays the current one and only the mark is
        // asked again.
        requestFavoriteStatus(newLoadClient());
        return;
    }
    flagNeedReload = false;
    // Comes before newLoadClient(), so that the client and its replies count as part of the new
    // load and those of the previous album are dropped.
    beginNewLoad();
    ProcCommon *proc = newLoadClient();
    OutsideText::setLabel(label_mainTitle, data_album.title);
    clearTrackList();
    if (!data_album.title.isEmpty()) {
        albumImageDetailInfo->setData_fromQobuzData(data_album);
    } else {
        // Opened with the id alone: the header waits for the album.
        connect(proc, &ProcCommon::completeReq_album, this, &QobuzAlbumDetail::slot_applyResult_albumInfo);
        proc->request_getAlbumInfo(data_album.id);
    }
    requestFavoriteStatus(proc);
    connect(proc, &ProcCommon::completeReq_list_items_of_album, this, &QobuzAlbumDetail::slot_applyResult_tracks);
    proc->request_getList_items_of_album(data_album.id);
}

void QobuzAlbumDetail::showFavorite(bool p_flagFavorite)
{
    flagFavorite = p_flagFavorite;
    albumImageDetailInfo->setFavorite(flagFavorite);
}

void QobuzAlbumDetail::slot_applyResult_albumInfo(qobuz::AlbumItemData p_album)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // Replaces the record that held little more than an id, so the header buttons and the album
    // menu work with the full album from here on.
    data_album = p_album;
    OutsideText::setLabel(label_mainTitle, data_album.title);
    albumImageDetailInfo->setData_fromQobuzData(data_album);
    // The header starts unmarked; the status may have come first.
    showFavorite(flagFavorite);
}

void QobuzAlbumDetail::slot_qobuz_completeReq_listAll_myFavoritesIds(QJsonObject p_jsonObj)
{
    // A reply without "status" counts as not a favourite.
    if (isReplyOfCurrentLoad(sender()))
        showFavorite(JsonUtil::getBool(p_jsonObj, "status", false));
}

void QobuzAlbumDetail::proc_favoriteToggled(const QString &p_type, const QString &p_id, const QJsonObject &p_reply)
{
    // The toggle may concern another type or another album, so both type and id must match before
    // the mark changes.
    if (p_type == QLatin1String("album") && p_id == data_album.id)
        showFavorite(JsonUtil::getBool(p_reply, "status", false));
}

void QobuzAlbumDetail::slot_applyResult_tracks(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // A row's index is later used with list_track and jsonArr_dataToPlay together, so both are
    // filled from the same reply in the same order.
    jsonArr_dataToPlay = p_jsonArr;
    list_track.append(p_list);
    fillListWidget_albumTracks(p_list, listWidget_track, true);
}

void QobuzAlbumDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_mode)
{
    // Section_Album is the number slot_optMorePopup_menuClicked tests for, which leads a choice in
    // the header's menu back to data_album.
    proc_detailInfo_album(data_album, jsonArr_dataToPlay, Section_Album,
                          AbstractImageDetailInfo_forQobuz::BtnClickMode(p_mode));
}

void QobuzAlbumDetail::slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_mode)
{
    auto *source = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    // Without a sending delegate, as in a direct call, the section falls back to that of the track
    // list.
    proc_clicked_trackInList(list_track, jsonArr_dataToPlay, p_mode, p_index,
                             source ? source->getSection() : int(Section_Tracks));
}

void QobuzAlbumDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_mode, int p_index, int p_section)
{
    if (p_section == Section_Album)
        proc_optMore_album(data_album, p_mode);
    else if (p_section == Section_Tracks)
        proc_optMore_trackInList(list_track, jsonArr_dataToPlay, p_index, p_mode);
}

} // namespace qobuz
