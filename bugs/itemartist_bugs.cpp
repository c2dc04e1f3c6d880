/*
 * Builds an artist tile from a round picture and one centred name label, and fills both once, when
 * the tile is first painted.
 */
#include "bugs/itemartist_bugs.h"

#include "bugs/itemimage_artist_bugs.h"
#include "service/itemstyle.h"

#include <QLabel>
#include <QLayout>

namespace bugs {

ItemArtist_bugs::ItemArtist_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    itemImage_bugs = new ItemImage_Artist_bugs(get_imageWidth(imageSizeMode), this);
    // Comes before the label, whose width is taken from itemImage.
    setItemImage(itemImage_bugs);
    label_artist = createLabel(tidal::ItemStyle::ARTIST_NAME, itemImage->sizeHint().width());
    label_artist->setAlignment(Qt::AlignCenter);
    setUIControl_layout(20, {label_artist});
    layout()->setAlignment(label_artist, Qt::AlignHCenter);
    setFixedHeight(get_fixedHeight());
}

void ItemArtist_bugs::setData(const bugs::ArtistItemData &p_data)
{
    data = p_data;
}

int ItemArtist_bugs::get_fixedHeight()
{
    return get_imageHeight(imageSizeMode) + get_spaceImageAndTitle(imageSizeMode) + LABEL_HEIGHT;
}

void ItemArtist_bugs::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    // Later repaints stop here, so the picture is not set again and a favourite changed meanwhile
    // is not put back to the stored value.
    if (!takeFirstPaint())
        return;
    itemImage->setImage(data.image);
    itemImage->setFavorite(data.likes_yn);
    setElidedText(label_artist, data.artist_nm, itemImage->sizeHint().width());
}

} // namespace bugs
