/*
 * Adds liked artists and liked PD albums to a base that already runs the track and album tabs. A
 * page starts in sendPage, which wires the client to the slot of the wanted section and asks with
 * the sort in force. The answering slot must pass takeReply before it appends the records and
 * draws them, so that list indexes and shown rows or tiles agree. Clicks, thumbnails, popup
 * choices and like changes are routed by section number, and what is not an artist or PD album
 * matter goes on to the base.
 */
#include "bugs/bugsmylikemusic.h"

#include "bugs/bugsartistdelegate.h"
#include "bugs/procbugsapi.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/flowlayout.h"

#include <QListWidget>

namespace bugs {

namespace {
// Delegates, tiles and popups carry these numbers back to the handlers, which use them to tell
// which record list an index counts in.
const int LIKE_SECTION_ARTIST = 3;
const int LIKE_SECTION_PD_ALBUM = 4;
const int LIKE_ROW_FLAGS = 3; // like heart

using LikeSort = ProcBugsAPI::BugsMyMusic_Sort;

// Options travel as their key text ("Recent", "Name"), whatever the
// variant holds.
LikeSort likeSortOf(const QVariant &p_code)
{
    // Anything but the text of Name gives Recent, so an empty or unknown option still ends in a
    // valid sort.
    return p_code.toString() == QVariant::fromValue(LikeSort::Name).toString() ? LikeSort::Name : LikeSort::Recent;
}
} // namespace

BugsMyLikeMusic::BugsMyLikeMusic(QWidget *parent)
    : AbstractBugsTrackAlbumTabs(tr("Favorite music"),
                                 {tr("track"), tr("album"), tr("artist"), tr("music PD album")}, parent)
{
    // The first entry is the default sort: resetFilter and setUIControl both read first(), so the
    // list must not be empty, and a new order here changes the default.
    list_sortOpt.append({QVariant::fromValue(LikeSort::Recent), tr("Recently favorite")});
    list_sortOpt.append({QVariant::fromValue(LikeSort::Name), tr("Alphabet")});
}

void BugsMyLikeMusic::resetFilter()
{
    selected_sortOpt = list_sortOpt.first().opt_code;
}

void BugsMyLikeMusic::setUIControl()
{
    // A new body starts from the first sort (resetFilter) and shows its chip.
    setUIControl_tabsFrame(list_sortOpt.first().opt_code.toString(), list_sortOpt.first().opt_name);
    // Tabs are added in the order of the titles given to the constructor: track, album, artist, PD
    // album.
    addTrackAndAlbumTabs(LIKE_ROW_FLAGS);
    delegate_artist = new BugsArtistDelegate(LIKE_SECTION_ARTIST, LIKE_ROW_FLAGS, this);
    connect(delegate_artist, &BugsArtistDelegate::clicked, this, &BugsMyLikeMusic::slot_clickedItemTrack_inList);
    listWidget_artist = addListTab(delegate_artist, false);
    addTileTab(false);
}

void BugsMyLikeMusic::clearRecords()
{
    // The artist widget below is used without a null check, so this may run only after
    // setUIControl has built the body.
    AbstractBugsTrackAlbumTabs::clearRecords();
    list_artist.clear();
    list_pdAlbum.clear();
    listWidget_artist->clear();
    // The height is fixed by code, so an emptied list must be shrunk as well or it would keep its
    // old room.
    listWidget_artist->setFixedHeight(0);
}

int BugsMyLikeMusic::heldCount(int p_section) const
{
    switch (p_section) {
    case LIKE_SECTION_ARTIST:
        return list_artist.size();
    case LIKE_SECTION_PD_ALBUM:
        return list_pdAlbum.size();
    default:
        return AbstractBugsTrackAlbumTabs::heldCount(p_section);
    }
}

void BugsMyLikeMusic::sendPage(ProcBugsAPI *p_client, int p_section, int p_page)
{
    // Read anew for each page, so selected_sortOpt may change only together with a reload;
    // otherwise one list would mix two orders.
    const LikeSort sort = likeSortOf(selected_sortOpt);
    switch (p_section) {
    case TAB_SECTION_TRACK:
        connect(p_client, &ProcBugsAPI::completeReq_list_tracks, this, &BugsMyLikeMusic::slot_applyResult_tracks);
        p_client->request_getList_myLikeTracks(PAGE_SIZE, p_page, sort);
        break;
    case TAB_SECTION_ALBUM:
        connect(p_client, &ProcBugsAPI::completeReq_list_albums, this, &BugsMyLikeMusic::slot_applyResult_albums);
        p_client->request_getList_myLikeAlbums(PAGE_SIZE, p_page, sort);
        break;
    case LIKE_SECTION_ARTIST:
        connect(p_client, &ProcBugsAPI::completeReq_list_artists, this, &BugsMyLikeMusic::slot_applyResult_artists);
        p_client->request_getList_myLikeArtists(PAGE_SIZE, p_page, sort);
        break;
    // Every section not named above is asked for as PD albums, so a new section needs its own
    // case.
    default:
        connect(p_client, &ProcBugsAPI::completeReq_list_pd_albums, this,
                &BugsMyLikeMusic::slot_applyResult_pd_albums);
        p_client->request_getList_myLikePDAlbums(PAGE_SIZE, p_page, sort);
        break;
    }
}

void BugsMyLikeMusic::slot_applyResult_artists(QList<bugs::ArtistItemData> p_list, bool flag_lastPage)
{
    if (!takeReply(LIKE_SECTION_ARTIST, flag_lastPage))
        return;
    // Taken before the append, this is the index of the first new row: with 30 artists held, a
    // further page of 30 fills rows 30 to 59.
    const int start = list_artist.size();
    list_artist.append(p_list);
    fillListWidget_artists(p_list, listWidget_artist, start, LIKE_SECTION_ARTIST, true);
}

void BugsMyLikeMusic::slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> p_list, bool flag_lastPage)
{
    if (!takeReply(LIKE_SECTION_PD_ALBUM, flag_lastPage))
        return;
    // As with the artists, the count before the append numbers the new tiles, and a click later
    // uses that number to find its record.
    const int start = list_pdAlbum.size();
    list_pdAlbum.append(p_list);
    fillTiles_pdAlbums(p_list, tidal::AbstractItem::Square_186x186, tabFlow(LIKE_SECTION_PD_ALBUM), start,
                       LIKE_SECTION_PD_ALBUM);
}

