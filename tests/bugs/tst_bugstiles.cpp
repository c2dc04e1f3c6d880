// The Bugs tiles: heights per kind and size, which hover buttons each kind
// offers and what a click reports, the video badge, covers fetched only once
// painted (and never from an address that is not the web), the default
// pictures, the caption texts, and a gallery of every tile and row kind.
#include "fakebugs.h"
#include "testregistry.h"

#include "bugs/bugsalbumtrackdelegate.h"
#include "bugs/bugsartistdelegate.h"
#include "bugs/bugstrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/itemalbum_bugs.h"
#include "bugs/itemartist_bugs.h"
#include "bugs/itemmyalbum_bugs.h"
#include "bugs/itempd_album_bugs.h"
#include "bugs/itemtracksqure_bugs.h"
#include "bugs/itemvideo_bugs.h"
#include "widget/coverfetcher.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using tidal::AbstractItem;

namespace {

// Unscoped, so that a kind converts to int and fits the int columns of the test data.
enum TileKind { Album, Artist, MyAlbum, PdAlbum, Track, Video };

// The caller owns the tile, which has no parent. Every number without a case of its own ends in
// the default branch and gives a video tile.
std::unique_ptr<AbstractItem> bugsTile(int p_kind, AbstractItem::ImageSizeMode p_mode)
{
    switch (p_kind) {
    case Album:
        return std::make_unique<bugs::ItemAlbum_bugs>(0, 0, p_mode);
    case Artist:
        return std::make_unique<bugs::ItemArtist_bugs>(0, 0, p_mode);
    case MyAlbum:
        return std::make_unique<bugs::ItemMyAlbum_bugs>(0, 0, p_mode);
    case PdAlbum:
        return std::make_unique<bugs::ItemPD_Album_bugs>(0, 0, p_mode);
    case Track:
        return std::make_unique<bugs::ItemTrackSqure_bugs>(0, 0, p_mode);
    default:
        return std::make_unique<bugs::ItemVideo_bugs>(0, 0, p_mode);
    }
}

// Hover buttons: 0 favourite to add, 1 favourite to delete, 2 play, 3 more.
QPushButton *bugsHoverButton(QWidget *p_tile, int p_position)
{
    // The tiles must name their buttons btn_0 to btn_3. The callers use the result without a null
    // check, so a renamed button crashes the test instead of failing a comparison.
    return p_tile->findChild<QPushButton *>(QString("btn_%1").arg(p_position));
}

// The cover label has no name to search for, so it is known by its fixed size: minimum and maximum
// both equal to the image size. The first match is returned, so no earlier label in the tile may
// be fixed to the same size.
QLabel *bugsCoverLabel(QWidget *p_tile, const QSize &p_size)
{
    for (QLabel *label : p_tile->findChildren<QLabel *>())
        if (label->minimumSize() == p_size && label->maximumSize() == p_size)
            return label;
    return nullptr;
}

// Gives 0 while there is no label or no picture. That is fully transparent and equals no opaque
// colour, so QTRY_COMPARE can poll with it until the cover arrives.
QRgb bugsCoverCentre(QWidget *p_tile, const QSize &p_size)
{
    QLabel *label = bugsCoverLabel(p_tile, p_size);
    const QImage image = label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
}

// The centre of a resource picture as the image part scales it.
QRgb bugsResourceCentre(const QString &p_resource, const QSize &p_size)
{
    // The size, the ignored aspect ratio and the fast transformation all have to match what the
    // tile does, because the result is compared as one exact pixel: for 200x200 the one at (100,
    // 100).
    const QImage image = QImage(p_resource).scaled(p_size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image.pixel(p_size.width() / 2, p_size.height() / 2);
}

// The caption lines of a tile, top to bottom.
QList<QLabel *> bugsCaptions(QWidget *p_tile)
{
    // The labels of the image part sit deeper in the tile, so taking direct children only leaves
    // them out. Callers use index 0 for the first caption line and 1 for the second.
    return p_tile->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

// Presses every button that is shown, in the order of the positions, then the whole tile, and
// returns the reported modes in that order.
QList<AbstractItem::ClickMode> bugsClicksOfEveryButton(AbstractItem *p_tile)
{
    QSignalSpy clicked(p_tile, &AbstractItem::signal_clicked);
    // Only shown buttons can be pressed; pressing a favourite swaps the pair.
    for (int position = 0; position < 4; ++position) {
        // Asked anew at each position because a press changes the answer: pressing 0 hides it and
        // shows 1, so the next round presses the other heart. Tiles without a favourite have both
        // hidden and skip both.
        if (!bugsHoverButton(p_tile, position)->isHidden())
            bugsHoverButton(p_tile, position)->click();
    }
    // Pressed last, so AllBox ends every expected list.
    p_tile->findChild<QPushButton *>("btn_allBox")->click();
    QList<AbstractItem::ClickMode> modes;
    // The spy stores each argument as a QVariant, and value() gets the enum back out of it. This
    // relies on the registration in initTestCase().
    for (const QList<QVariant> &args : qAsConst(clicked))
        modes << args.first().value<AbstractItem::ClickMode>();
    return modes;
}

} // namespace

// Apart from the gallery, the tiles here have no parent and are never shown. grab() paints them
// instead, and isHidden() still tells which buttons were hidden on purpose, which isVisible()
// could not in a window that is not shown.
class TestBugsTiles : public QObject {
    Q_OBJECT
private slots:
    // Must come before the first QSignalSpy on signal_clicked, since the spy can record an
    // argument only if its type is known to the meta-object system.
    void initTestCase() { qRegisterMetaType<AbstractItem::ClickMode>(); }

    void heights_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("height");
        // The part below the image differs by size as well as by kind. An album adds 56 pixels to
        // a 200 image (256) but 51 to a 186 one (237); a PD album adds 76 and 71.
        QTest::newRow("album 200") << int(Album) << int(AbstractItem::Square_200x200) << 256;
        QTest::newRow("album 186") << int(Album) << int(AbstractItem::Square_186x186) << 237;
        QTest::newRow("track 200") << int(Track) << int(AbstractItem::Square_200x200) << 256;
        QTest::newRow("artist 180") << int(Artist) << int(AbstractItem::Square_180x180) << 208;
        QTest::newRow("pd album 200") << int(PdAlbum) << int(AbstractItem::Square_200x200) << 276;
        QTest::newRow("pd album 186") << int(PdAlbum) << int(AbstractItem::Square_186x186) << 257;
        QTest::newRow("my album 200") << int(MyAlbum) << int(AbstractItem::Square_200x200) << 276;
        QTest::newRow("my album 186") << int(MyAlbum) << int(AbstractItem::Square_186x186) << 257;
        // Here the larger image has the smaller text part: 188 + 51 = 239, but 139 + 56 = 195.
        QTest::newRow("video 340") << int(Video) << int(AbstractItem::Ractangle_340x188) << 239;
        QTest::newRow("video 251") << int(Video) << int(AbstractItem::Ractangle_251x139) << 195;
    }
    void heights()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, height);
        const std::unique_ptr<AbstractItem> tile = bugsTile(kind, AbstractItem::ImageSizeMode(mode));
        // No data is set and nothing is painted, so the height must be settled in the constructor.
        // A layout can then place a tile before its record is known.
        QCOMPARE(tile->height(), height);
        QCOMPARE(tile->get_fixedHeight(), height);
    }

    // Which buttons each kind offers, and what pressing each one reports.
    void hoverButtons_data()
    {
        using M = AbstractItem;
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<AbstractItem::ClickMode>>("clicks");
        // Pressing the favourite swaps the pair, so the second press is the other heart.
        const QList<AbstractItem::ClickMode> full{M::FavBtn_Add, M::FavBtn_Delete, M::PlayBtn, M::MoreBtn, M::AllBox};
        QTest::newRow("album") << int(Album) << full;
        QTest::newRow("track") << int(Track) << full;
        QTest::newRow("pd album") << int(PdAlbum) << full;
        // With no play button the list has four entries; the two hearts are still both reported
        // because of the swap.
        QTest::newRow("artist, no play") << int(Artist)
                                         << QList<AbstractItem::ClickMode>{M::FavBtn_Add, M::FavBtn_Delete,
                                                                           M::MoreBtn, M::AllBox};
        // No heart at all, so three entries remain.
        QTest::newRow("video, no favourite")
            << int(Video) << QList<AbstractItem::ClickMode>{M::PlayBtn, M::MoreBtn, M::AllBox};
    }
    void hoverButtons()
    {
        QFETCH(int, kind);
        QFETCH(QList<AbstractItem::ClickMode>, clicks);
        // The square mode is used for artists and videos too, as only the buttons are looked at
        // here.
        const std::unique_ptr<AbstractItem> tile = bugsTile(kind, AbstractItem::Square_200x200);
        const bool flagFavorite = kind != Video;
        // Without data a tile counts as not liked: the heart for adding is shown and the one for
        // deleting is hidden. A video hides both.
        QCOMPARE(!bugsHoverButton(tile.get(), 0)->isHidden(), flagFavorite);
        QVERIFY(bugsHoverButton(tile.get(), 1)->isHidden());
        QCOMPARE(!bugsHoverButton(tile.get(), 2)->isHidden(), kind != Artist);
        QVERIFY(!bugsHoverButton(tile.get(), 3)->isHidden());
        QCOMPARE(bugsClicksOfEveryButton(tile.get()), clicks);
    }

    // An album without tracks has nothing to play and nothing to choose from, so both buttons
    // depend on the count being above 0.
    void myAlbumButtonsFollowTrackCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << 0;
        QTest::newRow("three") << 3;
    }
    void myAlbumButtonsFollowTrackCount()
    {
        QFETCH(int, count);
        bugs::ItemMyAlbum_bugs tile(0, 0, AbstractItem::Square_200x200);
        bugs::MyAlbumItemData album;
        album.title = "Mine";
        album.track_count = count;
        tile.setData(album);
        // Read before the tile is painted, so setData() itself has to switch the buttons.
        QCOMPARE(!bugsHoverButton(&tile, 2)->isHidden(), count > 0);
        QCOMPARE(!bugsHoverButton(&tile, 3)->isHidden(), count > 0);
        // The user's own album offers no heart, whatever its count.
        QVERIFY(bugsHoverButton(&tile, 0)->isHidden() && bugsHoverButton(&tile, 1)->isHidden());
        // Paints the tile without showing it; the captions are read after this paint.
        tile.grab();
        // The count is written even for an empty album, as "0곡".
        QCOMPARE(bugsCaptions(&tile).at(1)->text(), QStringLiteral("%1곡").arg(count));
    }

    void videoBadge_data()
    {
        QTest::addColumn<QString>("len");
        QTest::newRow("empty: no badge") << QString();
        QTest::newRow("as given") << "3:10";
        // Over an hour in minutes: the text must stay "63:05" and not become "1:03:05".
        QTest::newRow("not reformatted") << "63:05";
    }
    void videoBadge()
    {
        QFETCH(QString, len);
        bugs::ItemVideo_bugs tile(0, 0, AbstractItem::Ractangle_340x188);
        bugs::VideoItemData video;
        video.len = len;
        tile.setData(video);
        tile.grab();
        QList<QLabel *> badge;
        // The badge parts have no names either and are found by their size of 80x30. They come in
        // the order they were created, background first, so index 1 below is the text.
        for (QLabel *label : tile.findChildren<QLabel *>())
            if (label->size() == QSize(80, 30))
                badge << label;
        QCOMPARE(badge.size(), 2); // its dark background and its text
        for (QLabel *label : qAsConst(badge)) {
            QCOMPARE(!label->isHidden(), !len.isEmpty());
            // The lower left corner of the image: 188 - 30 = 158 puts the badge flush with the
            // image's bottom edge.
            QCOMPARE(label->pos(), QPoint(0, 188 - 30));
        }
        QCOMPARE(badge.at(1)->text(), len);
    }

    // A tile fetches its cover at its first paint only, once, and shows it;
    // an album it likes shows the filled heart.
    void coverAtFirstPaintOnly()
    {
        FakeBugs fake;
        QVERIFY(fake.start());
        // Both tiles below get this same address, and the expected colour is worked out from it,
        // so a matching centre shows that this very image arrived.
        const QString image = bugs::ConvertData::getImageUrl_bugs(fake.imageBase(), "/album/1.png", 350);
        bugs::AlbumItemData album;
        album.album_image = image;
        album.title = "Album";
        album.likes_yn = true;
        // Given its data but never painted. It must add nothing to the request count, not even by
        // the end of the test.
        bugs::ItemAlbum_bugs never(0, 0, AbstractItem::Square_200x200);
        never.setData(album);
        bugs::ItemAlbum_bugs painted(1, 0, AbstractItem::Square_200x200);
        painted.setData(album);
        // Runs the event loop long enough for a fetch started by setData() to reach the server, so
        // that a count of 0 means something.
        QTest::qWait(100);
        QCOMPARE(fake.imageRequests(), 0);
        painted.grab();
        // The second paint is there to show that painting again does not fetch again.
        painted.grab();
        QTRY_COMPARE(bugsCoverCentre(&painted, QSize(200, 200)), FakeBugs::imageColour(image).rgb());
        QTest::qWait(100);
        // One request for both tiles together: one from the painted tile despite its two paints,
        // none from the other.
        QCOMPARE(fake.imageRequests(), 1);
        QVERIFY(!bugsHoverButton(&painted, 1)->isHidden());
        QVERIFY(bugsHoverButton(&painted, 0)->isHidden());

        // A record set again after the first paint changes nothing shown.
        album.title = "Other";
        // The first paint fixed the captions, so this second record must leave "Album" standing.
        // To show another record a new tile is needed.
        painted.setData(album);
        painted.grab();
        QCOMPARE(bugsCaptions(&painted).at(0)->text(), QString("Album"));
    }

    // Without a web address the default picture stays and nothing is fetched.
    void defaultPictures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("resource");
        QTest::newRow("album, empty") << int(Album) << QString() << ":images/def_mus_200.png";
        QTest::newRow("artist, empty") << int(Artist) << QString() << ":images/def_mus_200.png";
        QTest::newRow("my album, empty") << int(MyAlbum) << QString() << ":images/playlist-def-big.png";
        QTest::newRow("video, empty") << int(Video) << QString() << ":images/def_tube_340.png";
        // From here on the addresses are not empty but use other schemes than the web's. The
        // outcome must be the same as for an empty one.
        QTest::newRow("album, file") << int(Album) << "file:///etc/hostname" << ":images/def_mus_200.png";
        QTest::newRow("video, data") << int(Video) << "data:image/png;base64,AAAA" << ":images/def_tube_340.png";
        // This address names an existing picture that differs from the my-album default, so
        // loading it would replace the expected one.
        QTest::newRow("my album, qrc") << int(MyAlbum) << "qrc:/images/def_mus_200.png"
                                       << ":images/playlist-def-big.png";
    }
    // An artist gets no setData() call at all, so its row checks the picture of a tile painted
    // without any record.
    void defaultPictures()
    {
        QFETCH(int, kind);
        QFETCH(QString, image);
        QFETCH(QString, resource);
        // The video default is a wide picture, so a video needs its own mode here; the others
        // share the square one.
        const auto mode = kind == Video ? AbstractItem::Ractangle_340x188 : AbstractItem::Square_200x200;
        const std::unique_ptr<AbstractItem> tile = bugsTile(kind, mode);
        if (kind == Album) {
            bugs::AlbumItemData album;
            album.album_image = image;
            static_cast<bugs::ItemAlbum_bugs *>(tile.get())->setData(album);
        } else if (kind == MyAlbum) {
            bugs::MyAlbumItemData album;
            album.image = image;
            static_cast<bugs::ItemMyAlbum_bugs *>(tile.get())->setData(album);
        } else if (kind == Video) {
            bugs::VideoItemData video;
            video.image = image;
            static_cast<bugs::ItemVideo_bugs *>(tile.get())->setData(video);
        }
        tile->grab();
        const QSize size(AbstractItem::get_imageWidth(mode), AbstractItem::get_imageHeight(mode));
        QCOMPARE(bugsCoverCentre(tile.get(), size), bugsResourceCentre(resource, size));
        // Checked right after the paint, before the event loop runs. A fetch started by the paint
        // would still be under way and be noticed.
        for (const CoverFetcher *covers : tile->findChildren<CoverFetcher *>())
            QVERIFY(!covers->isFetching());
    }

    void captions()
    {
        bugs::AlbumItemData album;
        // Sixty of the widest letters cannot fit into 200 pixels, so the title has to be cut and
        // end in an ellipsis.
        album.title = QString(60, 'W');
        album.list_artist_nm = QStringList{"A", "B", "C"};
        bugs::ItemAlbum_bugs albumTile(0, 0, AbstractItem::Square_200x200);
        albumTile.setData(album);
        albumTile.grab();
        const QList<QLabel *> albumLines = bugsCaptions(&albumTile);
        QVERIFY(albumLines.at(0)->text().endsWith(QChar(0x2026)));
        // The width is measured with the label's own font, ellipsis included, so the cut text must
        // really fit the tile.
        QVERIFY(albumLines.at(0)->fontMetrics().horizontalAdvance(albumLines.at(0)->text()) <= 200);
        // Albums and tracks join artists with a bare comma, while the video tile below uses a
        // comma and a space.
        QCOMPARE(albumLines.at(1)->text(), QString("A,B,C"));

        bugs::TrackItemData track;
        track.track_title = "Song";
        track.list_artist_nm = QStringList{"A", "B"};
        bugs::ItemTrackSqure_bugs trackTile(0, 0, AbstractItem::Square_200x200);
        trackTile.setData(track);
        trackTile.grab();
        QCOMPARE(bugsCaptions(&trackTile).at(0)->text(), QString("Song"));
        QCOMPARE(bugsCaptions(&trackTile).at(1)->text(), QString("A,B"));

        bugs::VideoItemData video;
        video.mv_title = "Clip";
        video.list_artist_nm = QStringList{"A", "B"};
        bugs::ItemVideo_bugs videoTile(0, 0, AbstractItem::Ractangle_340x188);
        videoTile.setData(video);
        videoTile.grab();
        QCOMPARE(bugsCaptions(&videoTile).at(1)->text(), QString("A, B"));

        bugs::PD_AlbumItemData pd;
        pd.title = "Calm";
        pd.pd_nickname = "Curator";
        bugs::ItemPD_Album_bugs pdTile(0, 0, AbstractItem::Square_200x200);
        pdTile.setData(pd);
        pdTile.grab();
        QCOMPARE(bugsCaptions(&pdTile).at(1)->text(), QString("Curator"));

        bugs::ArtistItemData artist;
        artist.artist_nm = "Singer";
        bugs::ItemArtist_bugs artistTile(0, 0, AbstractItem::Square_180x180);
        artistTile.setData(artist);
        artistTile.grab();
        // The artist tile has a single line, centred both ways, where the other kinds tested here
        // have a second one.
        QCOMPARE(bugsCaptions(&artistTile).size(), 1);
        QCOMPARE(bugsCaptions(&artistTile).at(0)->text(), QString("Singer"));
        QCOMPARE(bugsCaptions(&artistTile).at(0)->alignment(), Qt::AlignCenter);
    }

    // One tile of every kind and one row of every delegate, shown: every
    // picture arrives and no caption is cut.
    void gallery()
    {
        FakeBugs fake;
        QVERIFY(fake.start());
        const QString base = fake.imageBase();
        const auto image = [&base](const QString &p_path) {
            return bugs::ConvertData::getImageUrl_bugs(base, p_path, 350);
        };
        QWidget page;
        page.setStyleSheet("background-color:#212121;");
        auto *grid = new QGridLayout(&page);
        QList<QPair<AbstractItem *, QSize>> tiles;
        // Puts a tile in the next column of the first row and remembers the image size used to
        // find its cover. The column is the list's length before the append, so the first tile
        // lands in column 0. Adding it to the grid also gives it to the page, which deletes it.
        const auto add = [&](AbstractItem *p_tile, AbstractItem::ImageSizeMode p_mode) {
            grid->addWidget(p_tile, 0, tiles.size(), Qt::AlignTop);
            tiles.append({p_tile, QSize(AbstractItem::get_imageWidth(p_mode), AbstractItem::get_imageHeight(p_mode))});
        };
        bugs::AlbumItemData album;
        album.album_image = image("/album/1.png");
        album.title = "Album";
        album.list_artist_nm = QStringList{"Artist"};
        auto *albumTile = new bugs::ItemAlbum_bugs(0, 0, AbstractItem::Square_200x200);
        albumTile->setData(album);
        add(albumTile, AbstractItem::Square_200x200);
        bugs::ArtistItemData artist;
        artist.image = image("/artist/1.png");
        artist.artist_nm = "Artist";
        auto *artistTile = new bugs::ItemArtist_bugs(0, 0, AbstractItem::Square_180x180);
        artistTile->setData(artist);
        add(artistTile, AbstractItem::Square_180x180);
        bugs::MyAlbumItemData mine;
        mine.image = image("/playlist/1.png");
        mine.title = "Mine";
        mine.track_count = 12;
        auto *mineTile = new bugs::ItemMyAlbum_bugs(0, 0, AbstractItem::Square_200x200);
        mineTile->setData(mine);
        add(mineTile, AbstractItem::Square_200x200);
        bugs::PD_AlbumItemData pd;
        pd.image = bugs::ConvertData::getImageUrl_bugs(base, "/musicpd/1.png", 250);
        pd.title = "PD album";
        pd.pd_nickname = "Curator";
        auto *pdTile = new bugs::ItemPD_Album_bugs(0, 0, AbstractItem::Square_186x186);
        pdTile->setData(pd);
        add(pdTile, AbstractItem::Square_186x186);
        bugs::TrackItemData track;
        track.album_image = image("/track/1.png");
        track.track_title = "Song";
        track.list_artist_nm = QStringList{"A", "B"};
        track.len = "3:45";
        auto *trackTile = new bugs::ItemTrackSqure_bugs(0, 0, AbstractItem::Square_200x200);
        trackTile->setData(track);
        add(trackTile, AbstractItem::Square_200x200);
        bugs::VideoItemData video;
        video.image = image("/mv/1.png");
        video.mv_title = "Video";
        video.list_artist_nm = QStringList{"A", "B"};
        video.len = "3:10";
        auto *videoTile = new bugs::ItemVideo_bugs(0, 0, AbstractItem::Ractangle_340x188);
        videoTile->setData(video);
        add(videoTile, AbstractItem::Ractangle_340x188);

        // The three rows, each with its cover or photo in role 1.
        auto *rows = new QListWidget;
        // Room for three rows of 70 pixels, so none is scrolled out of the picture taken at the
        // end.
        rows->setFixedHeight(3 * 70 + 4);
        rows->setStyleSheet("background-color:#171717; border:none;");
        // The view does not take ownership of a delegate set for a row, so the list is passed as
        // parent to delete them. The leading 1 is Qt::DecorationRole, the role in which the covers
        // are set below.
        QList<QAbstractItemDelegate *> delegates{new bugs::BugsTrackDelegate(1, 11, rows),
                                                 new bugs::BugsAlbumTrackDelegate(1, 3, rows),
                                                 new bugs::BugsArtistDelegate(1, 3, rows)};
        track.likes_yn = true;
        artist.group_cd_nm = "Solo";
        artist.gender_cd_nm = "Female";
        artist.list_genre_nm = QStringList{"Pop"};
        // The two track delegates get the same record, so rows 0 and 1 differ only in how they are
        // drawn.
        const QList<QJsonObject> rowData{bugs::ConvertData::getObjectJson_trackData(track),
                                         bugs::ConvertData::getObjectJson_trackData(track),
                                         bugs::ConvertData::getObjectJson_artistData(artist)};
        for (int i = 0; i < 3; ++i) {
            auto *item = new QListWidgetItem(rows);
            item->setData(Qt::UserRole, rowData.at(i));
            rows->setItemDelegateForRow(i, delegates.at(i));
        }
        for (int i = 0; i < 3; ++i) {
            QImage cover(60, 60, QImage::Format_RGB32);
            // Only the blue part differs, 60, 120 and 180, so the colour tells which row a cover
            // belongs to.
            cover.fill(QColor(200, 60, 60 + 60 * i));
            rows->item(i)->setData(Qt::DecorationRole, QPixmap::fromImage(cover));
        }
        // Spans as many columns as there are tiles, so it must come after the last add().
        grid->addWidget(rows, 1, 0, 1, tiles.size());

        page.resize(1700, 560);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const auto &tile : qAsConst(tiles)) {
            // Finds the address that was given to each tile. The last branch stands for the video,
            // so a new kind of tile needs a condition of its own before it.
            const QString url = tile.first == pdTile ? pd.image
                                : tile.first == albumTile ? album.album_image
                                : tile.first == artistTile ? artist.image
                                : tile.first == mineTile ? mine.image
                                : tile.first == trackTile ? track.album_image
                                                          : video.image;
            // The covers come over HTTP after the window is painted, so each one is polled until
            // its centre has the colour of its address.
            QTRY_COMPARE(bugsCoverCentre(tile.first, tile.second), FakeBugs::imageColour(url).rgb());
            for (QLabel *label : bugsCaptions(tile.first)) {
                QVERIFY2(!label->text().isEmpty(), tile.first->metaObject()->className());
                QVERIFY2(!label->text().contains(QChar(0x2026)), qPrintable(label->text()));
                // The text must fit the label's real width after layout. An ellipsis check alone
                // would miss text that is clipped without being shortened.
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
                // The last line must end inside the tile, otherwise its fixed height would cut the
                // caption off.
                QVERIFY2(label->geometry().bottom() < tile.first->height(), qPrintable(label->text()));
            }
        }
        // Each row shows its cover (the album-track row its play mark) left of its texts.
        const QImage shot = rows->grab().toImage();
        // Rows are 70 high, so (35, 35) is the middle of the first row's cover square, and 70 * 2
        // + 35 = 175 is the same spot in the third. The second row is left out because its play
        // mark is drawn there.
        QCOMPARE(shot.pixel(35, 35), QColor(200, 60, 60).rgb());
        QCOMPARE(shot.pixel(35, 70 * 2 + 35), QColor(200, 60, 180).rgb());
        // Leaves the picture in the temporary directory for looking at; no check depends on it.
        page.grab().save(QDir::temp().filePath("lirk-bugs-tile-gallery.png"));
    }
};

LIRK_TEST(TestBugsTiles)

#include "tst_bugstiles.moc"
