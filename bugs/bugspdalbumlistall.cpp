#include "bugs/bugspdalbumlistall.h"

#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

#include <QLabel>

namespace bugs {

BugsPDAlbumListAll::BugsPDAlbumListAll(QWidget *parent)
    : AbstractBugsListAll(VerticalScroll, "noname title", 1, parent)
{
}

void BugsPDAlbumListAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const PageInfo_PDAlbumAllView info = ConvertData::convertData_pageInfo_pdAlbumAllView(p_jsonObj);
    sortOpt = info.sortOpt;
    tag_ids = info.tag_ids;
    mainTitle = info.mainTitle;
    flagNeedReload = true;
    label_mainTitle->setText(mainTitle);
}

void BugsPDAlbumListAll::setActivePage_bugs()
{
    if (passLoginGate() && flagNeedReload)
        reloadList(mainTitle);
}

void BugsPDAlbumListAll::setUIControl()
{
    flowLayout = addTileGrid();
}

void BugsPDAlbumListAll::clearList()
{
    list_item.clear();
    if (flowLayout)
        UiUtil::clearLayout(flowLayout);
}

void BugsPDAlbumListAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    using Sort = ProcBugsAPI::BugsPDAlbum_Sort;
    connect(p_client, &ProcBugsAPI::completeReq_list_pd_albums, this, &BugsPDAlbumListAll::slot_applyResult_pd_albums);
    const Sort sort = sortOpt == QLatin1String("Popular") ? Sort::Popular : Sort::Recent;
    p_client->request_getList_pdAlbums(PAGE_SIZE, p_page, sort, tag_ids);
}

void BugsPDAlbumListAll::slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> p_list, bool p_lastPage)
{
    if (!takeReply(sender(), p_lastPage))
        return;
    const int start = list_item.size();
    list_item.append(p_list);
    fillTiles_pdAlbums(p_list, tidal::AbstractItem::Square_186x186, flowLayout, start, section);
}

void BugsPDAlbumListAll::slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    if (tile && tile->section() == section)
        proc_clickedItemPD_Album(list_item, p_clickMode, tile->getIndex(), tile->section());
}

void BugsPDAlbumListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == section)
        proc_optMorePopup_pdAlbum(list_item, p_index, p_clickMode);
}

void BugsPDAlbumListAll::updateFavorite_pd_album(const bugs::ItemPositionData &p_position)
{
    if (applyLike_pdAlbum(list_item, p_position))
        tidal::AbstractItem::setFavoriteOf(flowLayout, p_position.index, p_position.section, p_position.likes_yn);
}

} // namespace bugs
