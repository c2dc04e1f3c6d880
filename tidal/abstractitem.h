#pragma once
// Base of every grid tile of the streaming-service pages (TIDAL, Qobuz,
// Bugs). A tile remembers where it stands: its position in a list (index)
// and which list of the page it belongs to (section), so that a page can
// find the record behind a click or hide the tile of a removed item.
#include <QWidget>

namespace tidal {

class AbstractItem : public QWidget {
    Q_OBJECT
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

    // Every tile has the fixed height of its kind and image size.
    virtual int get_fixedHeight() = 0;

signals:
    void signal_clicked(tidal::AbstractItem::ClickMode p_clickMode);

protected:
    ImageSizeMode imageSizeMode;

private:
    int index;
    int m_section;
};

} // namespace tidal
