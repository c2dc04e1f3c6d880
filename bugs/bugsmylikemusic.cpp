#include "bugs/bugsmylikemusic.h"

#include "bugs/bugsartistdelegate.h"
#include "bugs/bugstrackdelegate.h"
#include "bugs/procbugsapi.h"
#include "core/jsonutil.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/flowlayout.h"

#include <QListWidget>

namespace bugs {

namespace {
const int LIKE_SECTION_TRACK = 1;
const int LIKE_SECTION_ALBUM = 2;
const int LIKE_SECTION_ARTIST = 3;
const int LIKE_SECTION_PD_ALBUM = 4;
const int LIKE_ROW_FLAGS = 3; // like heart

using LikeSort = ProcBugsAPI::BugsMyMusic_Sort;

// Options travel as their key text ("Recent", "Name"), whatever the
// variant holds.
LikeSort likeSortOf(const QVariant &p_code)
{
    return p_code.toString() == QVariant::fromValue(LikeSort::Name).toString() ? LikeSort::Name : LikeSort::Recent;
}
} // namespace

BugsMyLikeMusic::BugsMyLikeMusic(QWidget *parent)
    : AbstractBugsFilterTabs(tr("Favorite music"), {tr("track"), tr("album"), tr("artist"), tr("music PD album")},
                             parent)
{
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
    delegate_track = new BugsTrackDelegate(LIKE_SECTION_TRACK, LIKE_ROW_FLAGS, this);
    connect(delegate_track, &BugsTrackDelegate::clicked, this, &BugsMyLikeMusic::slot_clickedItemTrack_inList);
    listWidget_track = addListTab(delegate_track, true);
    addTileTab(false);
    delegate_artist = new BugsArtistDelegate(LIKE_SECTION_ARTIST, LIKE_ROW_FLAGS, this);
    connect(delegate_artist, &BugsArtistDelegate::clicked, this, &BugsMyLikeMusic::slot_clickedItemTrack_inList);
    listWidget_artist = addListTab(delegate_artist, false);
    addTileTab(false);
}

void BugsMyLikeMusic::clearRecords()
{
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    list_album.clear();
    list_artist.clear();
    list_pdAlbum.clear();
    for (QListWidget *list : {listWidget_track, listWidget_artist}) {
        list->clear();
        list->setFixedHeight(0);
    }
}

int BugsMyLikeMusic::heldCount(int p_section) const
{
    switch (p_section) {
    case LIKE_SECTION_TRACK:
        return list_track.size();
    case LIKE_SECTION_ALBUM:
        return list_album.size();
    case LIKE_SECTION_ARTIST:
        return list_artist.size();
    default:
        return list_pdAlbum.size();
    }
}

void BugsMyLikeMusic::sendPage(ProcBugsAPI *p_client, int p_section, int p_page)
{
    const LikeSort sort = likeSortOf(selected_sortOpt);
    switch (p_section) {
    case LIKE_SECTION_TRACK:
        connect(p_client, &ProcBugsAPI::completeReq_list_tracks, this, &BugsMyLikeMusic::slot_applyResult_tracks);
        p_client->request_getList_likedTracks(PAGE_SIZE, p_page, sort);
        break;
    case LIKE_SECTION_ALBUM:
        connect(p_client, &ProcBugsAPI::completeReq_list_albums, this, &BugsMyLikeMusic::slot_applyResult_albums);
        p_client->request_getList_likedAlbums(PAGE_SIZE, p_page, sort);
        break;
    case LIKE_SECTION_ARTIST:
        connect(p_client, &ProcBugsAPI::completeReq_list_artists, this, &BugsMyLikeMusic::slot_applyResult_artists);
        p_client->request_getList_likedArtists(PAGE_SIZE, p_page, sort);
        break;
    default:
        connect(p_client, &ProcBugsAPI::completeReq_list_pd_albums, this,
                &BugsMyLikeMusic::slot_applyResult_pd_albums);
        p_client->request_getList_likedPDAlbums(PAGE_SIZE, p_page, sort);
        break;
    }
}

void BugsMyLikeMusic::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr,
                                              bool flag_lastPage)
{
    if (!takeReply(LIKE_SECTION_TRACK, flag_lastPage))
        return;
    const int start = list_track.size();
    JsonUtil::appendArray(jsonArr_tracks, p_jsonArr);
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, LIKE_SECTION_TRACK, true);
}

