/*
 * Shows an artist's header and four cut-down rows: tracks the artist appears on, the latest
 * release, other releases and similar artists. setJsonObject_forData stores the artist and notes
 * whether a reload is due; setActivePage then sends the requests through one client, and each
 * reply slot drops replies of an earlier load before filling its row. Every row has a record list
 * beside its widgets, and a row's or tile's index points into that list. Section numbers lead
 * clicks and menu choices back to the right list, while button ids lead "View All" to the full
 * list's page.
 */
#include "qobuz/qobuzartistdetail.h"

#include "core/constants.h"
#include "core/filedownloader.h"
#include "core/jsonutil.h"
#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuztrackdelegate.h"
#include "widget/artistimagedetailinfo.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qobuz {

namespace {
const int ARTIST_TRACKS_SHOWN = 5;
const int ARTIST_TILES_SHOWN = 10;
const int ARTIST_ROW_HEIGHT = 70;
const int ARTIST_EMPTY_LIST_HEIGHT = 100;
// The add-to-playlist button, no favourite button.
const int ARTIST_TRACK_OPTIONS = 4;
// These ids are given to addSubTitleRow and come back in slot_clickBtn_subTitle_side, so they must
// differ from one another within the page.
const int ARTIST_BTN_APPEARSON = 2;
const int ARTIST_BTN_LASTRELEASE = 3;
const int ARTIST_BTN_RELEASE = 4;
const int ARTIST_BTN_SIMILAR = 5;
const char *const ARTIST_PATH_GET = "artist/get";
const char *const ARTIST_PATH_SIMILAR = "artist/getSimilarArtists";

template <typename Record>
QList<Record> artistFirst(const QList<Record> &p_list, int p_count)
{
    // A shorter list comes back whole: asked for 10 of 3 records it gives 3, and an empty list
    // gives an empty one.
    return p_list.mid(0, qMin(p_count, p_list.size()));
}
} // namespace

QobuzArtistDetail::QobuzArtistDetail(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    label_mainTitle = addMainTitleLabel(tr("Artist Title"));

    artistImageDetailInfo = new ArtistImageDetailInfo(this);
    connect(artistImageDetailInfo, &AbstractImageDetailInfo::signal_clicked, this,
            qOverload<AbstractImageDetailInfo::BtnClickMode>(&QobuzArtistDetail::slot_detailInfo_btnClicked));
    addDetailHeader(artistImageDetailInfo);

    addSubTitleRow(tr("Appears on"), tr("View All"), ARTIST_BTN_APPEARSON);
    delegate = new QobuzTrackDelegate(Section_Appearson, ARTIST_TRACK_OPTIONS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &QobuzArtistDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    // Five rows of 70 make 350, so the list has the full height of its shown tracks.
    listWidget_track->setFixedHeight(ARTIST_TRACKS_SHOWN * ARTIST_ROW_HEIGHT);

    addSubTitleRow(tr("Last Release"), tr("View All"), ARTIST_BTN_LASTRELEASE);
    hl_lastRelease = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("Release"), tr("View All"), ARTIST_BTN_RELEASE);
    hl_albums = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("Artist Suggestions"), tr("View All"), ARTIST_BTN_SIMILAR);
    hl_similar = addHorizontalScroll_forArtist();
}

void QobuzArtistDetail::clearSections()
{
    // Lists and widgets are emptied together, because rows and tiles hold indexes into these lists
    // and the reply slots append to them. Without this the new artist's entries would follow the
    // old ones while their indexes start again at 0.
    list_track.clear();
    jsonArr_dataToPlay = QJsonArray();
    list_lastRelease.clear();
    list_album.clear();
    list_similar.clear();
    listWidget_track->clear();
    UiUtil::clearLayout(hl_lastRelease);
    UiUtil::clearLayout(hl_albums);
    UiUtil::clearLayout(hl_similar);
}

void QobuzArtistDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const ArtistItemData artist = ConvertData::convertData_artistData(p_jsonObj);
    // Decided by the id alone. The same artist keeps all rows, and setActivePage then asks for the
    // favourite mark only.
    flagNeedReload = artist.id != data_artist.id;
    if (!flagNeedReload)
        return;
    data_artist = artist;
    flagFavorite = false;
    list_track.clear();
    listWidget_track->clear();
    // The smaller height lasts until setActivePage, which restores 350 along with clearing the
    // other rows.
    listWidget_track->setFixedHeight(ARTIST_EMPTY_LIST_HEIGHT);
}

void QobuzArtistDetail::requestFavoriteStatus(ProcCommon *p_proc)
{
    connect(p_proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
            &QobuzArtistDetail::slot_qobuz_completeReq_listAll_myFavoritesIds);
    // Artist ids are numbers but the favourite request takes its id as text, the form in which
    // proc_favoriteToggled compares it too.
    p_proc->request_getFavoriteStatus(QStringLiteral("artist"), QString::number(data_artist.id));
}

void QobuzArtistDetail::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    if (!flagNeedReload) {
        // The rows are still valid and their load stays current, so no new load is begun for the
        // mark.
        requestFavoriteStatus(newLoadClient());
        return;
    }
    flagNeedReload = false;
    // Begun before the client is made, so that the requests below belong to the new load and late
    // replies for the previous artist are dropped by the slots.
    beginNewLoad();
    clearSections();
    listWidget_track->setFixedHeight(ARTIST_TRACKS_SHOWN * ARTIST_ROW_HEIGHT);
    OutsideText::setLabel(label_mainTitle, data_artist.name);
    artistImageDetailInfo->setData_fromQobuzData(data_artist);
    // The paths are held in members because slot_clickBtn_subTitle_side puts them into the "View
    // All" pages, which repeat the same queries in full.
    path_appearson = ARTIST_PATH_GET;
    path_albums = ARTIST_PATH_GET;
    path_similar = ARTIST_PATH_SIMILAR;

    ProcCommon *proc = newLoadClient();
    // Opened with the id alone, the page asks for the artist; until that reply comes the title and
    // header show the bare record.
    if (data_artist.name.isEmpty()) {
        connect(proc, &ProcCommon::completeReq_artist, this, &QobuzArtistDetail::slot_applyResult_artistInfo);
        proc->request_getArtistInfo(data_artist.id);
    }
    requestFavoriteStatus(proc);
    connect(proc, &ProcCommon::completeReq_list_appearson, this, &QobuzArtistDetail::slot_applyResult_appearson);
    proc->request_getList_appearson(path_appearson, QStringLiteral("tracks_appears_on"), data_artist.id, 0, 0);
    connect(proc, &ProcCommon::completeReq_list_lastrelease, this, &QobuzArtistDetail::slot_applyResult_lastrelease);
    // This row has no request of its own: the one below answers through two signals, the latest
    // release through one and the other releases through the other. Both must be connected before
    // it is sent.
    connect(proc, &ProcCommon::completeReq_list_albums, this, &QobuzArtistDetail::slot_applyResult_albums);
    proc->request_getList_lastrelease(path_albums, QStringLiteral("albums_with_last_release"), data_artist.id, 0, 0);
    connect(proc, &ProcCommon::completeReq_list_artists, this, &QobuzArtistDetail::slot_applyResult_artists);
    proc->request_getList_artists(path_similar, data_artist.id, 0, 0);
}

void QobuzArtistDetail::showFavorite(bool p_flagFavorite)
{
    flagFavorite = p_flagFavorite;
    artistImageDetailInfo->setFavorite(flagFavorite);
}

void QobuzArtistDetail::slot_applyResult_artistInfo(qobuz::ArtistItemData p_artist)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // The whole record is replaced, so the name is also there for the titles of the "View All"
    // pages.
    data_artist = p_artist;
    OutsideText::setLabel(label_mainTitle, data_artist.name);
    artistImageDetailInfo->setData_fromQobuzData(data_artist);
    if (!data_artist.biography.isEmpty())
        artistImageDetailInfo->setBioText(data_artist.biography);
    // The header starts unmarked; the status may have come first.
    showFavorite(flagFavorite);
}

