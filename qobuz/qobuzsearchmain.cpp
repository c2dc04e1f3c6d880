/*
 * Shows the first hits for one search word in four rows: artists, albums, tracks and playlists.
 * setJsonObject_forData stores the word and decides whether a load is due; setActivePage then
 * empties the page and sends four searches through one client. The replies come in separate slots,
 * in whatever order, and each slot fills its own records and widgets after checking that the reply
 * belongs to the current load. "View All" hands the word on to the full list of that kind.
 */
#include "qobuz/qobuzsearchmain.h"

#include "core/filedownloader.h"
#include "core/jsonutil.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuztrackdelegate.h"
#include "service/searchtitletext.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>

namespace qobuz {

namespace {
// These numbers also serve as the ids of the "View All" buttons, so one value names a row's
// button, its items and its menu.
enum SearchSection { Search_Tracks = 1, Search_Artists = 2, Search_Albums = 3, Search_Playlists = 4 };
const int SEARCH_ROW_LIMIT = 10;
const int SEARCH_TRACK_LIMIT = 5;
const int SEARCH_TRACK_LIST_HEIGHT = 350;
const int SEARCH_TRACK_OPTIONS = 4;
} // namespace

QobuzSearchMain::QobuzSearchMain(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    // Just a blank for now; the real title needs the search word and is set when the page is
    // activated.
    label_title = addMainTitleLabel(" ");
    addSubTitleRow(tr("Artists"), tr("View All"), Search_Artists);
    hl_artists = addHorizontalScroll_forArtist();
    addSubTitleRow(tr("Album"), tr("View All"), Search_Albums);
    hl_albums = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("Tracks"), tr("View All"), Search_Tracks);
    auto *delegate = new QobuzTrackDelegate(Search_Tracks, SEARCH_TRACK_OPTIONS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &QobuzSearchMain::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(SEARCH_TRACK_LIST_HEIGHT);
    addSubTitleRow(tr("Playlist"), tr("View All"), Search_Playlists);
    hl_playlists = addHorizontalScroll_forPlaylist();
}

void QobuzSearchMain::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const QString word = JsonUtil::getString(p_jsonObj, "search_word", "");
    // As long as no word has been stored, flagHasWord forces a load, whatever the word is. After
    // that the same word keeps the results on the page, and a different one replaces them.
    flagNeedReload = !flagHasWord || word != search_word;
    if (!flagNeedReload)
        return;
    flagHasWord = true;
    search_word = word;
}

void QobuzSearchMain::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    if (!flagNeedReload)
        return;
    flagNeedReload = false;
    // Done before the new client is made, so that replies to the former word are no longer taken
    // for the current load.
    beginNewLoad();
    // Widgets and records are cleared as one step: tiles and rows carry indexes into the records,
    // and new items start counting from the records' size.
    for (QHBoxLayout *row : {hl_artists, hl_albums, hl_playlists})
        UiUtil::clearLayout(row);
    listWidget_track->clear();
    listWidget_track->setFixedHeight(SEARCH_TRACK_LIST_HEIGHT);
    list_artist.clear();
    list_album.clear();
    list_track.clear();
    list_playlist.clear();
    jsonArr_dataToPlay = QJsonArray();
    OutsideText::setLabel(label_title, SearchTitleText::title(search_word, tr("Search result")));

    // One client carries all four searches, and a signal per kind of result leads each reply to
    // its slot, so the order of the replies doesn't matter.
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_artists, this, &QobuzSearchMain::slot_applyResult_artists);
    connect(proc, &ProcCommon::completeReq_list_albums, this, &QobuzSearchMain::slot_applyResult_albums);
    connect(proc, &ProcCommon::completeReq_list_tracks, this, &QobuzSearchMain::slot_applyResult_tracks);
    connect(proc, &ProcCommon::completeReq_list_playlists, this, &QobuzSearchMain::slot_applyResult_playlists);
    using Type = ProcCommon::QobuzSearch_ContentType;
    // The offset is 0 throughout, as this page shows the first hits and leaves paging to the full
    // lists.
    proc->request_search(search_word, SEARCH_ROW_LIMIT, 0, Type::Artists);
    proc->request_search(search_word, SEARCH_ROW_LIMIT, 0, Type::Albums);
    proc->request_search(search_word, SEARCH_TRACK_LIMIT, 0, Type::Tracks);
    proc->request_search(search_word, SEARCH_ROW_LIMIT, 0, Type::Playlists);
}

