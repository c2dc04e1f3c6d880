// The service tiles: heights per kind and size, the stacked background of
// playlists, the hover buttons and what a click reports, and covers that are
// fetched only once a tile is painted.
#include "fakehttpserver.h"
#include "faketidal.h"
#include "hovericonclicks.h"
#include "testregistry.h"
#include "qobuz/itemalbum_qobuz.h"
#include "tidal/itemalbum.h"
#include "tidal/itemartist.h"
#include "service/itemimage_album.h"
#include "widget/hovericonbutton.h"
#include "service/itemimage_playlist.h"
#include "service/itemimage_video.h"
#include "tidal/itemplaylist.h"
#include "tidal/itemvideo.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

using tidal::AbstractItem;
using tidal::AbstractItemImage;

// The cover label of an image part: the one of the part's image size.
QLabel *coverLabel(QWidget *p_tile, const QSize &p_size)
{
    // A label matches only if its minimum and maximum size both equal p_size, so one that merely
    // happens to be laid out at that size is passed over. The first match wins.
    for (QLabel *label : p_tile->findChildren<QLabel *>())
        if (label->minimumSize() == p_size && label->maximumSize() == p_size)
            return label;
    return nullptr;
}

QImage coverImage(QWidget *p_tile, const QSize &p_size)
{
    // A part without such a label, or a label without a pixmap, gives a null image.
    // Qt::ReturnByValue picks the overload that returns the pixmap itself rather than a pointer.
    QLabel *label = coverLabel(p_tile, p_size);
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

// The default picture as the part shows it (scaled, rounded), centre pixel.
QRgb centreOf(const QImage &p_image)
{
    // The centre is far from the rounded corners, so the rounding cannot affect the comparison.
    // For a 340x188 cover it is the pixel at (170, 94).
    return p_image.pixel(p_image.width() / 2, p_image.height() / 2);
}

QRgb centreOfResource(const QString &p_path, const QSize &p_size)
{
    // Ignoring the aspect ratio makes the result exactly p_size, so its centre has the same
    // coordinates as the centre of the cover it is compared with.
    return centreOf(QImage(p_path).scaled(p_size, Qt::IgnoreAspectRatio).convertToFormat(QImage::Format_ARGB32));
}

// Finds a hover button by its object name, "btn_2" for position 2. The click test below fixes the
// positions: 0 adds a favourite, 1 removes it, 2 plays and 3 opens more. Null if the tile has no
// such child.
QPushButton *hoverButton(QWidget *p_tile, int p_position)
{
    return p_tile->findChild<QPushButton *>(QString("btn_%1").arg(p_position));
}

} // namespace

// Each test builds its own tile and looks inside it through child widgets, found by object name
// ("btn_0" to "btn_3", "btn_allBox") or by a fixed label size. Renaming those children or changing
// their fixed sizes in the tiles breaks the lookups here.
class TestServiceItems : public QObject {
    Q_OBJECT

private slots:
    // QSignalSpy keeps signal arguments as QVariant, so the enum has to be known to the meta-type
    // system before the spies below can record it and hand it back.
    void initTestCase() { qRegisterMetaType<tidal::AbstractItem::ClickMode>(); }

    void sizesFollowTheTable_data()
    {
        // The mode travels as a plain int so that the table can also hold a number that no listed
        // mode has.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("space");
        QTest::newRow("200") << 0 << 200 << 200 << 15;
        QTest::newRow("186") << 1 << 186 << 186 << 10;
        QTest::newRow("180") << 2 << 180 << 180 << 10;
        QTest::newRow("384x186") << 3 << 384 << 186 << 15;
        QTest::newRow("340x188") << 4 << 340 << 188 << 10;
        QTest::newRow("251x139") << 5 << 251 << 139 << 15;
        // Mode 9 is outside the modes above and takes the fallback: the 200x200 picture of mode 0,
        // but with a space of 10 instead of 15.
        QTest::newRow("other") << 9 << 200 << 200 << 10;
    }
    void sizesFollowTheTable()
    {
        QFETCH(int, mode);
        const auto sizeMode = static_cast<AbstractItem::ImageSizeMode>(mode);
        // QTEST compares with the column of that name in the current row, so the expected values
        // need no QFETCH.
        QTEST(AbstractItem::get_imageWidth(sizeMode), "width");
        QTEST(AbstractItem::get_imageHeight(sizeMode), "height");
        QTEST(AbstractItem::get_spaceImageAndTitle(sizeMode), "space");
    }

