/*
 * Shows one of the member's playlists as a tile whose second line is the track count; the buttons
 * are set with the data, the texts and the cover at the first paint.
 */
#include "bugs/itemmyalbum_bugs.h"

#include "bugs/itemimage_myalbum_bugs.h"

namespace bugs {

ItemMyAlbum_bugs::ItemMyAlbum_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    itemImage_bugs = new ItemImage_MyAlbum_bugs(get_imageWidth(imageSizeMode), this);
    setUIControl_twoLines(itemImage_bugs, 18, false);
}

void ItemMyAlbum_bugs::setData(const bugs::MyAlbumItemData &p_data)
{
    data = p_data;
    // An empty playlist offers neither play nor more.
    const bool flagHasTracks = data.track_count > 0;
    itemImage_bugs->setUseBtn_play(flagHasTracks);
    itemImage_bugs->setUseBtn_more(flagHasTracks);
}

int ItemMyAlbum_bugs::get_fixedHeight()
{
    return get_fixedHeight_twoLines();
}

void ItemMyAlbum_bugs::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    // A count of 12 reads "12곡".
    applyTwoLines_atFirstPaint(data.image, data.title, QStringLiteral("%1곡").arg(data.track_count));
}

} // namespace bugs