void QobuzSearchMain::slot_applyResult_artists(QList<qobuz::ArtistItemData> p_list, bool)
{
    // Without this check a slow reply to the former word would put its artists among those of the
    // new one.
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // Taken before the append, so that a tile's index is its artist's place in list_artist.
    const int start = list_artist.size();
    list_artist.append(p_list);
    createItems_artist(p_list, tidal::AbstractItem::Square_180x180, hl_artists, start, Search_Artists);
}

void QobuzSearchMain::slot_applyResult_albums(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    // The check comes first here too, before records or tiles change.
    if (!isReplyOfCurrentLoad(sender()))
        return;
    const int start = list_album.size();
    list_album.append(p_list);
    createItems_album(p_list, tidal::AbstractItem::Square_200x200, hl_albums, start, Search_Albums);
}

void QobuzSearchMain::slot_applyResult_tracks(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // Replaced, not appended to: a load sends a single track search, and the records were emptied
    // when it began.
    jsonArr_dataToPlay = p_jsonArr;
    const int start = list_track.size();
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, Search_Tracks, true);
}

void QobuzSearchMain::slot_applyResult_playlists(QList<qobuz::PlaylistItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // The size before the append is the index of the first new tile.
    const int start = list_playlist.size();
    list_playlist.append(p_list);
    createItems_playlist(p_list, tidal::AbstractItem::Ractangle_384x186, hl_playlists, start, Search_Playlists);
}

void QobuzSearchMain::slot_clickBtn_subTitle_side(int p_btnId)
{
    // Maps a button's id to the code of the page it opens. An id that isn't in the table does
    // nothing.
    static const QHash<int, QString> codes{{Search_Tracks, "QOBUZ___SEARCH_TRACK_ALL_VIEW"},
                                           {Search_Artists, "QOBUZ___SEARCH_ARTIST_ALL_VIEW"},
                                           {Search_Albums, "QOBUZ___SEARCH_ALBUM_ALL_VIEW"},
                                           {Search_Playlists, "QOBUZ___SEARCH_PLAYLIST_ALL_VIEW"}};
    // The word travels under "search_word", the key this page itself reads it from.
    if (codes.contains(p_btnId))
        movePage_withData(QJsonObject{{"search_word", search_word}}, codes.value(p_btnId));
}

void QobuzSearchMain::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The clicked tile is the sender; its index leads to the record in list_artist. A sender that
    // is no tile is ignored.
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzSearchMain::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzSearchMain::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemPlaylist(list_playlist, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzSearchMain::slot_clickedItemTrack_inList(int p_index,
                                                   tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    // The records and the play array go together, as the row's index applies to both.
    proc_clicked_trackInList(list_track, jsonArr_dataToPlay, p_clickMode, p_index, Search_Tracks);
}

void QobuzSearchMain::slot_thumbnailDownloaded_fotListWidget_track()
{
    // The sender is the downloader whose picture has arrived; the records go along with the list
    // widget.
    setListWidgetThumbnail_fromDownloader(qobject_cast<FileDownloader *>(sender()), listWidget_track, list_track);
}

void QobuzSearchMain::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                    int p_section)
{
    // An index counts within its own section: 2 can be the third track, artist, album or playlist,
    // so the section picks the list before the index is used. Other sections are ignored.
    if (p_section == Search_Tracks)
        proc_optMore_trackInList(list_track, jsonArr_dataToPlay, p_index, p_clickMode);
    else if (p_section == Search_Artists)
        proc_optMore_artistInList(list_artist, p_index, p_clickMode);
    else if (p_section == Search_Albums)
        proc_optMore_albumInList(list_album, p_index, p_clickMode);
    else if (p_section == Search_Playlists)
        proc_optMore_playlistInList(list_playlist, p_index, p_section, p_clickMode);
}

} // namespace qobuz
