/*
 * Builds a video tile from a picture with given width and height, two text lines and a duration,
 * all filled from the stored record during painting.
 */
#include "tidal/itemvideo.h"

#include "service/itemimage_video.h"
#include "service/itemstyle.h"

#include <QLabel>

namespace tidal {

ItemVideo::ItemVideo(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : AbstractItem(index, section, imageSizeMode, parent)
{
    // Kept in a pointer of its own type as well, because paintEvent calls setDuration through it,
    // while the picture is set through itemImage.
    itemImage_video = new ItemImage_Video(get_imageWidth(imageSizeMode), get_imageHeight(imageSizeMode), this);
    setItemImage(itemImage_video);
    const int width = itemImage->sizeHint().width();
    label_title = createLabel(ItemStyle::TITLE, width);
    label_artist = createLabel(ItemStyle::SUB, width);
    setUIControl_layout(20, {label_title, label_artist});
    setFixedHeight(get_fixedHeight());
}

void ItemVideo::setData(const tidal::VideoItemData &p_data)
{
    data_video = p_data;
}

int ItemVideo::get_fixedHeight()
{
    // Two text lines, the gap between them, the picture and the space below it make up the height.
    return 2 * LABEL_HEIGHT + SPACE_LABELS + get_imageHeight(imageSizeMode) + get_spaceImageAndTitle(imageSizeMode);
}

void ItemVideo::paintEvent(QPaintEvent *event)
{
    AbstractItem::paintEvent(event);
    if (!takeFirstPaint())
        return;
    const int width = get_imageWidth(imageSizeMode);
    itemImage->setImage(data_video.image);
    setElidedText(label_title, data_video.title, width);
    // Names are joined with a comma and a space here, so "A" and "B" show as "A, B".
    setElidedText(label_artist, data_video.list_artist_name.join(", "), width);
    itemImage_video->setDuration(data_video.duration);
}

} // namespace tidal