void QobuzArtistDetail::slot_qobuz_completeReq_listAll_myFavoritesIds(QJsonObject p_jsonObj)
{
    // A reply without "status" counts as not a favourite.
    if (isReplyOfCurrentLoad(sender()))
        showFavorite(JsonUtil::getBool(p_jsonObj, "status", false));
}

void QobuzArtistDetail::proc_favoriteToggled(const QString &p_type, const QString &p_id, const QJsonObject &p_reply)
{
    // Toggles of other types or other artists pass by; the type test matters because an album
    // could carry the same id text.
    if (p_type == QLatin1String("artist") && p_id == QString::number(data_artist.id))
        showFavorite(JsonUtil::getBool(p_reply, "status", false));
}

void QobuzArtistDetail::slot_applyResult_appearson(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    // The empty test also guards the first() below, which needs at least one record.
    if (!isReplyOfCurrentLoad(sender()) || p_list.isEmpty())
        return;
    // Holds the whole reply while list_track keeps only its beginning. Since the cut is taken from
    // the front, row 3 is entry 3 in both.
    jsonArr_dataToPlay = p_jsonArr;
    // The smallest of three limits wins: a total of 3 shows 3 rows, while a total of 50 with 20
    // records received shows 5, and with 4 received shows 4.
    const int shown = qMin(qMin(ARTIST_TRACKS_SHOWN, p_list.first().appearson_total), p_list.size());
    const QList<TrackItemData> tracks = artistFirst(p_list, shown);
    list_track.append(tracks);
    fillListWidget_tracks(tracks, listWidget_track, 0, Section_Appearson, true);
}

// The latest release: one tile of its own row.
void QobuzArtistDetail::slot_applyResult_lastrelease(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // No empty test is needed: the cut of an empty reply is empty, so nothing is added to the row.
    const QList<AlbumItemData> latest = artistFirst(p_list, 1);
    list_lastRelease.append(latest);
    createItems_album(latest, tidal::AbstractItem::Square_200x200, hl_lastRelease, 0, Section_LastRelease);
}

void QobuzArtistDetail::slot_applyResult_albums(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()) || p_list.isEmpty())
        return;
    // At most ten tiles are made and held; the rest of the reply is dropped, as "View All" asks
    // for the list again.
    const QList<AlbumItemData> albums = artistFirst(p_list, ARTIST_TILES_SHOWN);
    list_album.append(albums);
    createItems_album(albums, tidal::AbstractItem::Square_200x200, hl_albums, 0, Section_Release);
}

void QobuzArtistDetail::slot_applyResult_artists(QList<qobuz::ArtistItemData> p_list, bool)
{
    if (!isReplyOfCurrentLoad(sender()) || p_list.isEmpty())
        return;
    // Cut before it is stored, so list_similar and the tiles have the same length and a tile's
    // index fits the list.
    const QList<ArtistItemData> artists = artistFirst(p_list, ARTIST_TILES_SHOWN);
    list_similar.append(artists);
    createItems_artist(artists, tidal::AbstractItem::Square_180x180, hl_similar, 0, Section_Similar);
}

