/*
 * Builds an artist tile with a single centred name line, and leaves picture and name to be filled
 * from the stored record during painting.
 */
#include "tidal/itemartist.h"

#include "service/itemimage_artist.h"
#include "service/itemstyle.h"

#include <QLabel>

namespace tidal {

ItemArtist::ItemArtist(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : AbstractItem(index, section, imageSizeMode, parent)
{
    setItemImage(new ItemImage_Artist(get_imageWidth(imageSizeMode), this));
    label_artist = createLabel(ItemStyle::ARTIST_NAME, itemImage->sizeHint().width());
    label_artist->setAlignment(Qt::AlignCenter);
    setUIControl_layout(20, {label_artist});
    // A virtual call inside a constructor runs this class's version, so a subclass override of
    // get_fixedHeight wouldn't be used here.
    setFixedHeight(get_fixedHeight());
}

void ItemArtist::setData(const tidal::ArtistItemData &p_data)
{
    data_artist = p_data;
}

int ItemArtist::get_fixedHeight()
{
    return get_imageHeight(imageSizeMode) + get_spaceImageAndTitle(imageSizeMode) + LABEL_HEIGHT;
}

void ItemArtist::paintEvent(QPaintEvent *event)
{
    AbstractItem::paintEvent(event);
    // Later paints stop here, so the image and text aren't set again at each repaint.
    if (!takeFirstPaint())
        return;
    itemImage->setImage(data_artist.image);
    setElidedText(label_artist, data_artist.name, get_imageWidth(imageSizeMode));
}

} // namespace tidal
