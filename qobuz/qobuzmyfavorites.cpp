/*
 * Shows a short preview of the user's favourite albums, artists and tracks on one page. The
 * constructor lays out the empty rows, and the first activation sends three separate requests
 * whose replies each fill their own list and row. The section number ties the parts together: it
 * marks the tiles and track rows, picks the list a menu choice refers to, and is the id of the
 * "View All" button that opens the full page.
 */
#include "qobuz/qobuzmyfavorites.h"

#include "core/constants.h"
#include "core/filedownloader.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuztrackdelegate.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace qobuz {

namespace {
const int MYFAV_ROW_LIMIT = 10;
const int MYFAV_TRACK_LIMIT = 5;
const int MYFAV_TRACK_LIST_HEIGHT = 350;
// The more and add-to-playlist buttons.
const int MYFAV_TRACK_OPTIONS = 5;

// Maps a section to the page with its full list. An unknown section gives an empty string, which
// the caller takes as no move.
QString myFavoritesViewAll(int p_section)
{
    switch (p_section) {
    case QobuzMyFavorites::Section_Albums:
        return PAGECODE_Q_MY_COLLECTION_ALBUM_ALL_LIST;
    case QobuzMyFavorites::Section_Artists:
        return PAGECODE_Q_MY_COLLECTION_ARTIST_ALL_LIST;
    case QobuzMyFavorites::Section_Tracks:
        return PAGECODE_Q_MY_COLLECTION_TRACK_ALL_LIST;
    default:
        return QString();
    }
}
} // namespace

// The calls run from top to bottom of the page: each title row is added just before the content it
// heads. The section passed to a title row comes back as the button id in
// slot_clickBtn_subTitle_side().
QobuzMyFavorites::QobuzMyFavorites(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    addMainTitle(tr("My Favorites"));
    addSubTitleRow(tr("releases"), tr("View All"), Section_Albums);
    hl_albums = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("Favorite Artists"), tr("View All"), Section_Artists);
    hl_artists = addHorizontalScroll_forArtist();
    addSubTitleRow(tr("Favorite Tracks"), tr("View All"), Section_Tracks);
    // Has to exist before addListWidget(), which takes it for the list it creates.
    delegate_track = new QobuzTrackDelegate(Section_Tracks, MYFAV_TRACK_OPTIONS, this);
    connect(delegate_track, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &QobuzMyFavorites::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate_track);
    listWidget_track->setFixedHeight(MYFAV_TRACK_LIST_HEIGHT);
}

void QobuzMyFavorites::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    // The base class's activation still runs on each visit; only the loading below is done once.
    if (flag_loaded)
        return;
    // Set when the requests go out and not when the replies come, so a second visit in between
    // does not ask again and append everything twice.
    flag_loaded = true;
    // Rows and lists are emptied together, because a tile's index is a position in its list.
    UiUtil::clearLayout(hl_albums);
    UiUtil::clearLayout(hl_artists);
    listWidget_track->clear();
    list_album.clear();
    list_artist.clear();
    list_track.clear();
    jsonArr_tracks = QJsonArray();

    // Each request has its own ProcCommon. The replies may come in any order, since each slot
    // touches only its own list and row.
    auto *procAlbums = new ProcCommon(this);
    connect(procAlbums, &ProcCommon::completeReq_list_myFavoriteAlbums, this,
            &QobuzMyFavorites::slot_applyResult_release);
    // Sorted by date, descending, from offset 0: the reply is the first page of the newest
    // favourites. No further page is requested here, so the slots ignore the last-page flag.
    procAlbums->request_getList_myFavoriteAlbums(ProcCommon::DATE, ProcCommon::DESC, MYFAV_ROW_LIMIT, 0);
    auto *procArtists = new ProcCommon(this);
    connect(procArtists, &ProcCommon::completeReq_list_myFavoriteArtists, this,
            &QobuzMyFavorites::slot_applyResult_artist);
    procArtists->request_getList_myFavoriteArtists(ProcCommon::DATE, ProcCommon::DESC, MYFAV_ROW_LIMIT, 0);
    auto *procTracks = new ProcCommon(this);
    connect(procTracks, &ProcCommon::completeReq_list_myFavoriteTracks, this,
            &QobuzMyFavorites::slot_applyResult_tracks);
    procTracks->request_getList_myFavoriteTracks(ProcCommon::DATE, ProcCommon::DESC, MYFAV_TRACK_LIMIT, 0);
}

void QobuzMyFavorites::slot_applyResult_release(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    // Read before the append, so the first new tile gets the position its album will have; for the
    // single reply to an emptied list this is 0.
    const int start = list_album.size();
    list_album.append(p_list);
    createItems_album(p_list, tidal::AbstractItem::Square_200x200, hl_albums, start, Section_Albums);
}

void QobuzMyFavorites::slot_applyResult_artist(QList<qobuz::ArtistItemData> p_list, bool)
{
    const int start = list_artist.size();
    list_artist.append(p_list);
    createItems_artist(p_list, tidal::AbstractItem::Square_180x180, hl_artists, start, Section_Artists);
}

void QobuzMyFavorites::slot_applyResult_tracks(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    const int start = list_track.size();
    // Kept beside list_track from the same reply, because a click or menu choice on a track hands
    // on both with one index.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, Section_Tracks, true);
}

void QobuzMyFavorites::slot_clickBtn_subTitle_side(int p_btnId)
{
    const QString pageCode = myFavoritesViewAll(p_btnId);
    if (!pageCode.isEmpty())
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, pageCode}});
}

void QobuzMyFavorites::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The slot learns which tile was clicked from sender() alone; a call that does not come from a
    // tile gives null and does nothing.
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzMyFavorites::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzMyFavorites::slot_clickedItemTrack_inList(int p_index,
                                                    tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    // Tracks are painted rows and not widgets, so the delegate reports the index itself and
    // sender() is not needed. The section comes from the delegate too, as set in the constructor.
    proc_clicked_trackInList(list_track, jsonArr_tracks, p_clickMode, p_index, delegate_track->getSection());
}

void QobuzMyFavorites::slot_thumbnailDownloaded_fotListWidget_track()
{
    // The finished downloader is found through sender(), so this has to run as the slot of its
    // signal and not as a plain call.
    setListWidgetThumbnail_fromDownloader(qobject_cast<FileDownloader *>(sender()), listWidget_track, list_track);
}

void QobuzMyFavorites::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                     int p_section)
{
    // An index alone is ambiguous, as the three lists each count from 0: index 2 means the third
    // album in section 1 but the third track in section 3.
    if (p_section == Section_Albums)
        proc_optMore_albumInList(list_album, p_index, p_clickMode);
    else if (p_section == Section_Artists)
        proc_optMore_artistInList(list_artist, p_index, p_clickMode);
    else if (p_section == Section_Tracks)
        proc_optMore_trackInList(list_track, jsonArr_tracks, p_index, p_clickMode);
}

} // namespace qobuz
