/*
 * Builds a playlist tile whose title is kept narrower than its image, and fills it from the stored
 * record during painting.
 */
#include "tidal/itemplaylist.h"

#include "service/itemimage_playlist.h"
#include "service/itemstyle.h"

#include <QLabel>

namespace tidal {

namespace {

// The title leaves room beside it, for the page's own marks.
constexpr int TITLE_NARROWER = 50;

} // namespace

ItemPlaylist::ItemPlaylist(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : AbstractItem(index, section, imageSizeMode, parent)
{
    setItemImage(new ItemImage_Playlist(get_imageWidth(imageSizeMode), this));
    const int width = itemImage->sizeHint().width();
    // The same narrowing is applied again when the text is elided in paintEvent; both have to
    // change together, or the text won't fit its label. An image 200 wide leaves 150 for the
    // title.
    label_title = createLabel(ItemStyle::TITLE, width - TITLE_NARROWER);
    label_creator = createLabel(ItemStyle::SUB, width);
    setUIControl_layout(18, {label_title, label_creator});
    setFixedHeight(get_fixedHeight());
}

void ItemPlaylist::setData(const tidal::PlaylistItemData &p_data)
{
    data_playlist = p_data;
}

int ItemPlaylist::get_fixedHeight()
{
    // Height comes from the image widget's own size hint, not get_imageHeight, so setItemImage has
    // to run before this is called.
    return itemImage->sizeHint().height() + get_spaceImageAndTitle(imageSizeMode) + 2 * LABEL_HEIGHT + SPACE_LABELS;
}

void ItemPlaylist::paintEvent(QPaintEvent *event)
{
    AbstractItem::paintEvent(event);
    if (!takeFirstPaint())
        return;
    const int width = get_imageWidth(imageSizeMode);
    itemImage->setImage(data_playlist.image);
    setElidedText(label_title, data_playlist.title, width - TITLE_NARROWER);
    setElidedText(label_creator, data_playlist.creatorName, width);
}

} // namespace tidal
