#include "bugs/bugssearchpd_albumall.h"

#include "bugs/procbugsapi.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

namespace bugs {

BugsSearchPD_AlbumAll::BugsSearchPD_AlbumAll(QWidget *parent)
    : AbstractBugsListAll(VerticalScroll, " ", 1, parent)
{
}

void BugsSearchPD_AlbumAll::setActivePage_bugs()
{
    activateSearchList(tr("Search Results - Music PD Album"));
}

void BugsSearchPD_AlbumAll::setUIControl()
{
    flowLayout = addTileGrid();
}

void BugsSearchPD_AlbumAll::clearList()
{
    list_item.clear();
    if (flowLayout)
        UiUtil::clearLayout(flowLayout);
}

void BugsSearchPD_AlbumAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_pd_albums, this, &BugsSearchPD_AlbumAll::slot_applyResult_pd_albums);
    p_client->request_search_pdAlbum(search_word, p_page, PAGE_SIZE, ProcBugsAPI::BugsSearch_Sort::exact);
}

void BugsSearchPD_AlbumAll::slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> p_list, bool p_lastPage)
{
    if (!takeReply(sender(), p_lastPage))
        return;
    const int start = list_item.size();
    list_item.append(p_list);
    fillTiles_pdAlbums(p_list, tidal::AbstractItem::Square_186x186, flowLayout, start, section);
}

void BugsSearchPD_AlbumAll::slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    if (tile && tile->section() == section)
        proc_clickedItemPD_Album(list_item, p_clickMode, tile->getIndex(), tile->section());
}

void BugsSearchPD_AlbumAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == section)
        proc_optMorePopup_pdAlbum(list_item, p_index, p_clickMode);
}

void BugsSearchPD_AlbumAll::updateFavorite_pd_album(const bugs::ItemPositionData &p_position)
{
    if (applyLike_pdAlbum(list_item, p_position))
        tidal::AbstractItem::setFavoriteOf(flowLayout, p_position.index, p_position.section, p_position.likes_yn);
}

} // namespace bugs
