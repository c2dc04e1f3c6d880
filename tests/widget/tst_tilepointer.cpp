// The pointer over the tiles with hover icons (library, radio, service):
// the pointing hand only where a click works, on an icon's click square
// and on a picture that opens or checks its item, however the pointer came
// there.
#include "hovericonclicks.h"
#include "testregistry.h"
#include "tidal/itemalbum.h"
#include "tidal/itemplaylist.h"
#include "widget/framemusicalbum.h"
#include "widget/framemyplaylist.h"
#include "widget/hovericonbutton.h"
#include "widget/imagelabelradio.h"
#include "widget/imageradiocheckable.h"

#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

// Gives the test one view of tiles whose classes differ. The pointers only refer to widgets that
// belong to the window passed to makePointerTile().
struct PointerTile {
    QWidget *tile = nullptr;
    // What takes the picture's clicks, shown under the mouse.
    QWidget *picture = nullptr;
    // The playlist strip above the picture, in the tile; empty where none.
    QRect strip;
};

// Builds the tile from the words in p_kind, which double as the row names of the test: the first
// word picks the family, and anything that is neither "music" nor "radio" is taken as a service
// tile.
PointerTile makePointerTile(const QString &p_kind, QWidget *p_window)
{
    PointerTile made;
    if (p_kind.startsWith("music")) {
        // The cast gives both branches of the conditional a common type; two different tile
        // classes would not convert to each other.
        FrameWidget *tile = p_kind == QLatin1String("music album") ? static_cast<FrameWidget *>(new FrameMusicAlbum(p_window))
                                                                   : new FrameMyPlayList(false, p_window);
        tile->setHover();
        made.tile = tile;
        made.picture = tile->findChild<QPushButton *>("hoverWidget");
    } else if (p_kind.startsWith("radio")) {
        // "radio heart and play" gives 0, "radio delete" and "radio delete checkable" give 2, and
        // "radio play" falls through to 1. The heart is tested first.
        const int mode = p_kind.contains("heart") ? 0 : p_kind.contains("delete") ? 2 : 1;
        ImageLabelRadio *tile = p_kind.contains("checkable") ? new ImageRadioCheckable(p_window, mode)
                                                             : new ImageLabelRadio(p_window, mode);
        tile->setDefaultThumbnail(1);
        tile->setHover();
        made.tile = tile;
        made.picture = tile->findChild<QWidget *>("hoverWidget");
    } else {
        using tidal::AbstractItem;
        made.tile = p_kind == QLatin1String("service album")
            ? static_cast<QWidget *>(new tidal::ItemAlbum(0, 0, AbstractItem::Square_200x200, p_window))
            : new tidal::ItemPlaylist(0, 0, AbstractItem::Square_200x200, p_window);
        made.picture = made.tile->findChild<QPushButton *>("btn_allBox");
    }
    // The offset leaves a strip of bare window around the tile's top left, so the tile's
    // coordinates differ from the window's and have to be mapped.
    made.tile->move(20, 20);
    return made;
}

QString iconName(const HoverIconButton *p_button)
{
    // The first name found in the path wins. A path with none of them is returned whole, so the
    // comparison of icon names fails and shows which picture it was.
    for (const char *name : {"fav", "play", "more", "del"})
        if (p_button->iconPath().contains(QLatin1String(name)))
            return QString::fromLatin1(name);
    return p_button->iconPath();
}

// The shown icons of a tile, left to right, in p_window's coordinates.
QList<HoverIconClicks::Icon> shownIcons(QWidget *p_tile, QWidget *p_window)
{
    QList<HoverIconClicks::Icon> icons;
    // Icons on a hidden overlay are not visible either, so this gives an empty list unless the
    // pointer is already over the tile.
    for (HoverIconButton *button : p_tile->findChildren<HoverIconButton *>())
        if (button->isVisible())
            icons << HoverIconClicks::paintedIcon(iconName(button), button, p_window);
    // findChildren() follows the order of the object tree, not of the screen; sorting by the left
    // edge lets the names be compared with the expected row.
    std::sort(icons.begin(), icons.end(), [](const HoverIconClicks::Icon &p_a, const HoverIconClicks::Icon &p_b) {
        return p_a.second.left() < p_b.second.left();
    });
    return icons;
}

} // namespace

