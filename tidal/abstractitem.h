#pragma once
// Base of every grid tile of the streaming-service pages (TIDAL, Qobuz,
// Bugs): an image part with hover buttons over one or two text lines. A
// tile remembers where it stands, its position in a list (index) and which
// list of the page it belongs to (section), so that a page can find the
// record behind a click or hide the tile of a removed item. Tiles fill
// themselves at their first paint, so long lists fetch only covers that
// are seen.
#include "tidal/abstractitemimage.h"

#include <QWidget>

class QLabel;

namespace tidal {

class AbstractItem : public QWidget {
    Q_OBJECT
    // Read by the shared page base, which hides a tile by index and section.
    Q_PROPERTY(int index READ getIndex)
    Q_PROPERTY(int section READ section)
public:
    enum ClickMode {
        AllBox = 1,
        PlayBtn = 2,
        MoreBtn = 3,
        FavBtn_Add = 4,
        FavBtn_Delete = 5,
    };
    Q_ENUM(ClickMode)

    enum ImageSizeMode {
        Square_200x200 = 0,
        Square_186x186 = 1,
        Square_180x180 = 2,
        Ractangle_384x186 = 3,
        Ractangle_340x188 = 4,
        Ractangle_251x139 = 5,
    };
    Q_ENUM(ImageSizeMode)

    AbstractItem(int p_index, int p_section, ImageSizeMode p_imageSizeMode, QWidget *parent = nullptr);

    int getIndex() const { return index; }
    int section() const { return m_section; }

    static int get_imageWidth(ImageSizeMode p_imageSizeMode);
    static int get_imageHeight(ImageSizeMode p_imageSizeMode);
    static int get_spaceImageAndTitle(ImageSizeMode p_imageSizeMode);

    // Every tile has the fixed height of its kind and image size.
    virtual int get_fixedHeight() = 0;

signals:
    void signal_clicked(tidal::AbstractItem::ClickMode p_clickMode);

public slots:
    void slot_itemImage_clickedBtn(tidal::AbstractItemImage::BtnClickMode p_clickMode);

protected:
    // Takes the image part and connects its buttons to the tile's signal.
    void setItemImage(AbstractItemImage *p_itemImage);
    // True once, at the first paint: the moment to load the cover and texts.
    bool takeFirstPaint();
    // A text line of the tile: 18 high, with its style, and the fixed
    // width when not negative.
    QLabel *createLabel(const QString &p_style, int p_fixedWidth);
    // The image part, the gap of the size mode and the labels with their
    // spacing, stacked at the top; margins 0 but the right one.
    void setUIControl_layout(int p_rightMargin, std::initializer_list<QLabel *> p_labels);
    // p_text cut at the right to fit p_width in the label's font.
    static void setElidedText(QLabel *p_label, const QString &p_text, int p_width);

    bool flagInitDraw = false;
    AbstractItemImage *itemImage = nullptr;
    ImageSizeMode imageSizeMode;
    const int LABEL_HEIGHT = 18;
    const int SPACE_LABELS = 5;

private:
    int index;
    int m_section;
};

} // namespace tidal
