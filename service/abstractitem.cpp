/*
 * The common base of the service tiles: an image with text labels below it, found again in a
 * layout by index and section. A subclass hands over its image first, since label widths, layout
 * and tile height are all taken from it. Clicks on the image are translated into the tile's own
 * signal, and favourite changes go the other way, from the tile to the image. Image and texts are
 * filled in only at the first paint.
 */
#include "service/abstractitem.h"

#include "service/itemstyle.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace tidal {

namespace {

struct ImageSize {
    int width;
    int height;
    int space;
};

// Gives width and height of the image and the gap below it, in that order, so the three getters
// read from a single table.
ImageSize imageSizeOf(AbstractItem::ImageSizeMode p_mode)
{
    switch (p_mode) {
    case AbstractItem::Square_200x200:
        return {200, 200, 15};
    case AbstractItem::Square_186x186:
        return {186, 186, 10};
    case AbstractItem::Square_180x180:
        return {180, 180, 10};
    case AbstractItem::Ractangle_384x186:
        return {384, 186, 15};
    case AbstractItem::Ractangle_340x188:
        return {340, 188, 10};
    case AbstractItem::Ractangle_251x139:
        return {251, 139, 15};
    }
    // Reached only by a mode without a case above. The gap is 10 here, not the 15 of
    // Square_200x200.
    return {200, 200, 10};
}

} // namespace

AbstractItem::AbstractItem(int p_index, int p_section, ImageSizeMode p_imageSizeMode, QWidget *parent)
    : QWidget(parent), imageSizeMode(p_imageSizeMode), index(p_index), m_section(p_section)
{
}

int AbstractItem::get_imageWidth(ImageSizeMode p_imageSizeMode)
{
    return imageSizeOf(p_imageSizeMode).width;
}

int AbstractItem::get_imageHeight(ImageSizeMode p_imageSizeMode)
{
    return imageSizeOf(p_imageSizeMode).height;
}

int AbstractItem::get_spaceImageAndTitle(ImageSizeMode p_imageSizeMode)
{
    return imageSizeOf(p_imageSizeMode).space;
}

void AbstractItem::setFavorite(bool flagOn)
{
    // The image is not set by the constructor, so a favourite change may come before there is one;
    // it is then dropped.
    if (itemImage)
        itemImage->setFavorite(flagOn);
}

AbstractItem *AbstractItem::findIn(QLayout *p_layout, int p_index, int p_section)
{
    // A null layout gives no rounds. Spacers and foreign widgets turn into null in the cast and
    // are skipped. Index and section must both match: index 3 of section 1 is not index 3 of
    // section 2.
    for (int i = 0; p_layout && i < p_layout->count(); ++i) {
        auto *tile = qobject_cast<AbstractItem *>(p_layout->itemAt(i)->widget());
        if (tile && tile->getIndex() == p_index && tile->section() == p_section)
            return tile;
    }
    return nullptr;
}

void AbstractItem::setFavoriteOf(QLayout *p_layout, int p_index, int p_section, bool flagOn)
{
    if (AbstractItem *tile = findIn(p_layout, p_index, p_section))
        tile->setFavorite(flagOn);
}

void AbstractItem::slot_itemImage_clickedBtn(AbstractItemImage::BtnClickMode p_clickMode)
{
    // Without a default, a click mode that has no case here emits nothing.
    switch (p_clickMode) {
    case AbstractItemImage::Favorite_toAdd:
        emit signal_clicked(FavBtn_Add);
        break;
    case AbstractItemImage::Favorite_toDelete:
        emit signal_clicked(FavBtn_Delete);
        break;
    case AbstractItemImage::Play_RightNow:
        emit signal_clicked(PlayBtn);
        break;
    case AbstractItemImage::More_showPopupMenu:
        emit signal_clicked(MoreBtn);
        break;
    case AbstractItemImage::AllBox:
        emit signal_clicked(AllBox);
        break;
    }
}

void AbstractItem::setItemImage(AbstractItemImage *p_itemImage)
{
    itemImage = p_itemImage;
    // Needs a valid image and is meant to run once per tile: an earlier image would stay connected
    // and go on reporting its clicks.
    connect(itemImage, &AbstractItemImage::signal_clickedBtn, this, &AbstractItem::slot_itemImage_clickedBtn);
}

bool AbstractItem::takeFirstPaint()
{
    // True for the first call in the tile's life and false ever after, so work behind it runs once
    // however often the tile is painted.
    if (flagInitDraw)
        return false;
    flagInitDraw = true;
    return true;
}

QLabel *AbstractItem::createLabel(const QString &p_style, int p_fixedWidth)
{
    // Built under the tile, where its layout puts it: moved there afterwards,
    // the self-styled label would be styled again.
    auto *label = new QLabel(this);
    label->setStyleSheet(p_style);
    label->setFixedHeight(LABEL_HEIGHT);
    // A negative width, such as the -1 from setUIControl_twoLines(), leaves the label's width to
    // the layout; 0 would be taken as a real width.
    if (p_fixedWidth >= 0)
        label->setFixedWidth(p_fixedWidth);
    return label;
}

void AbstractItem::setUIControl_layout(int p_rightMargin, std::initializer_list<QLabel *> p_labels)
{
    // Installed on the tile itself, so it can be built only once, and itemImage must already be
    // set. Adding the image also makes it a child of the tile.
    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, p_rightMargin, 0);
    vl_total->setSpacing(0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addWidget(itemImage);
    vl_total->addSpacing(get_spaceImageAndTitle(imageSizeMode));
    bool flagFirst = true;
    for (QLabel *label : p_labels) {
        // The gap goes between labels, not before the first, which already has the image's gap
        // above it. Two labels thus get one gap, as get_fixedHeight_twoLines() counts.
        if (!flagFirst)
            vl_total->addSpacing(SPACE_LABELS);
        vl_total->addWidget(label);
        flagFirst = false;
    }
}

void AbstractItem::setElidedText(QLabel *p_label, const QString &p_text, int p_width)
{
    UiUtil::setElidedLabel(p_label, p_text, p_width);
}

void AbstractItem::setUIControl_twoLines(AbstractItemImage *p_itemImage, int p_rightMargin, bool flagFixedSecond)
{
    // Has to come first: the width below, the layout and the fixed height all read itemImage.
    setItemImage(p_itemImage);
    const int width = itemImage->sizeHint().width();
    label_line1 = createLabel(ItemStyle::TITLE, width);
    label_line2 = createLabel(ItemStyle::SUB, flagFixedSecond ? width : -1);
    setUIControl_layout(p_rightMargin, {label_line1, label_line2});
    setFixedHeight(get_fixedHeight_twoLines());
}

int AbstractItem::get_fixedHeight_twoLines() const
{
    // Must add up to what setUIControl_layout() stacks. With Square_200x200 and an image hint 200
    // high, that is 200 + 15, plus two label heights and one gap between them.
    return SPACE_LABELS + 2 * LABEL_HEIGHT + itemImage->sizeHint().height() + get_spaceImageAndTitle(imageSizeMode);
}

bool AbstractItem::applyTwoLines_atFirstPaint(const QString &p_image, const QString &p_title, const QString &p_second)
{
    // Later calls leave at once and ignore their arguments, so a changed title or image does not
    // get through this way. The result tells the caller whether this was the first paint.
    if (!takeFirstPaint())
        return false;
    const int width = itemImage->sizeHint().width();
    itemImage->setImage(p_image);
    setElidedText(label_line1, p_title, width);
    // Cut to the image's width even when the second label itself was left without a fixed width.
    setElidedText(label_line2, p_second, width);
    return true;
}

} // namespace tidal
