#include "bugs/bugssearchalbumall.h"

#include "bugs/procbugsapi.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

namespace bugs {

BugsSearchAlbumAll::BugsSearchAlbumAll(QWidget *parent)
    : AbstractBugsListAll(VerticalScroll, " ", 1, parent)
{
}

void BugsSearchAlbumAll::setActivePage_bugs()
{
    activateSearchList(tr("Serach Results - Album"));
}

void BugsSearchAlbumAll::setUIControl()
{
    flowLayout = addTileGrid();
}

void BugsSearchAlbumAll::clearList()
{
    list_item.clear();
    if (flowLayout)
        UiUtil::clearLayout(flowLayout);
}

void BugsSearchAlbumAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_albums, this, &BugsSearchAlbumAll::slot_applyResult_albums);
    p_client->request_search_album(search_word, p_page, PAGE_SIZE, ProcBugsAPI::BugsSearch_Sort::exact);
}

void BugsSearchAlbumAll::slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool p_lastPage)
{
    if (!takeReply(sender(), p_lastPage))
        return;
    const int start = list_item.size();
    list_item.append(p_list);
    fillTiles_albums(p_list, tidal::AbstractItem::Square_186x186, flowLayout, start, section);
}

void BugsSearchAlbumAll::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    if (tile && tile->section() == section)
        proc_clickedItemAlbum(list_item, p_clickMode, tile->getIndex(), tile->section());
}

void BugsSearchAlbumAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == section)
        proc_optMorePopup_album(list_item, p_index, p_clickMode);
}

void BugsSearchAlbumAll::updateFavorite_album(const bugs::ItemPositionData &p_position)
{
    if (applyLike_album(list_item, p_position))
        tidal::AbstractItem::setFavoriteOf(flowLayout, p_position.index, p_position.section, p_position.likes_yn);
}

} // namespace bugs
