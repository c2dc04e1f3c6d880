/*
 * Keeps a track list and an album grid as two tabs of one page, each filled a page of records at a
 * time. A reply accepted by takeReply is appended to the held records and then drawn from the old
 * count on, so a row or tile index is also the index of its record. Clicks, menu choices and likes
 * come back with that index and a section, which picks the list to act on. The tabs must be built
 * before records are cleared or drawn.
 */
#include "bugs/abstractbugstrackalbumtabs.h"

#include "bugs/bugstrackdelegate.h"
#include "core/jsonutil.h"
#include "widget/flowlayout.h"

#include <QListWidget>

namespace bugs {

// The track tab has to be added first: slot_btnClicked_playAll takes tab 0 for the tracks.
void AbstractBugsTrackAlbumTabs::addTrackAndAlbumTabs(int p_trackFlags, int p_topMargin)
{
    delegate_track = new BugsTrackDelegate(TAB_SECTION_TRACK, p_trackFlags, this);
    connect(delegate_track, &BugsTrackDelegate::clicked, this, &AbstractBugsTrackAlbumTabs::slot_clickedItemTrack_inList);
    listWidget_track = addListTab(delegate_track, true, p_topMargin);
    addTileTab(false);
}

void AbstractBugsTrackAlbumTabs::clearRecords()
{
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    list_album.clear();
    // Rows go together with the records, since a row left behind would index into an emptied list.
    // Height 0 closes the space that fillListWidget_tracks had sized for them.
    listWidget_track->clear();
    listWidget_track->setFixedHeight(0);
}

int AbstractBugsTrackAlbumTabs::heldCount(int p_section) const
{
    // A section other than the track one gets the album count.
    return p_section == TAB_SECTION_TRACK ? list_track.size() : list_album.size();
}

void AbstractBugsTrackAlbumTabs::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                         bool flag_lastPage)
{
    if (!takeReply(TAB_SECTION_TRACK, flag_lastPage))
        return;
    // Read before the append: with 50 tracks held and 20 arriving, start is 50 and the new rows
    // are numbered 50 to 69.
    const int start = list_track.size();
    // Grows in step with list_track, because one row index is used with both on a click.
    JsonUtil::appendArray(jsonArr_tracks, p_jsonArr);
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, TAB_SECTION_TRACK, true);
}

void AbstractBugsTrackAlbumTabs::slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool flag_lastPage)
{
    if (!takeReply(TAB_SECTION_ALBUM, flag_lastPage))
        return;
    const int start = list_album.size();
    list_album.append(p_list);
    fillTiles_albums(p_list, tidal::AbstractItem::Square_186x186, tabFlow(TAB_SECTION_ALBUM), start,
                     TAB_SECTION_ALBUM);
}

void AbstractBugsTrackAlbumTabs::slot_clickedItemTrack_inList(int p_index,
                                                              tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (delegate && delegate->getSection() == TAB_SECTION_TRACK)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, TAB_SECTION_TRACK);
}

void AbstractBugsTrackAlbumTabs::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    // The helper releases the downloader itself; the other branch must do so for a cover that
    // comes without a body or for another section.
    if (flagUiBuilt && sectionOf(sender()) == TAB_SECTION_TRACK)
        setListWidgetThumbnail_fromDownloader(sender(), listWidget_track, list_track);
    else if (sender())
        sender()->deleteLater();
}

void AbstractBugsTrackAlbumTabs::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void AbstractBugsTrackAlbumTabs::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                               int p_section)
{
    // An index counts within its own section, so the section decides the list; the called forms
    // check login and range.
    if (p_section == TAB_SECTION_TRACK)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
    else if (p_section == TAB_SECTION_ALBUM)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
}

void AbstractBugsTrackAlbumTabs::slot_btnClicked_playAll()
{
    if (currentTab() == 0)
        proc_playAll_tracks(jsonArr_tracks, false);
}

void AbstractBugsTrackAlbumTabs::updateFavorite_track(const ItemPositionData &p_position)
{
    // Without a body the rows are gone; the record alone changes.
    if (p_position.section == TAB_SECTION_TRACK)
        applyLike_track(list_track, flagUiBuilt ? listWidget_track : nullptr, p_position);
}

void AbstractBugsTrackAlbumTabs::updateFavorite_album(const ItemPositionData &p_position)
{
    // Changes the record alone; no tile is passed on to be redrawn.
    if (p_position.section == TAB_SECTION_ALBUM)
        applyLike_album(list_album, p_position);
}

} // namespace bugs