void BugsMyLikeMusic::slot_filterClicked()
{
    toggleFilterOverlay([this](BugsChooseFilterOpt *p_overlay) {
        p_overlay->addFilterOptColumn(tr("sorting"), list_sortOpt, selected_sortOpt);
    });
}

void BugsMyLikeMusic::slot_chooseFilterOption(QVariant selected_filterCode, QString selected_filterName)
{
    // Compared as text, like likeSortOf does; choosing the sort already in force loads nothing.
    if (selected_filterCode.toString() == selected_sortOpt.toString())
        return;
    // Must be stored before the reload, because sendPage takes the sort from here.
    selected_sortOpt = QVariant::fromValue(likeSortOf(selected_filterCode));
    reloadForFilter(selected_sortOpt.toString(), selected_filterName);
}

void BugsMyLikeMusic::slot_clickedItemTrack_inList(int p_index,
                                                   tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    // The row index alone is ambiguous, since row 2 exists among tracks and artists alike; the
    // sending delegate's section decides.
    auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (delegate && delegate->getSection() == LIKE_SECTION_ARTIST)
        proc_clickedItemArtist_inList(list_artist, p_clickMode, p_index, LIKE_SECTION_ARTIST);
    else
        AbstractBugsTrackAlbumTabs::slot_clickedItemTrack_inList(p_index, p_clickMode);
}

void BugsMyLikeMusic::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    // The artist widget exists only once the body is built, hence the flag is tested first.
    if (flagUiBuilt && sectionOf(sender()) == LIKE_SECTION_ARTIST)
        setListWidgetThumbnail_fromDownloader_artist(sender(), listWidget_artist, list_artist);
    else
        AbstractBugsTrackAlbumTabs::slot_thumbnailDownloaded_fotListWidget_delegate();
}

void BugsMyLikeMusic::slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemPD_Album(list_pdAlbum, p_clickMode, tile->getIndex(), tile->section());
}

void BugsMyLikeMusic::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == LIKE_SECTION_ARTIST)
        proc_optMorePopup_artist(list_artist, p_index, p_clickMode);
    else if (p_section == LIKE_SECTION_PD_ALBUM)
        proc_optMorePopup_pdAlbum(list_pdAlbum, p_index, p_clickMode);
    else
        AbstractBugsTrackAlbumTabs::slot_optMorePopup_menuClicked(p_clickMode, p_index, p_section);
}

void BugsMyLikeMusic::updateFavorite_pd_album(const ItemPositionData &p_position)
{
    if (p_position.section == LIKE_SECTION_PD_ALBUM)
        applyLike_pdAlbum(list_pdAlbum, p_position);
}

void BugsMyLikeMusic::updateFavorite_artist(const ItemPositionData &p_position)
{
    // Without a built body there is no widget to hand over, so null goes along with the record
    // list.
    if (p_position.section == LIKE_SECTION_ARTIST)
        applyLike_artist(list_artist, flagUiBuilt ? listWidget_artist : nullptr, p_position);
}

} // namespace bugs