class TestTilePointer : public QObject {
    Q_OBJECT
private slots:
    void handOnlyWhereAClickWorks_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QStringList>("icons");
        // A click on the picture beside the icons opens or checks the item.
        QTest::addColumn<bool>("flagPictureClicks");
        QTest::addColumn<QString>("where");
        const struct {
            const char *tile;
            QStringList icons;
            bool flagPictureClicks;
        } tiles[] = {
            {"music album", {"play", "more"}, true},
            {"music playlist", {"play", "more"}, true},
            {"radio heart and play", {"fav", "play"}, false},
            {"radio play", {"play"}, false},
            {"radio delete", {"del"}, false},
            {"radio delete checkable", {"del"}, true},
            {"service album", {"play", "more"}, true},
            {"service playlist", {"play", "more"}, true},
        };
        for (const auto &tile : tiles) {
            // The points to try depend on the icons of the tile, so each tile gets its own set of
            // rows, named for example "music playlist, strip".
            QStringList points = HoverIconClicks::pointNames(tile.icons);
            if (QString(tile.tile).endsWith("playlist"))
                points << "strip";
            for (const QString &where : points)
                QTest::addRow("%s, %s", tile.tile, qPrintable(where))
                    << tile.tile << tile.icons << tile.flagPictureClicks << where;
        }
    }
    void handOnlyWhereAClickWorks()
    {
        QFETCH(QString, tile);
        QFETCH(QStringList, icons);
        QFETCH(bool, flagPictureClicks);
        QFETCH(QString, where);
        QWidget window;
        window.resize(300, 350);
        const PointerTile made = makePointerTile(tile, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow *handle = window.windowHandle();
        const QPoint outside(window.width() - 2, window.height() - 2);
        // The pointer is parked outside first, so that the next move really enters the tile and
        // brings up its overlay.
        QTest::mouseMove(handle, outside);
        // The tile stands at (20, 20), so its point (10, 30) is (30, 50) in the window.
        QTest::mouseMove(handle, made.tile->mapTo(&window, QPoint(10, 30)));
        QTRY_VERIFY(made.picture->isVisible());

        // This has to wait for the overlay, since the icons are read from what is visible now.
        const QList<HoverIconClicks::Icon> painted = shownIcons(made.tile, &window);
        QStringList shown;
        for (const auto &icon : painted)
            shown << icon.first;
        QCOMPARE(shown, icons);
        const QRect pictureAt(made.picture->mapTo(&window, QPoint()), made.picture->size());
        QPoint at = HoverIconClicks::points(pictureAt, painted).value(where);
        // A hand is expected on an icon's click square for any tile, and elsewhere on the picture
        // only where the picture itself takes clicks.
        bool flagHand = !HoverIconClicks::iconAt(where, pictureAt, painted).isEmpty() || flagPictureClicks;
        if (where == QLatin1String("strip")) {
            // The strip must be more than 10 px high, so that the point 8 px above the picture is
            // still on the tile: with the tile at y 20, the picture starts at 31 or lower and the
            // point lies at 23 or lower.
            QVERIFY(pictureAt.top() > made.tile->mapTo(&window, QPoint()).y() + 10);
            at = QPoint(pictureAt.center().x(), pictureAt.top() - 8);
            flagHand = false;
        } else {
            QVERIFY(pictureAt.contains(at));
        }
        const Qt::CursorShape expected = flagHand ? Qt::PointingHandCursor : Qt::ArrowCursor;

        // Moved there over the tile, and come straight from outside it,
        // when the overlay shows only after the pointer is in.
        QTest::mouseMove(handle, at);
        QCOMPARE(handle->cursor().shape(), expected);
        QTest::mouseMove(handle, outside);
        // The overlay must be gone before the pointer returns; otherwise the second move would
        // only repeat the first case, with the overlay already up.
        QTRY_VERIFY(!made.picture->isVisible());
        QCOMPARE(handle->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(handle, at);
        QTRY_VERIFY(made.picture->isVisible());
        QCOMPARE(handle->cursor().shape(), expected);
    }
};

LIRK_TEST(TestTilePointer)
#include "tst_tilepointer.moc"
