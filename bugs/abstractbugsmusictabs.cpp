#include "bugs/abstractbugsmusictabs.h"

#include "bugs/bugstrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/procbugsapi.h"
#include "core/jsonutil.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/flowlayout.h"

#include <QListWidget>

namespace bugs {

namespace {
const int TABS_SECTION_TRACK = 1;
const int TABS_SECTION_ALBUM = 2;
const int TABS_SECTION_VIDEO = 3;
const int TABS_DEFAULT_GENRE = 20151; // all genres, when no genre list came

ConvertGenreCode_BugsAPI::ContentType tabsContentType(int p_section)
{
    switch (p_section) {
    case TABS_SECTION_ALBUM:
        return ConvertGenreCode_BugsAPI::ContentType::album;
    case TABS_SECTION_VIDEO:
        return ConvertGenreCode_BugsAPI::ContentType::mv;
    default:
        return ConvertGenreCode_BugsAPI::ContentType::track;
    }
}
} // namespace

AbstractBugsMusicTabs::AbstractBugsMusicTabs(const Design &p_design, QWidget *parent)
    : AbstractBugsFilterTabs(p_design.title, {tr("track"), tr("album"), tr("video")}, parent), design(p_design)
{
}

void AbstractBugsMusicTabs::resetFilter()
{
    const QList<FilterOptData> &genres = DataCommon_Bugs::instance()->list_genre_all;
    selected_genreCode = genres.isEmpty() ? QVariant(TABS_DEFAULT_GENRE) : genres.first().opt_code;
}

void AbstractBugsMusicTabs::setUIControl()
{
    setUIControl_tabsFrame("all", design.firstChipText);
    delegate_track = new BugsTrackDelegate(TABS_SECTION_TRACK, design.trackDelegateFlags, this);
    connect(delegate_track, &BugsTrackDelegate::clicked, this, &AbstractBugsMusicTabs::slot_clickedItemTrack_inList);
    listWidget_track = addListTab(delegate_track, true, design.trackTabTopMargin);
    addTileTab(false);
    addTileTab(true);
}

void AbstractBugsMusicTabs::clearRecords()
{
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    list_album.clear();
    list_video.clear();
    jsonArr_videos = QJsonArray();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(0);
}

int AbstractBugsMusicTabs::heldCount(int p_section) const
{
    switch (p_section) {
    case TABS_SECTION_TRACK:
        return list_track.size();
    case TABS_SECTION_ALBUM:
        return list_album.size();
    default:
        return list_video.size();
    }
}

void AbstractBugsMusicTabs::sendPage(ProcBugsAPI *p_client, int p_section, int p_page)
{
    const QString subPath = design.subPath(tabsContentType(p_section), selected_genreCode);
    switch (p_section) {
    case TABS_SECTION_TRACK:
        connect(p_client, &ProcBugsAPI::completeReq_list_tracks, this,
                &AbstractBugsMusicTabs::slot_applyResult_tracks);
        p_client->request_getList_tracks(subPath, PAGE_SIZE, p_page);
        break;
    case TABS_SECTION_ALBUM:
        connect(p_client, &ProcBugsAPI::completeReq_list_albums, this,
                &AbstractBugsMusicTabs::slot_applyResult_albums);
        p_client->request_getList_albums(subPath, PAGE_SIZE, p_page);
        break;
    default:
        connect(p_client, &ProcBugsAPI::completeReq_list_videos, this,
                &AbstractBugsMusicTabs::slot_applyResult_videos);
        p_client->request_getList_videos(subPath, PAGE_SIZE, p_page);
        break;
    }
}

void AbstractBugsMusicTabs::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                    bool flag_lastPage)
{
    if (!takeReply(TABS_SECTION_TRACK, flag_lastPage))
        return;
    const int start = list_track.size();
    JsonUtil::appendArray(jsonArr_tracks, p_jsonArr);
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, TABS_SECTION_TRACK, true);
}

