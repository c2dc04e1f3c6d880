#include "bugs/bugssearchvideoall.h"

#include "bugs/procbugsapi.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

namespace bugs {

BugsSearchVideoAll::BugsSearchVideoAll(QWidget *parent)
    : AbstractBugsListAll(VerticalScroll, " ", 1, parent)
{
}

void BugsSearchVideoAll::setActivePage_bugs()
{
    activateSearchList(tr("Search result - Video"));
}

void BugsSearchVideoAll::setUIControl()
{
    flowLayout = addTileGrid();
}

void BugsSearchVideoAll::clearList()
{
    list_item.clear();
    jsonArr_videos = QJsonArray();
    if (flowLayout)
        UiUtil::clearLayout(flowLayout);
}

void BugsSearchVideoAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_videos, this, &BugsSearchVideoAll::slot_applyResult_videos);
    p_client->request_search_video(search_word, p_page, PAGE_SIZE, ProcBugsAPI::BugsSearch_Sort::exact);
}

void BugsSearchVideoAll::slot_applyResult_videos(QList<bugs::VideoItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage)
{
    if (!takeReply(sender(), p_lastPage))
        return;
    const int start = list_item.size();
    for (const QJsonValue &video : qAsConst(p_jsonArr))
        jsonArr_videos.append(video);
    list_item.append(p_list);
    fillTiles_videos(p_list, tidal::AbstractItem::Ractangle_251x139, flowLayout, start, section);
}

void BugsSearchVideoAll::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    if (tile && tile->section() == section)
        proc_clickedItemVideo(list_item, jsonArr_videos, p_clickMode, tile->getIndex(), tile->section());
}

void BugsSearchVideoAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == section)
        proc_optMorePopup_video(list_item, jsonArr_videos, p_index, p_clickMode);
}

} // namespace bugs