void BugsMyLikeMusic::slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool flag_lastPage)
{
    if (!takeReply(LIKE_SECTION_ALBUM, flag_lastPage))
        return;
    const int start = list_album.size();
    list_album.append(p_list);
    fillTiles_albums(p_list, tidal::AbstractItem::Square_186x186, tabFlow(LIKE_SECTION_ALBUM), start,
                     LIKE_SECTION_ALBUM);
}

void BugsMyLikeMusic::slot_applyResult_artists(QList<bugs::ArtistItemData> p_list, bool flag_lastPage)
{
    if (!takeReply(LIKE_SECTION_ARTIST, flag_lastPage))
        return;
    const int start = list_artist.size();
    list_artist.append(p_list);
    fillListWidget_artists(p_list, listWidget_artist, start, LIKE_SECTION_ARTIST, true);
}

void BugsMyLikeMusic::slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> p_list, bool flag_lastPage)
{
    if (!takeReply(LIKE_SECTION_PD_ALBUM, flag_lastPage))
        return;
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
    if (selected_filterCode.toString() == selected_sortOpt.toString())
        return;
    selected_sortOpt = QVariant::fromValue(likeSortOf(selected_filterCode));
    reloadForFilter(selected_sortOpt.toString(), selected_filterName);
}

void BugsMyLikeMusic::slot_clickedItemTrack_inList(int p_index,
                                                   tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (!delegate)
        return;
    if (delegate->getSection() == LIKE_SECTION_TRACK)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, LIKE_SECTION_TRACK);
    else if (delegate->getSection() == LIKE_SECTION_ARTIST)
        proc_clickedItemArtist_inList(list_artist, p_clickMode, p_index, LIKE_SECTION_ARTIST);
}

void BugsMyLikeMusic::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    const int section = sectionOf(sender());
    if (flagUiBuilt && section == LIKE_SECTION_TRACK)
        setListWidgetThumbnail_fromDownloader(sender(), listWidget_track, list_track);
    else if (flagUiBuilt && section == LIKE_SECTION_ARTIST)
        setListWidgetThumbnail_fromDownloader_artist(sender(), listWidget_artist, list_artist);
    else if (sender())
        sender()->deleteLater();
}

void BugsMyLikeMusic::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void BugsMyLikeMusic::slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemPD_Album(list_pdAlbum, p_clickMode, tile->getIndex(), tile->section());
}

void BugsMyLikeMusic::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    switch (p_section) {
    case LIKE_SECTION_TRACK:
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
        break;
    case LIKE_SECTION_ALBUM:
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
        break;
    case LIKE_SECTION_ARTIST:
        proc_optMorePopup_artist(list_artist, p_index, p_clickMode);
        break;
    case LIKE_SECTION_PD_ALBUM:
        proc_optMorePopup_pdAlbum(list_pdAlbum, p_index, p_clickMode);
        break;
    default:
        break;
    }
}

void BugsMyLikeMusic::slot_btnClicked_playAll()
{
    if (currentTab() == 0)
        proc_playAll_tracks(jsonArr_tracks, false);
}

void BugsMyLikeMusic::updateFavorite_track(const ItemPositionData &p_position)
{
    if (p_position.section == LIKE_SECTION_TRACK)
        applyLike_track(list_track, flagUiBuilt ? listWidget_track : nullptr, p_position);
}

void BugsMyLikeMusic::updateFavorite_album(const ItemPositionData &p_position)
{
    if (p_position.section == LIKE_SECTION_ALBUM)
        applyLike_album(list_album, p_position);
}

void BugsMyLikeMusic::updateFavorite_pd_album(const ItemPositionData &p_position)
{
    if (p_position.section == LIKE_SECTION_PD_ALBUM)
        applyLike_pdAlbum(list_pdAlbum, p_position);
}

void BugsMyLikeMusic::updateFavorite_artist(const ItemPositionData &p_position)
{
    if (p_position.section == LIKE_SECTION_ARTIST)
        applyLike_artist(list_artist, flagUiBuilt ? listWidget_artist : nullptr, p_position);
}

} // namespace bugs
