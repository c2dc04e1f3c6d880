/*
 * Shows PD albums as a grid of tiles and hands their clicks, menu choices and likes to the shared
 * album handling. A reply passes through appendPage(), whose result places the new tiles; later
 * events find their record in list_item by index.
 */
#include "bugs/abstractbugspdalbumlistall.h"

namespace bugs {

AbstractBugsPDAlbumListAll::AbstractBugsPDAlbumListAll(const QString &p_title, QWidget *parent)
    : AbstractBugsTileListAll(VerticalScroll, p_title, 1, parent)
{
}

void AbstractBugsPDAlbumListAll::slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> p_list, bool p_lastPage)
{
    // A negative start means that this reply adds no tiles.
    const int start = appendPage(sender(), p_list, p_lastPage);
    if (start >= 0)
        fillTiles_pdAlbums(p_list, tidal::AbstractItem::Square_186x186, flowLayout, start, section);
}

void AbstractBugsPDAlbumListAll::slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode)
{
    const int index = clickedTileIndex(sender());
    if (index >= 0)
        proc_clickedItemPD_Album(list_item, p_clickMode, index, section);
}

void AbstractBugsPDAlbumListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                               int p_section)
{
    if (p_section == section)
        proc_optMorePopup_pdAlbum(list_item, p_index, p_clickMode);
}

void AbstractBugsPDAlbumListAll::updateFavorite_pd_album(const bugs::ItemPositionData &p_position)
{
    // The tile changes only if the record took the like.
    if (applyLike_pdAlbum(list_item, p_position))
        showTileFavorite(p_position);
}

} // namespace bugs