void AbstractBugsMusicTabs::slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool flag_lastPage)
{
    if (!takeReply(TABS_SECTION_ALBUM, flag_lastPage))
        return;
    const int start = list_album.size();
    list_album.append(p_list);
    fillTiles_albums(p_list, tidal::AbstractItem::Square_186x186, tabFlow(TABS_SECTION_ALBUM), start,
                     TABS_SECTION_ALBUM);
}

void AbstractBugsMusicTabs::slot_applyResult_videos(QList<bugs::VideoItemData> p_list, QJsonArray p_jsonArr,
                                                    bool flag_lastPage)
{
    if (!takeReply(TABS_SECTION_VIDEO, flag_lastPage))
        return;
    const int start = list_video.size();
    JsonUtil::appendArray(jsonArr_videos, p_jsonArr);
    list_video.append(p_list);
    fillTiles_videos(p_list, tidal::AbstractItem::Ractangle_251x139, tabFlow(TABS_SECTION_VIDEO), start,
                     TABS_SECTION_VIDEO);
}

void AbstractBugsMusicTabs::slot_filterClicked()
{
    toggleFilterOverlay([this](BugsChooseFilterOpt *p_overlay) {
        const DataCommon_Bugs *common = DataCommon_Bugs::instance();
        p_overlay->addFilterOptColumn(tr("All"), common->list_genre_all, selected_genreCode);
        p_overlay->addFilterOptColumn(tr("K-POP"), common->list_genre_kpop, selected_genreCode);
        p_overlay->addFilterOptColumn(tr("POP"), common->list_genre_pop, selected_genreCode);
        p_overlay->addFilterOptColumn(tr("Others"), common->list_genre_etc, selected_genreCode);
    });
}

void AbstractBugsMusicTabs::slot_chooseFilterOption(QVariant selected_filterCode, QString selected_filterName)
{
    if (selected_filterCode.toInt() == selected_genreCode.toInt())
        return;
    selected_genreCode = selected_filterCode;
    reloadForFilter(selected_filterCode.toString(), selected_filterName);
}

void AbstractBugsMusicTabs::slot_clickedItemTrack_inList(int p_index,
                                                         tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (delegate && delegate->getSection() == TABS_SECTION_TRACK)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, TABS_SECTION_TRACK);
}

void AbstractBugsMusicTabs::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    if (flagUiBuilt && sectionOf(sender()) == TABS_SECTION_TRACK)
        setListWidgetThumbnail_fromDownloader(sender(), listWidget_track, list_track);
    else if (sender())
        sender()->deleteLater();
}

void AbstractBugsMusicTabs::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void AbstractBugsMusicTabs::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, jsonArr_videos, p_clickMode, tile->getIndex(), tile->section());
}

void AbstractBugsMusicTabs::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                          int p_section)
{
    if (p_section == TABS_SECTION_TRACK)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
    else if (p_section == TABS_SECTION_ALBUM)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
    else if (p_section == TABS_SECTION_VIDEO)
        proc_optMorePopup_video(list_video, jsonArr_videos, p_index, p_clickMode);
}

void AbstractBugsMusicTabs::slot_btnClicked_playAll()
{
    if (currentTab() == 0)
        proc_playAll_tracks(jsonArr_tracks, false);
    else if (currentTab() == 2)
        proc_playAll_videos(jsonArr_videos, false);
}

void AbstractBugsMusicTabs::slot_btnClicked_playShuffle()
{
    if (currentTab() == 0)
        proc_playAll_tracks(jsonArr_tracks, true);
}

void AbstractBugsMusicTabs::updateFavorite_track(const ItemPositionData &p_position)
{
    if (p_position.section == TABS_SECTION_TRACK)
        applyLike_track(list_track, listWidget_track, p_position);
}

void AbstractBugsMusicTabs::updateFavorite_album(const ItemPositionData &p_position)
{
    if (p_position.section == TABS_SECTION_ALBUM)
        applyLike_album(list_album, p_position);
}

} // namespace bugs
