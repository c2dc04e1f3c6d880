/*
 * Builds a Qobuz album tile and fills it late: the constructor creates the picture and two empty
 * labels, setData() only stores the record, and paintEvent() puts it on screen. setData()
 * therefore has to come before the first paint.
 */
#include "qobuz/itemalbum_qobuz.h"

#include "qobuz/itemimage_album_qobuz.h"
#include "service/itemstyle.h"

#include <QLabel>

namespace qobuz {

ItemAlbum_qobuz::ItemAlbum_qobuz(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    setItemImage(new ItemImage_Album_qobuz(get_imageWidth(imageSizeMode), this));
    label_title = createLabel(tidal::ItemStyle::TITLE, get_imageWidth(imageSizeMode));
    label_artist = createLabel(tidal::ItemStyle::SUB, -1);
    setUIControl_layout(18, {label_title, label_artist});
    setFixedHeight(get_fixedHeight());
}

void ItemAlbum_qobuz::setData(const qobuz::AlbumItemData &p_data)
{
    data = p_data;
}

int ItemAlbum_qobuz::get_fixedHeight()
{
    // Has to match the layout made in the constructor: the picture, the gap below it, and two
    // label lines with their spacing.
    return SPACE_LABELS + 2 * LABEL_HEIGHT + get_imageHeight(imageSizeMode) + get_spaceImageAndTitle(imageSizeMode);
}

void ItemAlbum_qobuz::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    if (!takeFirstPaint())
        return;
    const int width = get_imageWidth(imageSizeMode);
    itemImage->setImage(data.image_small);
    setElidedText(label_title, data.title, width);
    setElidedText(label_artist, data.list_artist_name.join(","), width);
}

} // namespace qobuz
