/*
 * Builds a Qobuz video tile whose cover, texts and running time wait in the stored record until
 * the first paint, so setData() has to come before it.
 */
#include "qobuz/itemvideo_qobuz.h"

#include "qobuz/itemimage_video_qobuz.h"
#include "service/itemstyle.h"

#include <QLabel>

namespace qobuz {

ItemVideo_qobuz::ItemVideo_qobuz(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    const int width = get_imageWidth(imageSizeMode);
    // Kept under its own type as well as handed to setItemImage(), because paintEvent() needs it
    // for setDuration().
    itemImage_video = new ItemImage_Video_qobuz(width, get_imageHeight(imageSizeMode), this);
    setItemImage(itemImage_video);
    label_title = createLabel(tidal::ItemStyle::TITLE, width);
    label_artist = createLabel(tidal::ItemStyle::SUB, width);
    setUIControl_layout(20, {label_title, label_artist});
    setFixedHeight(get_fixedHeight());
}

void ItemVideo_qobuz::setData(const qobuz::VideoItemData &p_data)
{
    data = p_data;
}

int ItemVideo_qobuz::get_fixedHeight()
{
    // Counts the same parts the constructor lays out: cover, gap, and two label lines with their
    // spacing. A further label would need its height added here.
    return SPACE_LABELS + 2 * LABEL_HEIGHT + get_imageHeight(imageSizeMode) + get_spaceImageAndTitle(imageSizeMode);
}

void ItemVideo_qobuz::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    if (!takeFirstPaint())
        return;
    const int width = get_imageWidth(imageSizeMode);
    itemImage->setImage(data.image);
    setElidedText(label_title, data.title, width);
    setElidedText(label_artist, data.list_artist_name.join(", "), width);
    itemImage_video->setDuration(data.duration);
}

} // namespace qobuz
