#pragma once
// Counts how often the application's style polishes each widget, to show
// tiles built away from where they show: a style-sheeted parent that takes
// such a tile styles its whole tree a second time.
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QProxyStyle>
#include <QStringList>
#include <QWidget>

#include <functional>

class PolishCounter : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    using QProxyStyle::polish;
    void polish(QWidget *p_widget) override;

    // Each of p_tiles and their descendants polished more than once, as
    // "<class> "<object name>" polished <n> times".
    QStringList overPolished(const QList<QWidget *> &p_tiles) const;

    QHash<const QWidget *, int> counts;
};

// Puts a counter in as the application's style while it lives, and a plain
// style of the same kind back after.
class CountingStyle
{
public:
    CountingStyle();
    ~CountingStyle();
    PolishCounter *counter() const { return p_counter; }

private:
    const QString name;
    PolishCounter *p_counter = nullptr;
};

namespace PolishCheck {

// A page of tiles: how it is built, filled once shown, and which of its
// widgets are its tiles.
struct Grid {
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> fill;
    std::function<QList<QWidget *>(QWidget *)> tiles;
    // Tiles the filled page shows at least.
    int count = 1;
};

// The widgets of class Tile under a page.
template <class Tile>
std::function<QList<QWidget *>(QWidget *)> tilesOf()
{
    return [](QWidget *p_page) {
        QList<QWidget *> tiles;
        for (Tile *tile : p_page->findChildren<Tile *>())
            tiles << tile;
        return tiles;
    };
}

// A service sub-page opened as the section router opens it, with p_data,
// and its tiles of class Tile.
template <class Page, class Tile>
Grid subPage(const QJsonObject &p_data, int p_count)
{
    return {[] { return new Page(); },
            [p_data](QWidget *p_page) {
                auto *page = static_cast<Page *>(p_page);
                page->setJsonObject_forData(p_data);
                page->setActivePage();
            },
            tilesOf<Tile>(), p_count};
}

// Under a counting style: builds the page, shows it, fills it with the
// counts cleared and waits for its tiles. Answers the widgets of those
// tiles polished more than once, or why the tiles never came; empty when
// each was polished at most once.
QStringList overPolished(const Grid &p_grid);

// The body of a test whose data holds a Grid in its column "grid": fails
// with overPolished's answer unless that is empty.
void verifyPolishedOnce();

} // namespace PolishCheck

Q_DECLARE_METATYPE(PolishCheck::Grid)
