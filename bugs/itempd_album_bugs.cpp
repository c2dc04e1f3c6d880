/*
 * Shows a curated album as a tile with the curator's nickname on the second line, filled from the
 * kept record at the first paint.
 */
#include "bugs/itempd_album_bugs.h"

#include "bugs/itemimage_pdalbum_bugs.h"

namespace bugs {

ItemPD_Album_bugs::ItemPD_Album_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    itemImage_bugs = new ItemImage_PDAlbum_bugs(get_imageWidth(imageSizeMode), this);
    setUIControl_twoLines(itemImage_bugs, 18, false);
}

void ItemPD_Album_bugs::setData(const bugs::PD_AlbumItemData &p_data)
{
    data = p_data;
}

int ItemPD_Album_bugs::get_fixedHeight()
{
    return get_fixedHeight_twoLines();
}

void ItemPD_Album_bugs::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    // The favourite state goes with the first fill only, so later repaints do not undo a change.
    if (applyTwoLines_atFirstPaint(data.image, data.title, data.pd_nickname))
        itemImage_bugs->setFavorite(data.likes_yn);
}

} // namespace bugs
