/*
 * Builds a Qobuz artist tile whose picture and name are filled in at the first paint from the
 * record that setData() stored, so the record has to be set before then.
 */
#include "qobuz/itemartist_qobuz.h"

#include "qobuz/itemimage_artist_qobuz.h"
#include "service/itemstyle.h"

#include <QLabel>

namespace qobuz {

ItemArtist_qobuz::ItemArtist_qobuz(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    setItemImage(new ItemImage_Artist_qobuz(get_imageWidth(imageSizeMode), this));
    label_artist = createLabel(tidal::ItemStyle::ARTIST_NAME, get_imageWidth(imageSizeMode));
    label_artist->setAlignment(Qt::AlignCenter);
    setUIControl_layout(20, {label_artist});
    setFixedHeight(get_fixedHeight());
}

void ItemArtist_qobuz::setData(const qobuz::ArtistItemData &p_data)
{
    data = p_data;
}

int ItemArtist_qobuz::get_fixedHeight()
{
    // No SPACE_LABELS here, as there is only one label.
    return get_imageHeight(imageSizeMode) + get_spaceImageAndTitle(imageSizeMode) + LABEL_HEIGHT;
}

void ItemArtist_qobuz::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    if (!takeFirstPaint())
        return;
    // For an artist without a picture, ConvertData puts the default marker in image_medium only,
    // so another size would miss it.
    itemImage->setImage(data.image_medium);
    setElidedText(label_artist, data.name, get_imageWidth(imageSizeMode));
}

} // namespace qobuz
