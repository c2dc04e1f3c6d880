/*
 * Shows one artist: a header with biography and favourite state, then top tracks, albums, videos
 * and related artists. setJsonObject_forData stores the artist and marks the page for reloading
 * when the id differs; setActivePage then clears the old results and sends the requests through
 * one client. Replies may arrive in any order, and each result slot fills its own section after
 * checking that the reply belongs to the current load. The favourite ids are the exception, taken
 * without that check. Rows and tiles carry an index and a section number, by which clicks and
 * menus find the record again.
 */
#include "tidal/tidalartistdetail.h"

#include "core/constants.h"
#include "core/jsonutil.h"
#include "tidal/convertdata.h"
#include "tidal/proccommon.h"
#include "widget/artistimagedetailinfo.h"
#include "widget/delegate/tidaltrackdelegate.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tidal {

namespace {
// Section numbers travel with the rows and tiles and come back in slot_optMorePopup_menuClicked,
// where they choose the list that the index refers to. The last one stands for the artist in the
// header, which has no list.
const int ARTIST_SECTION_TRACKS = 1;
const int ARTIST_SECTION_ALBUMS = 2;
const int ARTIST_SECTION_VIDEOS = 3;
const int ARTIST_SECTION_RELATED = 4;
const int ARTIST_SECTION_SELF = 14;
// Ids of the "View All" buttons, a numbering apart from the sections: 2 is the Top Tracks button
// but the Albums section, and Videos is button 5 but section 3. Do not use one in place of the
// other.
const int ARTIST_BTN_TRACKS = 2;
const int ARTIST_BTN_ALBUMS = 3;
const int ARTIST_BTN_RELATED = 4;
const int ARTIST_BTN_VIDEOS = 5;
const int ARTIST_TRACK_OPTIONS = 5;
const int ARTIST_TRACK_LIST_HEIGHT = 350;
// Used from the moment another artist is set until the page is activated, when clearResults
// restores the full height.
const int ARTIST_TRACK_LIST_EMPTY_HEIGHT = 100;
const int ARTIST_TOP_TRACKS_LIMIT = 5;
const int ARTIST_LIST_LIMIT = 10;

// TIDAL writes the ids as numbers or as text; the header holds numbers.
QList<QVariant> artistFavoriteIdsOf(const QJsonObject &p_reply)
{
    // Both forms end up as int, so 12 and "34" give 12 and 34; text that is no number gives 0.
    QList<QVariant> ids;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_reply, "ARTIST"))
        ids << (value.isString() ? value.toString().toInt() : value.toInt());
    return ids;
}
} // namespace

TidalArtistDetail::TidalArtistDetail(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    setUIControl();
}

// Builds the sections empty. The track list and the three horizontal layouts are kept as members
// because the result slots fill them and clearResults empties them.
void TidalArtistDetail::setUIControl()
{
    label_title = addMainTitleLabel(tr("Artist Title"));

    artistImageDetailInfo = new ArtistImageDetailInfo();
    connect(artistImageDetailInfo, &AbstractImageDetailInfo::signal_clicked, this,
            &TidalArtistDetail::slot_detailInfo_btnClicked);
    addDetailHeader(artistImageDetailInfo);

    addViewAllRow(tr("Top Tracks"), ARTIST_BTN_TRACKS);
    auto *delegate = new TidalTrackDelegate(ARTIST_SECTION_TRACKS, ARTIST_TRACK_OPTIONS, this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this, &TidalArtistDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(ARTIST_TRACK_LIST_HEIGHT);

    addViewAllRow(tr("Albums"), ARTIST_BTN_ALBUMS);
    hl_albums = addHorizontalScroll_forAlbum();
    addViewAllRow(tr("Videos"), ARTIST_BTN_VIDEOS);
    hl_videos = addHorizontalScroll_forVideo();
    addViewAllRow(tr("Related Artists"), ARTIST_BTN_RELATED);
    hl_artists = addHorizontalScroll_forArtist();
}

void TidalArtistDetail::addViewAllRow(const QString &p_title, int p_btnId)
{
    addSubTitleRow(p_title, tr("View All"), p_btnId);
}

void TidalArtistDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const ArtistItemData artist = ConvertData::convertData_artistData(p_jsonObj);
    // Only the id is compared, so the same artist with other details changes nothing on the page.
    flagNeedReload = artist.id != data_artist.id;
    if (!flagNeedReload)
        return;
    // Nothing asked for the previous artist may land on this one.
    beginNewLoad();
    data_artist = artist;
    // The biography and favourite ids are kept so that a late artist record can have them applied
    // again. They must go with the old artist, or its biography could be shown under the new name.
    bioText.clear();
    favoriteArtistIds.clear();
    flagFavoriteIdsRead = false;
    jsonArr_tracks = QJsonArray();
    list_track.clear();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(ARTIST_TRACK_LIST_EMPTY_HEIGHT);
}

