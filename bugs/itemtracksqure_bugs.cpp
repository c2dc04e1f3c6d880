/*
 * Shows a track as a square tile, using its album's picture as the cover, with the title and the
 * artists as the two lines.
 */
#include "bugs/itemtracksqure_bugs.h"

#include "bugs/itemimage_tracksquare.h"

namespace bugs {

ItemTrackSqure_bugs::ItemTrackSqure_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    itemImage_bugs = new ItemImage_TrackSquare(get_imageWidth(imageSizeMode), this);
    setUIControl_twoLines(itemImage_bugs, 18, false);
}

void ItemTrackSqure_bugs::setData(const bugs::TrackItemData &p_data)
{
    data = p_data;
}

int ItemTrackSqure_bugs::get_fixedHeight()
{
    return get_fixedHeight_twoLines();
}

void ItemTrackSqure_bugs::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    // Several artists share the second line: "A" and "B" become "A,B". The favourite state follows
    // only when the helper returns true.
    if (applyTwoLines_atFirstPaint(data.album_image, data.track_title, data.list_artist_nm.join(",")))
        itemImage_bugs->setFavorite(data.likes_yn);
}

} // namespace bugs
