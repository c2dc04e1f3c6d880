/*
 * Shows one album as a tile by handing its cover and two text lines to the shared item base, which
 * fills them at the first paint.
 */
#include "bugs/itemalbum_bugs.h"

#include "bugs/itemimage_album_bugs.h"

namespace bugs {

ItemAlbum_bugs::ItemAlbum_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    itemImage_bugs = new ItemImage_Album_bugs(get_imageWidth(imageSizeMode), this);
    setUIControl_twoLines(itemImage_bugs, 18, false);
}

void ItemAlbum_bugs::setData(const bugs::AlbumItemData &p_data)
{
    // Must be set before the first paint, since paintEvent hands the values over there.
    data = p_data;
}

int ItemAlbum_bugs::get_fixedHeight()
{
    return get_fixedHeight_twoLines();
}

void ItemAlbum_bugs::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    if (applyTwoLines_atFirstPaint(data.album_image, data.title, data.list_artist_nm.join(",")))
        itemImage_bugs->setFavorite(data.likes_yn);
}

} // namespace bugs