// Empties widgets and record lists together, because a tile's index is its position in the list.
// The slots append and number their tiles from 0, so a leftover record would make a click open the
// wrong item.
void TidalArtistDetail::clearResults()
{
    listWidget_track->clear();
    UiUtil::clearLayout(hl_albums);
    UiUtil::clearLayout(hl_videos);
    UiUtil::clearLayout(hl_artists);
    jsonArr_tracks = QJsonArray();
    list_track.clear();
    list_album.clear();
    list_video.clear();
    list_artist.clear();
    listWidget_track->setFixedHeight(ARTIST_TRACK_LIST_HEIGHT);
    listWidget_track->show();
}

// This client is not made by newLoadClient, and its slot makes no load check: the ids belong to
// the member and not to one artist, so a reply remains usable after the artist changes.
ProcCommon *TidalArtistDetail::newFavoriteIdsClient()
{
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
            &TidalArtistDetail::slot_tidal_completeReq_listAll_myFavoritesIds);
    return proc;
}

void TidalArtistDetail::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    // For the artist already loaded the sections keep their items, and only the favourite ids are
    // asked for again.
    if (!flagNeedReload) {
        newFavoriteIdsClient()->request_listAll_myFavoritesIds();
        return;
    }
    flagNeedReload = false;
    clearResults();
    OutsideText::setLabel(label_title, data_artist.name);
    artistImageDetailInfo->setData_fromTidalData(data_artist);

    // The paths are kept as members because the "View All" buttons pass them on later. Artist 42
    // gives "artists/42/toptracks" for the first one.
    const QString id = QString::number(data_artist.id);
    path_topTracks = QString("artists/%1/toptracks").arg(id);
    path_albums = QString("artists/%1/albums").arg(id);
    path_videos = QString("artists/%1/videos").arg(id);
    path_related = QString("artists/%1/related").arg(id);

    // The load begins before its client is created, so that the client's replies count as current
    // and those of earlier clients are dropped.
    beginNewLoad();
    ProcCommon *proc = newLoadClient();
    // A record opened with only an id has no name yet, so the artist itself is fetched too and the
    // header is filled a second time when it arrives.
    if (data_artist.name.isEmpty()) {
        connect(proc, &ProcCommon::completeReq_artist, this, &TidalArtistDetail::slot_applyResult_artistInfo);
        proc->request_artist(data_artist.id);
    }
    // One client carries the whole load. Its signals are connected before the first request goes
    // out, so that no reply can be missed.
    connect(proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
            &TidalArtistDetail::slot_tidal_completeReq_listAll_myFavoritesIds);
    connect(proc, &ProcCommon::completeReq_artist_bioText, this, &TidalArtistDetail::slot_applyResult_artist_bioText);
    connect(proc, &ProcCommon::completeReq_list_tracks, this, &TidalArtistDetail::slot_applyResult_tracks);
    connect(proc, &ProcCommon::completeReq_list_albums, this, &TidalArtistDetail::slot_applyResult_albums);
    connect(proc, &ProcCommon::completeReq_list_videos, this, &TidalArtistDetail::slot_applyResult_videos);
    connect(proc, &ProcCommon::completeReq_list_artists, this, &TidalArtistDetail::slot_applyResult_artists);
    proc->request_listAll_myFavoritesIds();
    proc->request_artist_bioText(data_artist.id);
    proc->request_list_tracks(path_topTracks, ARTIST_TOP_TRACKS_LIMIT, 0);
    proc->request_list_albums(path_albums, ARTIST_LIST_LIMIT, 0);
    proc->request_list_videos(path_videos, ARTIST_LIST_LIMIT, 0);
    proc->request_list_artists(path_related, ARTIST_LIST_LIMIT, 0);
}

void TidalArtistDetail::slot_applyResult_artistInfo(tidal::ArtistItemData p_artist)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // Only these three fields are taken over; the rest of data_artist stays as it was handed to
    // the page.
    data_artist.image = p_artist.image;
    data_artist.name = p_artist.name;
    data_artist.id = p_artist.id;
    OutsideText::setLabel(label_title, data_artist.name);
    artistImageDetailInfo->setData_fromTidalData(data_artist);
    // The biography and the ids may have arrived before the artist record, so they are put into
    // the newly filled header again. If they are still to come, their own slots will set them.
    if (!bioText.isEmpty())
        artistImageDetailInfo->setBioText(bioText);
    if (flagFavoriteIdsRead)
        artistImageDetailInfo->setMyFavoriteIds_fromTidal(favoriteArtistIds);
}

void TidalArtistDetail::slot_applyResult_artist_bioText(QString p_bioText)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    bioText = p_bioText;
    artistImageDetailInfo->setBioText(bioText);
}

