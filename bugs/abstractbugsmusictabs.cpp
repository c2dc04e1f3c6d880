/*
 * Fills the tab frame with the tracks, albums and videos of one genre. The frame calls sendPage
 * with a section, which together with selected_genreCode gives the request path through the page's
 * design; the reply slot then adds to the records. Video records are held here, while tracks and
 * albums are left to the base class, so most overrides handle the video section and pass the rest
 * on.
 */
#include "bugs/abstractbugsmusictabs.h"

#include "bugs/convertdata.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/procbugsapi.h"
#include "core/jsonutil.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/flowlayout.h"

namespace bugs {

namespace {
// The third tab: its index 2 plus one.
const int TABS_SECTION_VIDEO = 3;
const int TABS_ALL_GENRES = 20151; // the lists of every genre

ConvertGenreCode_BugsAPI::ContentType tabsContentType(int p_section)
{
    switch (p_section) {
    case AbstractBugsTrackAlbumTabs::TAB_SECTION_ALBUM:
        return ConvertGenreCode_BugsAPI::ContentType::album;
    case TABS_SECTION_VIDEO:
        return ConvertGenreCode_BugsAPI::ContentType::mv;
    default:
        return ConvertGenreCode_BugsAPI::ContentType::track;
    }
}
} // namespace

AbstractBugsMusicTabs::AbstractBugsMusicTabs(const Design &p_design, QWidget *parent)
    : AbstractBugsTrackAlbumTabs(p_design.title, {tr("track"), tr("album"), tr("video")}, parent), design(p_design)
{
}

void AbstractBugsMusicTabs::resetFilter()
{
    // The page opens on every genre, as its first chip says.
    selected_genreCode = TABS_ALL_GENRES;
}

QList<FilterOptData> AbstractBugsMusicTabs::allColumnChoices() const
{
    // Every genre leads the column under the first chip's name, whether or
    // not the service's list holds it, so a genre choice can be undone.
    QList<FilterOptData> choices{{TABS_ALL_GENRES, design.firstChipText}};
    // The service's own entry for every genre is left out, so the choice appears once, under the
    // chip's name.
    for (const FilterOptData &genre : DataCommon_Bugs::instance()->list_genre_all)
        if (genre.opt_code.toInt() != TABS_ALL_GENRES)
            choices.append(genre);
    return choices;
}

void AbstractBugsMusicTabs::setUIControl()
{
    setUIControl_tabsFrame("all", design.firstChipText);
    // The tabs must be added in the order of the names given to the constructor, so that videos
    // become section 3.
    addTrackAndAlbumTabs(design.trackDelegateFlags, design.trackTabTopMargin);
    addTileTab(true);
}

void AbstractBugsMusicTabs::clearRecords()
{
    // Only records and rows are emptied here; the frame clears the video tiles through the tab's
    // flow.
    AbstractBugsTrackAlbumTabs::clearRecords();
    list_video.clear();
    jsonArr_videos = QJsonArray();
}

int AbstractBugsMusicTabs::heldCount(int p_section) const
{
    return p_section == TABS_SECTION_VIDEO ? list_video.size() : AbstractBugsTrackAlbumTabs::heldCount(p_section);
}

void AbstractBugsMusicTabs::sendPage(ProcBugsAPI *p_client, int p_section, int p_page)
{
    // Built at each request from the genre then selected, so a new filter needs no more than a
    // changed code and a reload.
    const QString subPath = design.subPath(tabsContentType(p_section), selected_genreCode);
    switch (p_section) {
    case TAB_SECTION_TRACK:
        // Each request has its own client, so connecting here does not pile up connections. The
        // connection is made before the request so that no reply is missed.
        connect(p_client, &ProcBugsAPI::completeReq_list_tracks, this,
                &AbstractBugsMusicTabs::slot_applyResult_tracks);
        p_client->request_getList_tracks(subPath, PAGE_SIZE, p_page);
        break;
    case TAB_SECTION_ALBUM:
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

void AbstractBugsMusicTabs::slot_applyResult_videos(QList<bugs::VideoItemData> p_list, QJsonArray p_jsonArr,
                                                    bool flag_lastPage)
{
    // A refused reply must return before the records change, or the held count and the next page
    // number would be off.
    if (!takeReply(TABS_SECTION_VIDEO, flag_lastPage))
        return;
    // Taken before the append, so tile indexes go on from the items held: with 30 videos shown,
    // the next tiles start at 30 and point at their own records in list_video.
    const int start = list_video.size();
    JsonUtil::appendArray(jsonArr_videos, p_jsonArr);
    list_video.append(p_list);
    fillTiles_videos(p_list, tidal::AbstractItem::Ractangle_251x139, tabFlow(TABS_SECTION_VIDEO), start,
                     TABS_SECTION_VIDEO);
}

void AbstractBugsMusicTabs::slot_filterClicked()
{
    // The columns are filled as the overlay opens, so they show the genre lists and the selection
    // of that moment.
    toggleFilterOverlay([this](BugsChooseFilterOpt *p_overlay) {
        const DataCommon_Bugs *common = DataCommon_Bugs::instance();
        p_overlay->addFilterOptColumn(tr("All"), allColumnChoices(), selected_genreCode);
        p_overlay->addFilterOptColumn(tr("K-POP"), common->list_genre_kpop, selected_genreCode);
        p_overlay->addFilterOptColumn(tr("POP"), common->list_genre_pop, selected_genreCode);
        p_overlay->addFilterOptColumn(tr("Others"), common->list_genre_etc, selected_genreCode);
    });
}

void AbstractBugsMusicTabs::slot_chooseFilterOption(QVariant selected_filterCode, QString selected_filterName)
{
    // Compared as numbers, so a code held as text equals the same code held as an integer.
    // Choosing the genre in force keeps the loaded lists.
    if (selected_filterCode.toInt() == selected_genreCode.toInt())
        return;
    // Stored before the reload, whose first request already reads it.
    selected_genreCode = selected_filterCode;
    reloadForFilter(selected_filterCode.toString(), selected_filterName);
}

void AbstractBugsMusicTabs::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The slot serves every video tile; the sender's index gives the record in both the list and
    // the JSON array.
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, jsonArr_videos, p_clickMode, tile->getIndex(), tile->section());
}

void AbstractBugsMusicTabs::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                          int p_section)
{
    if (p_section == TABS_SECTION_VIDEO)
        proc_optMorePopup_video(list_video, jsonArr_videos, p_index, p_clickMode);
    else
        AbstractBugsTrackAlbumTabs::slot_optMorePopup_menuClicked(p_clickMode, p_index, p_section);
}

void AbstractBugsMusicTabs::slot_btnClicked_playAll()
{
    // currentTab counts from 0, so 2 is the video section 3.
    if (currentTab() == 2)
        proc_playAll_videos(jsonArr_videos, false);
    else
        AbstractBugsTrackAlbumTabs::slot_btnClicked_playAll();
}

void AbstractBugsMusicTabs::slot_btnClicked_playShuffle()
{
    // Shuffle acts on the track tab alone and plays the tracks loaded so far.
    if (currentTab() == 0)
        proc_playAll_tracks(jsonArr_tracks, true);
}

} // namespace bugs
