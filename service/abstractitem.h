#pragma once
// Base of every grid tile of the streaming-service pages (TIDAL, Qobuz,
// Bugs): an image part with hover buttons over one or two text lines. A
// tile remembers where it stands, its position in a list (index) and which
// list of the page it belongs to (section), so that a page can find the
// record behind a click or hide the tile of a removed item. Tiles fill
// themselves at their first paint, so long lists fetch only covers that
// are seen.
#include "service/abstractitemimage.h"

#include <QWidget>

class QLabel;
class QLayout;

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

    // The favourite heart of the image part, for a page that puts a refused
    // like back.
    void setFavorite(bool flagOn);
    // The tile of p_layout with that index and section, or null.
    static AbstractItem *findIn(QLayout *p_layout, int p_index, int p_section);
    // That tile's heart, when the tile is there.
    static void setFavoriteOf(QLayout *p_layout, int p_index, int p_section, bool flagOn);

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

    // Tiles of two text lines: the image part, a title line as wide as the
    // image and a second line (as wide too with flagFixedSecond), with the
    // right margin; the tile takes its fixed height.
    void setUIControl_twoLines(AbstractItemImage *p_itemImage, int p_rightMargin, bool flagFixedSecond);
    // The image part as tall as its size hint (a playlist background
    // included), the gap and the two lines.
    int get_fixedHeight_twoLines() const;
    // At the first paint only: the cover and both lines, cut to the image
    // part's width. False when the record was applied before.
    bool applyTwoLines_atFirstPaint(const QString &p_image, const QString &p_title, const QString &p_second);
    QLabel *label_line1 = nullptr;
    QLabel *label_line2 = nullptr;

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