void TidalArtistDetail::slot_tidal_completeReq_listAll_myFavoritesIds(QJsonObject p_jsonObj)
{
    favoriteArtistIds = artistFavoriteIdsOf(p_jsonObj);
    // The flag is needed beside the list because a member without favourite artists gives an empty
    // list, which would otherwise look like a reply that has not come yet.
    flagFavoriteIdsRead = true;
    artistImageDetailInfo->setMyFavoriteIds_fromTidal(favoriteArtistIds);
}

void TidalArtistDetail::slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // The array is replaced while the list is appended to. They match because clearResults emptied
    // the list and a load asks for a single page, so row 2 is entry 2 in both.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillTrackListWidget(p_list, listWidget_track, 0, ARTIST_SECTION_TRACKS, true);
}

void TidalArtistDetail::slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // Tile numbering starts at 0 since the list was emptied for this load and just one page of at
    // most 10 is requested. Asking for further pages would need the list size before the append as
    // the start index. The video and artist slots follow the same rule.
    list_album.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_200x200, hl_albums, 0, ARTIST_SECTION_ALBUMS);
}

void TidalArtistDetail::slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    list_video.append(p_list);
    createList_itemVideo(p_list, AbstractItem::Ractangle_340x188, hl_videos, 0, ARTIST_SECTION_VIDEOS);
}

void TidalArtistDetail::slot_applyResult_artists(QList<tidal::ArtistItemData> p_list, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    list_artist.append(p_list);
    createList_itemArtist(p_list, AbstractItem::Square_180x180, hl_artists, 0, ARTIST_SECTION_RELATED);
}

void TidalArtistDetail::slot_thumbnailDownloaded_fotListWidget_track()
{
    applyThumbnail_forTrackList(sender(), listWidget_track, list_track);
}

void TidalArtistDetail::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The clicked tile is known only as the signal's sender, so a call from anything else does
    // nothing. The tile's index is its position in list_album.
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void TidalArtistDetail::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalArtistDetail::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, p_clickMode, tile->getIndex(), tile->section());
}

void TidalArtistDetail::slot_clickedItemTrack_inList(int p_index,
                                                     tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    if (auto *delegate = qobject_cast<AbstractTidalTrackDelegate *>(sender()))
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, delegate->getSection());
}

void TidalArtistDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    // The loaded top tracks go along with the artist; the array is still empty when their reply
    // has not come yet.
    proc_detailInfo_btnClicked_artist(data_artist, QJsonArray(jsonArr_tracks), ARTIST_SECTION_SELF, p_clickMode);
}

void TidalArtistDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                      int p_section)
{
    // The index is meaningful only within the list of its section. The artist's own menu ignores
    // it and uses data_artist, and an unknown section does nothing.
    switch (p_section) {
    case ARTIST_SECTION_TRACKS:
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
        break;
    case ARTIST_SECTION_ALBUMS:
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
        break;
    case ARTIST_SECTION_VIDEOS:
        proc_optMorePopup_video(list_video, p_index, p_clickMode);
        break;
    case ARTIST_SECTION_RELATED:
        proc_optMorePopup_artist(list_artist, p_index, p_clickMode);
        break;
    case ARTIST_SECTION_SELF:
        proc_optMorePopup_artist(data_artist, p_clickMode);
        break;
    default:
        break;
    }
}

void TidalArtistDetail::slot_clickBtn_subTitle_side(int btnId)
{
    // These titles stay as they are in every language.
    const QString name = data_artist.name;
    // The paths are those built at the last reload, so they fit the artist on display. For an
    // artist named "Anna", the albums button opens path_albums under the title "Anna - Albums".
    switch (btnId) {
    case ARTIST_BTN_TRACKS:
        movePage_trackAllView({path_topTracks, QString("%1 - Top Tracks").arg(name)});
        break;
    case ARTIST_BTN_ALBUMS:
        movePage_albumAllView({path_albums, QString("%1 - Albums").arg(name)});
        break;
    case ARTIST_BTN_VIDEOS:
        movePage_videoAllView({path_videos, QString("%1 - Videos").arg(name)});
        break;
    case ARTIST_BTN_RELATED:
        movePage_artistAllView({path_related, QString("%1 - Related Artists").arg(name)});
        break;
    default:
        break;
    }
}

// Asks for the page change by signal and opens nothing itself. The object holds the title, the API
// path to list and the page code that selects the artist list.
void TidalArtistDetail::movePage_artistAllView(const PageParam &p_param)
{
    emit signal_clickedMovePage(QJsonObject{{"pathTitle", p_param.pathTitle},
                                            {"api_subPath", p_param.api_subPath},
                                            {KEY_PAGE_CODE, PAGECODE_T_ARTIST_ALL_LIST_VIEW}});
}

} // namespace tidal
