/*
 * Builds an album tile in the constructor, but fills its cover and texts only while painting, from
 * the record that setData stored.
 */
#include "tidal/itemalbum.h"

#include "service/itemimage_album.h"
#include "service/itemstyle.h"

#include <QLabel>

namespace tidal {

ItemAlbum::ItemAlbum(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : AbstractItem(index, section, imageSizeMode, parent)
{
    // The image comes first because the title label takes its width from the image's size hint.
    setItemImage(new ItemImage_Album(get_imageWidth(imageSizeMode), this));
    label_title = createLabel(ItemStyle::TITLE, itemImage->sizeHint().width());
    label_artist = createLabel(ItemStyle::SUB, -1);
    setUIControl_layout(18, {label_title, label_artist});
    setFixedHeight(get_fixedHeight());
}

void ItemAlbum::setData(const tidal::AlbumItemData &p_data)
{
    // Only stores the record; paintEvent puts it on screen when takeFirstPaint returns true, so
    // set it before the tile is shown.
    data_album = p_data;
}

int ItemAlbum::get_fixedHeight()
{
    return 2 * LABEL_HEIGHT + SPACE_LABELS + get_imageHeight(imageSizeMode) + get_spaceImageAndTitle(imageSizeMode);
}

void ItemAlbum::paintEvent(QPaintEvent *event)
{
    AbstractItem::paintEvent(event);
    if (!takeFirstPaint())
        return;
    const int width = get_imageWidth(imageSizeMode);
    itemImage->setImage(data_album.image);
    setElidedText(label_title, data_album.title, width);
    setElidedText(label_artist, data_album.list_artist_name.join(","), width);
}

} // namespace tidal