    void tileHeights()
    {
        // The heights follow the picture and the space below it. An album is 56 higher than its
        // picture at 200 and 51 higher at 186; the difference of 5 is the space going from 15 to
        // 10.
        QCOMPARE(tidal::ItemAlbum(0, 0, AbstractItem::Square_200x200).height(), 256);
        QCOMPARE(tidal::ItemArtist(0, 0, AbstractItem::Square_200x200).height(), 233);
        // A playlist is 20 higher than an album of the same size (276 against 256), which is the
        // height of the background strip checked in playlistBackgroundBySize().
        QCOMPARE(tidal::ItemPlaylist(0, 0, AbstractItem::Square_200x200).height(), 276);
        QCOMPARE(tidal::ItemAlbum(0, 0, AbstractItem::Square_186x186).height(), 237);
        QCOMPARE(tidal::ItemArtist(0, 0, AbstractItem::Square_180x180).height(), 208);
        // Here 188 is the picture height and the last 10 the space that sizesFollowTheTable()
        // expects for 340x188; the sum is 239.
        QCOMPARE(tidal::ItemVideo(0, 0, AbstractItem::Ractangle_340x188).height(), 36 + 5 + 188 + 10);
        // Index and section get different numbers, so swapping the two constructor arguments would
        // show.
        tidal::ItemAlbum album(3, 2, AbstractItem::Square_200x200);
        QCOMPARE(album.getIndex(), 3);
        QCOMPARE(album.section(), 2);
    }

    void playlistBackgroundBySize()
    {
        tidal::ItemImage_Playlist small(186);
        // At 186 the height adds 18 to the picture while the size hint adds 20. At 384 below, both
        // add 20.
        QCOMPARE(small.height(), 204);
        QCOMPARE(small.sizeHint(), QSize(186, 206));
        QLabel *background = nullptr;
        // The background label has no name to go by; its fixed height of 20 identifies it.
        for (QLabel *label : small.findChildren<QLabel *>())
            if (label->maximumHeight() == 20 && label->minimumHeight() == 20)
                background = label;
        QVERIFY(background);
        QVERIFY(!background->isHidden());
        // QImage equality also takes the format into account, so both sides are brought to the
        // same one first. The same goes for the wide picture below.
        QCOMPARE(background->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                 QPixmap(":/images/playlist_bg_s.png").toImage().convertToFormat(QImage::Format_ARGB32));

        tidal::ItemImage_Playlist wide(384);
        QCOMPARE(wide.height(), 404);
        QCOMPARE(wide.sizeHint(), QSize(384, 404));
        for (QLabel *label : wide.findChildren<QLabel *>())
            if (label->maximumHeight() == 20 && label->minimumHeight() == 20)
                QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                         QPixmap(":/images/playlist_bg_qobuz.png").toImage().convertToFormat(QImage::Format_ARGB32));

