/*
 * Shows the videos found for search_word as tiles and keeps each video's JSON beside its parsed
 * item. A page's reply goes into the item list through appendPage and into jsonArr_videos by hand;
 * clicks and menu choices then use one index for both.
 */
#include "bugs/bugssearchvideoall.h"

#include "bugs/procbugsapi.h"

namespace bugs {

BugsSearchVideoAll::BugsSearchVideoAll(QWidget *parent)
    : AbstractBugsTileListAll(VerticalScroll, " ", 1, parent)
{
}

void BugsSearchVideoAll::setActivePage_bugs()
{
    activateSearchList(tr("Search result - Video"));
}

void BugsSearchVideoAll::clearList()
{
    AbstractBugsTileListAll::clearList();
    // Emptied together with the base's items; leftover entries would shift the JSON of a new
    // search against its tiles.
    jsonArr_videos = QJsonArray();
}

void BugsSearchVideoAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_videos, this, &BugsSearchVideoAll::slot_applyResult_videos);
    p_client->request_search_video(search_word, p_page, PAGE_SIZE, ProcBugsAPI::BugsSearch_Sort::exact);
}

void BugsSearchVideoAll::slot_applyResult_videos(QList<bugs::VideoItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage)
{
    const int start = appendPage(sender(), p_list, p_lastPage);
    // A negative start means the page was not taken, so its JSON must stay out too.
    if (start < 0)
        return;
    for (const QJsonValue &video : qAsConst(p_jsonArr))
        jsonArr_videos.append(video);
    fillTiles_videos(p_list, tidal::AbstractItem::Ractangle_251x139, flowLayout, start, section);
}

void BugsSearchVideoAll::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    const int index = clickedTileIndex(sender());
    if (index >= 0)
        proc_clickedItemVideo(list_item, jsonArr_videos, p_clickMode, index, section);
}

void BugsSearchVideoAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == section)
        proc_optMorePopup_video(list_item, jsonArr_videos, p_index, p_clickMode);
}

} // namespace bugs
