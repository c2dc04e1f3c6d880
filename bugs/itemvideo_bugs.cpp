/*
 * Shows a music video as a wide tile and adds its running time to the cover at the first paint.
 */
#include "bugs/itemvideo_bugs.h"

#include "bugs/itemimage_video_bugs.h"

namespace bugs {

ItemVideo_bugs::ItemVideo_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    // Unlike the album, track and playlist covers, this one takes its height separately, because
    // it is not square.
    itemImage_bugs = new ItemImage_Video_bugs(get_imageWidth(imageSizeMode), get_imageHeight(imageSizeMode), this);
    setUIControl_twoLines(itemImage_bugs, 20, true);
}

void ItemVideo_bugs::setData(const bugs::VideoItemData &p_data)
{
    data = p_data;
}

int ItemVideo_bugs::get_fixedHeight()
{
    return get_fixedHeight_twoLines();
}

void ItemVideo_bugs::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    if (applyTwoLines_atFirstPaint(data.image, data.mv_title, data.list_artist_nm.join(", ")))
        itemImage_bugs->setDuration(data.len);
}

} // namespace bugs
