/*
 * Builds a Qobuz playlist tile in two steps: the constructor lays out the picture and empty
 * labels, and the first paint fills them from the record kept by setData(), which has to be called
 * before it.
 */
#include "qobuz/itemplaylist_qobuz.h"

#include "qobuz/itemimage_playlist_qobuz.h"
#include "service/itemstyle.h"

#include <QLabel>

namespace qobuz {

namespace {

// The title leaves room beside it for the page's own marks.
constexpr int kQobuzPlaylistTitleNarrower = 50;

} // namespace

ItemPlaylist_qobuz::ItemPlaylist_qobuz(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent)
    : tidal::AbstractItem(index, section, imageSizeMode, parent)
{
    const int width = get_imageWidth(imageSizeMode);
    setItemImage(new ItemImage_Playlist_qobuz(width, get_imageHeight(imageSizeMode), this));
    label_title = createLabel(tidal::ItemStyle::TITLE, width - kQobuzPlaylistTitleNarrower);
    label_owner = createLabel(tidal::ItemStyle::SUB, width);
    setUIControl_layout(18, {label_title, label_owner});
    setFixedHeight(get_fixedHeight());
}

void ItemPlaylist_qobuz::setData(const qobuz::PlaylistItemData &p_data)
{
    data = p_data;
}

int ItemPlaylist_qobuz::get_fixedHeight()
{
    // Reads the height of the picture widget itself, so setItemImage() has to run before this is
    // called, as it does in the constructor.
    return SPACE_LABELS + 2 * LABEL_HEIGHT + itemImage->height() + get_spaceImageAndTitle(imageSizeMode);
}

void ItemPlaylist_qobuz::paintEvent(QPaintEvent *event)
{
    tidal::AbstractItem::paintEvent(event);
    if (!takeFirstPaint())
        return;
    const int width = get_imageWidth(imageSizeMode);
    itemImage->setImage(data.image);
    // The width has to be the one given to createLabel(), or the text would be shortened for a
    // different space than the label has.
    setElidedText(label_title, data.title, width - kQobuzPlaylistTitleNarrower);
    setElidedText(label_owner, data.ownerName, width);
}

} // namespace qobuz