void QobuzArtistDetail::slot_clickBtn_subTitle_side(int btnId)
{
    // Each branch packs its query into a page record, turns it into JSON and moves to the page
    // that reads it back.
    const QString name = data_artist.name;
    if (btnId == ARTIST_BTN_APPEARSON) {
        PageInfo_TrackAllView page;
        page.api_subPath = path_appearson;
        page.pathTitle = QStringLiteral("%1 - Appears on").arg(name);
        page.artist_id = data_artist.id;
        movePage_withData(ConvertData::getObjectJson_pageInfo_trackAllView(page), PAGECODE_Q_APPEARSON_ALL_LIST_VIEW);
    } else if (btnId == ARTIST_BTN_LASTRELEASE || btnId == ARTIST_BTN_RELEASE) {
        PageInfo_AlbumAllView page;
        page.api_subPath = path_albums;
        page.artist_id = data_artist.id;
        // Both buttons use the same path and artist. They differ in the field that is set and in
        // the page opened: "page" is what makes QobuzAlbumListAll ask for an artist's releases in
        // one reply instead of a paged list.
        const bool flagLatest = btnId == ARTIST_BTN_LASTRELEASE;
        page.pathTitle = QString(flagLatest ? "%1 - Last release" : "%1 - Release").arg(name);
        if (flagLatest)
            page.type = QStringLiteral("albums_with_last_release");
        else
            page.page = QStringLiteral("artist");
        movePage_withData(ConvertData::getObjectJson_pageInfo_albumAllView(page),
                          flagLatest ? PAGECODE_Q_ARTIST_RELEASE_LIST_VIEW : PAGECODE_Q_ALBUM_ALL_LIST_VIEW);
    } else if (btnId == ARTIST_BTN_SIMILAR) {
        PageInfo_ArtistAllView page;
        page.api_subPath = path_similar;
        page.pathTitle = QStringLiteral("%1 - Artist Suggestions").arg(name);
        page.artist_id = data_artist.id;
        movePage_withData(ConvertData::getObjectJson_pageInfo_artistAllView(page), PAGECODE_Q_ARTIST_ALL_LIST_VIEW);
    }
}

void QobuzArtistDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_mode)
{
    // The play buttons of the header get the whole "Appears on" reply, not just the five rows
    // shown; it is empty until that reply has come.
    proc_detailInfo_artist(data_artist, jsonArr_dataToPlay, Section_Artist,
                           AbstractImageDetailInfo_forQobuz::BtnClickMode(p_mode));
}

void QobuzArtistDetail::slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_mode)
{
    // The page has a single track list, so the section is fixed rather than asked of the sender.
    proc_clicked_trackInList(list_track, jsonArr_dataToPlay, p_mode, p_index, Section_Appearson);
}

const QList<AlbumItemData> &QobuzArtistDetail::albumsOf(int p_section) const
{
    // Every section but Section_LastRelease gets list_album, so callers must pass one of the two
    // album sections. The reference is to a member that clearSections empties, so it shouldn't be
    // kept.
    return p_section == Section_LastRelease ? list_lastRelease : list_album;
}

void QobuzArtistDetail::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_mode)
{
    // Both album rows share this slot; the tile's section picks the list and its index the album,
    // as each row counts from 0.
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemAlbum(albumsOf(tile->section()), p_mode, tile->getIndex(), tile->section());
}

void QobuzArtistDetail::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_mode)
{
    // The sender must be a tile, since it alone knows the index; a direct call does nothing.
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemArtist(list_similar, p_mode, tile->getIndex(), tile->section());
}

void QobuzArtistDetail::slot_thumbnailDownloaded_fotListWidget_track()
{
    // The downloader that finished is known only as the sender, so this slot has to be reached
    // through its signal.
    setListWidgetThumbnail_fromDownloader(qobject_cast<FileDownloader *>(sender()), listWidget_track, list_track);
}

void QobuzArtistDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_mode, int p_index, int p_section)
{
    // p_index counts within the list of its section, so the section is tested first; for
    // Section_Artist the index has no use, as the menu is that of the page's own artist.
    if (p_section == Section_Appearson)
        proc_optMore_trackInList(list_track, jsonArr_dataToPlay, p_index, p_mode);
    else if (p_section == Section_Release || p_section == Section_LastRelease)
        proc_optMore_albumInList(albumsOf(p_section), p_index, p_mode);
    else if (p_section == Section_Similar)
        proc_optMore_artistInList(list_similar, p_index, p_mode);
    else if (p_section == Section_Artist)
        proc_optMore_artist(data_artist, p_mode);
}

} // namespace qobuz