        // Without the strip its 20 pixels go from both the height and the hint, 404 to 384, on a
        // part that already exists.
        wide.setUsePlaylistBackground(false);
        QCOMPARE(wide.height(), 384);
        QCOMPARE(wide.sizeHint(), QSize(384, 384));
    }

    // The tile is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether a button was hidden explicitly, and click() and sendEvent() work without a
    // window.
    void hoverButtonsAndClicks()
    {
        tidal::ItemAlbum tile(0, 0, AbstractItem::Square_200x200);
        // The picture part inside the tile owns the favourite settings and takes the hover events,
        // so the test talks to it directly, while clicks are observed on the tile.
        auto *image = tile.findChild<tidal::ItemImage_Album *>();
        QVERIFY(image);
        auto *overlay = tile.findChild<QPushButton *>("btn_allBox");
        QVERIFY(overlay);
        // Qt reads the colour as #AARRGGBB: black with alpha 0xB3, 179 of 255, so the cover stays
        // visible through the overlay.
        QVERIFY(overlay->styleSheet().contains("#B3000000"));
        // The play button shows its picture, and the pressed one while held down.
        QPushButton *play = hoverButton(&tile, 2);
        // Paints the button anew at each call, so the same expression gives the normal picture
        // first and the pressed one after setDown(true).
        const auto shown = [play] { return HoverIconClicks::paintedImage(play); };
        QCOMPARE(shown(), QImage(":/images/album_play_icon.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
        play->setDown(true);
        QVERIFY(shown() != QImage(":/images/album_play_icon.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // The pressed picture has to stay inside iconRect() as well.
        QVERIFY(qobject_cast<HoverIconButton *>(play)->iconRect().contains(HoverIconClicks::paintedRect(play)));
        play->setDown(false);
        // Albums start with the favourite buttons off.
        QVERIFY(hoverButton(&tile, 0)->isHidden());
        QVERIFY(hoverButton(&tile, 1)->isHidden());
        // Setting the favourite state while these buttons are off must not bring the remove button
        // up.
        image->setFavorite(true);
        QVERIFY(hoverButton(&tile, 1)->isHidden());

        // Switching the buttons on shows the add button although setFavorite(true) came before:
        // the state set while they were off is not carried over.
        image->setUseBtn_favorite(true);
        QVERIFY(!hoverButton(&tile, 0)->isHidden());
        QVERIFY(hoverButton(&tile, 1)->isHidden());

        QSignalSpy clicked(&tile, &AbstractItem::signal_clicked);
        // The click itself swaps add for remove, with no answer from outside needed. The next
        // click on position 1 therefore starts from the state a user would see.
        hoverButton(&tile, 0)->click();
        QVERIFY(hoverButton(&tile, 0)->isHidden());
        QVERIFY(!hoverButton(&tile, 1)->isHidden());
        hoverButton(&tile, 1)->click();
        hoverButton(&tile, 2)->click();
        hoverButton(&tile, 3)->click();
        overlay->click();
        // Exactly five for five clicks, so no button reports twice, and the overlay does not
        // report along with a button on top of it.
        QCOMPARE(clicked.size(), 5);
        const QList<AbstractItem::ClickMode> expected{AbstractItem::FavBtn_Add, AbstractItem::FavBtn_Delete,
                                                      AbstractItem::PlayBtn, AbstractItem::MoreBtn,
                                                      AbstractItem::AllBox};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(clicked.at(i).at(0).value<AbstractItem::ClickMode>(), expected.at(i));

        // The overlay shows on hover only.
        QEvent enter(QEvent::Enter);
        // Sent to the picture part rather than the tile. sendEvent() returns only after the event
        // was handled, so the overlay can be checked at once.
        QApplication::sendEvent(image, &enter);
        QVERIFY(!overlay->isHidden());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(image, &leave);
        QVERIFY(overlay->isHidden());
        // The leave event above has already hidden the overlay, so a new enter event shows whether
        // the switch really keeps it from coming up.
        image->setUseHover(false);
        QApplication::sendEvent(image, &enter);
        QVERIFY(overlay->isHidden());
    }

    // Pointer clicks on a shown tile: after its play button the pointer is
    // still over the tile, so the overlay stays and a click on the picture
    // opens the tile; after the more button it comes back with the next move.
    void clickAfterPlayOpensTheTile_data()
    {
        QTest::addColumn<bool>("flagPlaylist");
        QTest::newRow("album") << false;
        QTest::newRow("playlist") << true;
    }
    void clickAfterPlayOpensTheTile()
    {
        QFETCH(bool, flagPlaylist);
        QWidget window;
        // The tile is also a child of the window. Being declared after it, the scoped pointer
        // deletes the tile first, which takes it out of the window's children, so it is not
        // deleted twice.
        QScopedPointer<AbstractItem> tile;
        if (flagPlaylist)
            tile.reset(new tidal::ItemPlaylist(0, 0, AbstractItem::Square_200x200, &window));
        else
            tile.reset(new tidal::ItemAlbum(0, 0, AbstractItem::Square_200x200, &window));
        // Leaves free room around the tile: the higher of the two, the playlist, is 276 high, and
        // the resting point below lies at (298, 348).
        window.resize(300, 350);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *overlay = tile->findChild<QPushButton *>("btn_allBox");
        QWidget *play = hoverButton(tile.data(), 2);
        QWidget *more = hoverButton(tile.data(), 3);
        // The mouse events go to the window handle, so each position has to be in window
        // coordinates.
        const auto at = [&window](QWidget *p_widget, QPoint p_pos) { return p_widget->mapTo(&window, p_pos); };
        // A corner of the picture, away from the buttons.
        const QPoint pictureAt = at(overlay, QPoint(10, 10));
        // Taken after show(), since a widget has no window handle until its native window exists.
        QWindow *handle = window.windowHandle();
        QSignalSpy clicked(tile.data(), &AbstractItem::signal_clicked);

        // From beside the tile onto it, as a pointer comes.
        const QPoint besideAt(window.width() - 2, window.height() - 2);
        // Starting outside makes the next move a real entry into the tile.
        QTest::mouseMove(handle, besideAt);
        QTest::mouseMove(handle, pictureAt);
        QTRY_VERIFY(overlay->isVisible());
        // The buttons are placed once the overlay shows.
        const QPoint playAt = at(play, play->rect().center());
        QTest::mouseMove(handle, playAt);
        QTest::mouseClick(handle, Qt::LeftButton, {}, playAt);
        QTRY_COMPARE(clicked.size(), 1);
        QCOMPARE(clicked.last().at(0).value<AbstractItem::ClickMode>(), AbstractItem::PlayBtn);
        // Checked without waiting: the overlay must not have gone at all during the play click.
        QVERIFY(overlay->isVisible());

        // No move comes between the two clicks, so this one relies on the overlay still being up.
        QTest::mouseClick(handle, Qt::LeftButton, {}, pictureAt);
        QTRY_COMPARE(clicked.size(), 2);
        QCOMPARE(clicked.last().at(0).value<AbstractItem::ClickMode>(), AbstractItem::AllBox);

        const QPoint moreAt = at(more, more->rect().center());
        QTest::mouseMove(handle, moreAt);
        QTest::mouseClick(handle, Qt::LeftButton, {}, moreAt);
        QTRY_COMPARE(clicked.size(), 3);
        QCOMPARE(clicked.last().at(0).value<AbstractItem::ClickMode>(), AbstractItem::MoreBtn);
        // Unlike after play, the overlay is already gone once the more click has been reported.
        QVERIFY(!overlay->isVisible());
        // The pointer moves within the tile and does not enter it anew; that move alone has to
        // bring the overlay back.
        QTest::mouseMove(handle, pictureAt);
        QTRY_VERIFY(overlay->isVisible());
        QTest::mouseClick(handle, Qt::LeftButton, {}, pictureAt);
        QTRY_COMPARE(clicked.size(), 4);
        QCOMPARE(clicked.last().at(0).value<AbstractItem::ClickMode>(), AbstractItem::AllBox);

        // Out of the tile the overlay goes.
        QTest::mouseMove(handle, besideAt);
        QTRY_VERIFY(!overlay->isVisible());
    }

    // An album tile's play and more icons take clicks on what they paint
    // and nowhere else: beside them, between them and elsewhere on the
    // picture a click opens the album.
    void hoverIconsTakeClicksOnTheirPictureOnly_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("where");
        // One row for each pair of service and point name. The name is looked up again in the
        // test, because the real position is known only once the icons are painted.
        for (const char *service : {"TIDAL", "Qobuz"})
            for (const QString &where : HoverIconClicks::pointNames({"play", "more"}))
                QTest::addRow("%s, %s", service, qPrintable(where)) << service << where;
    }
    void hoverIconsTakeClicksOnTheirPictureOnly()
    {
        QFETCH(QString, service);
        QFETCH(QString, where);
        QWidget window;
        // The window owns the tile here. The cast gives both branches of the conditional a common
        // type, as the two album classes are different pointer types.
        AbstractItem *tile = service == QLatin1String("TIDAL")
            ? static_cast<AbstractItem *>(new tidal::ItemAlbum(0, 0, AbstractItem::Square_200x200, &window))
            : new qobuz::ItemAlbum_qobuz(0, 0, AbstractItem::Square_200x200, &window);
        window.resize(300, 350);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *overlay = tile->findChild<QPushButton *>("btn_allBox");
        QWindow *handle = window.windowHandle();
        QTest::mouseMove(handle, QPoint(window.width() - 2, window.height() - 2));
        QTest::mouseMove(handle, overlay->mapTo(&window, QPoint(10, 10)));
        QTRY_VERIFY(overlay->isVisible());

        // Measured only after the overlay is visible, because the buttons get their place then;
        // earlier rectangles could be wrong.
        const QList<HoverIconClicks::Icon> icons{HoverIconClicks::paintedIcon("play", hoverButton(tile, 2), &window),
                                                 HoverIconClicks::paintedIcon("more", hoverButton(tile, 3), &window)};
        QVERIFY(!icons.at(0).second.isEmpty() && !icons.at(1).second.isEmpty());
        // The points between the icons make sense only if play ends to the left of where more
        // begins.
        QVERIFY(icons.at(0).second.right() < icons.at(1).second.left());
        const QRect picture(overlay->mapTo(&window, QPoint()), overlay->size());
        const QPoint at = HoverIconClicks::points(picture, icons).value(where);
        QVERIFY(picture.contains(at));
        // The entry without a name is for points on neither icon, where the click has to open the
        // album.
        const QHash<QString, AbstractItem::ClickMode> modes{
            {"play", AbstractItem::PlayBtn}, {"more", AbstractItem::MoreBtn}, {QString(), AbstractItem::AllBox}};

        QSignalSpy clicked(tile, &AbstractItem::signal_clicked);
        QTest::mouseMove(handle, at);
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        QTRY_COMPARE(clicked.size(), 1);
        // Compared as int so that a failure prints both mode numbers.
        QCOMPARE(int(clicked.first().at(0).value<AbstractItem::ClickMode>()),
                 int(modes.value(HoverIconClicks::iconAt(where, picture, icons))));
    }

    void artistsHaveNoPlayButton()
    {
        tidal::ItemArtist tile(0, 0, AbstractItem::Square_200x200);
        QVERIFY(hoverButton(&tile, 2)->isHidden());
        QVERIFY(!hoverButton(&tile, 3)->isHidden());
    }

    // setData() alone must not cause a request; the first paint does. grab() paints the tile
    // without showing it, so the test decides when that happens.
    void coverIsFetchedAtFirstPaintOnly()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/cover.png", FakeHttpServer::Reply::bytes(FakeTidal::coverPng(Qt::red), "image/png"));
        server.route("/broken.png", FakeHttpServer::Reply::bytes("not an image", "image/png"));

        tidal::AlbumItemData album;
        album.image = server.baseUrl() + "/cover.png";
        album.title = "Blue Train";
        album.list_artist_name = QStringList{"John", "Lee"};
        tidal::ItemAlbum tile(0, 0, AbstractItem::Square_200x200);
        tile.setData(album);
        // Gives a request sent too early time to reach the server; without the wait a count of 0
        // would prove little.
        QTest::qWait(100);
        QCOMPARE(server.count("/cover.png"), 0);
        const QSize size(200, 200);
        QCOMPARE(centreOf(coverImage(&tile, size)), centreOfResource(":images/def_mus_200.png", size));

        tile.resize(218, 256);
        tile.grab();
        QVERIFY(server.waitFor("/cover.png"));
        // waitFor() tells only that the request came in. The reply still has to be received and
        // decoded, hence the retrying comparison.
        QTRY_COMPARE(centreOf(coverImage(&tile, size)), QColor(Qt::red).rgb());
        bool flagTitle = false, flagArtists = false;
        for (QLabel *label : tile.findChildren<QLabel *>()) {
            flagTitle |= label->text() == "Blue Train";
            // The artist names are joined with a bare comma, without a space.
            flagArtists |= label->text() == "John,Lee";
        }
        QVERIFY(flagTitle);
        QVERIFY(flagArtists);

        // Later paints and data change nothing.
        album.title = "Other";
        // Same picture address, new title: neither the second setData() nor the second paint may
        // ask for the cover again.
        tile.setData(album);
        tile.grab();
        QTest::qWait(100);
        QCOMPARE(server.count("/cover.png"), 1);

        // An undecodable cover keeps the default picture.
        tidal::ItemAlbum broken(0, 0, AbstractItem::Square_200x200);
        album.image = server.baseUrl() + "/broken.png";
        broken.setData(album);
        broken.grab();
        QVERIFY(server.waitFor("/broken.png"));
        // Lets the reply be handled before the comparison, which would otherwise hold simply
        // because nothing had arrived yet.
        QTest::qWait(50);
        QCOMPARE(centreOf(coverImage(&broken, size)), centreOfResource(":images/def_mus_200.png", size));
    }

    void emptyUrlsAndWordsKeepDefaults()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        tidal::ItemVideo video(0, 0, AbstractItem::Ractangle_340x188);
        // Nothing is filled in, so the paint that follows runs the first-paint path without a
        // picture to fetch.
        video.setData(tidal::VideoItemData());
        video.grab();
        const QSize videoSize(340, 188);
        QCOMPARE(centreOf(coverImage(&video, videoSize)), centreOfResource(":images/def_tube_340.png", videoSize));

        tidal::ItemImage_Album album(200);
        // A word instead of an address selects a bundled picture, here the one for size 200, and
        // it is set at once, without a paint.
        album.setImage("qobuz_album");
        QCOMPARE(centreOf(coverImage(&album, QSize(200, 200))),
                 centreOfResource(":images/qobuz/qobuz_default_200.png", QSize(200, 200)));
        QCOMPARE(server.requests().size(), 0);
    }

    void videoDurationBadge_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QString();
        // 75 is 1 * 60 + 15. The leading minutes are not padded.
        QTest::newRow("75 s") << 75 << "1:15";
        // 3725 is 3600 + 2 * 60 + 5. Behind an hour the minutes are padded to two digits.
        QTest::newRow("hours kept") << 3725 << "1:02:05";
    }
    void videoDurationBadge()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        tidal::ItemImage_Video image(340, 188);
        image.setDuration(seconds);
        QLabel *badge = nullptr;
        // The size alone is not enough to find the badge: a label of 80x30 that carries a graphics
        // effect is left out.
        for (QLabel *label : image.findChildren<QLabel *>())
            if (label->size() == QSize(80, 30) && label->graphicsEffect() == nullptr)
                badge = label;
        QVERIFY(badge);
        // Bottom left corner of the picture: 188 - 30 = 158.
        QCOMPARE(badge->geometry().topLeft(), QPoint(0, 158));
        QCOMPARE(!badge->isHidden(), !text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(badge->text(), text);
    }
};

LIRK_TEST(TestServiceItems)
#include "tst_serviceitems.moc"
