// The Qobuz tiles: heights per kind and size, the playlist background, the
// hover buttons and what a click reports, the video badge, covers fetched
// only once painted, and a gallery of every kind with whole captions.
#include "fakeqobuz.h"
#include "testregistry.h"

#include "qobuz/itemalbum_qobuz.h"
#include "qobuz/itemartist_qobuz.h"
#include "qobuz/itemimage_playlist_qobuz.h"
#include "qobuz/itemimage_video_qobuz.h"
#include "qobuz/itemplaylist_qobuz.h"
#include "qobuz/itemvideo_qobuz.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using tidal::AbstractItem;

namespace {

// The buttons are named by position, "btn_0" to "btn_3"; on these tiles 2 is play and 3 is more.
// The result is null if the tile has no such button, and the callers use it unchecked.
QPushButton *qobuzHoverButton(QWidget *p_tile, int p_position)
{
    return p_tile->findChild<QPushButton *>(QString("btn_%1").arg(p_position));
}

// The centre pixel of the cover label of the tile (the label of the picture's size).
QRgb qobuzCoverCentre(QWidget *p_tile, const QSize &p_size)
{
    for (QLabel *label : p_tile->findChildren<QLabel *>())
        if (label->minimumSize() == p_size && label->maximumSize() == p_size) {
            // A label without a picture gives a null image and the result 0. That is fully
            // transparent, so it differs from the opaque colours the tests expect, and a QTRY
            // comparison goes on polling until the cover is there.
            const QImage image = label->pixmap(Qt::ReturnByValue).toImage();
            return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
        }
    return 0;
}

} // namespace

// Tests the tiles on their own, without a page or a login. Heights, buttons and clicks need no
// server, so those tests build a tile and ask it directly; the cover tests start a fake server
// that paints one-colour pictures and counts how often they are fetched.
class TestQobuzTiles : public QObject {
    Q_OBJECT
private slots:
    // QSignalSpy can store the click mode of signal_clicked only if the type is registered with
    // the meta-type system.
    void initTestCase() { qRegisterMetaType<AbstractItem::ClickMode>(); }

    void heights_data()
    {
        QTest::addColumn<int>("kind"); // 0 album, 1 artist, 2 playlist, 3 video
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("height");
        QTest::newRow("album 200") << 0 << int(AbstractItem::Square_200x200) << 256;
        QTest::newRow("artist 186") << 1 << int(AbstractItem::Square_186x186) << 214;
        // 5 + 2 x 18 + picture with its 20 px background + gap.
        QTest::newRow("playlist 200") << 2 << int(AbstractItem::Square_200x200) << 5 + 36 + 220 + 15;
        // The 186 px picture with its 20 px background makes 206, so the tile is 5 + 36 + 206 + 15
        // = 262 high.
        QTest::newRow("playlist 384") << 2 << int(AbstractItem::Ractangle_384x186) << 5 + 36 + 206 + 15;
        // A video has no background around the picture: 188 enters the sum as it is, the gap is
        // 10, and the total is 239.
        QTest::newRow("video 340") << 3 << int(AbstractItem::Ractangle_340x188) << 5 + 36 + 188 + 10;
    }
    void heights()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, height);
        const auto sizeMode = AbstractItem::ImageSizeMode(mode);
        std::unique_ptr<AbstractItem> tile;
        if (kind == 0)
            tile = std::make_unique<qobuz::ItemAlbum_qobuz>(0, 0, sizeMode);
        else if (kind == 1)
            tile = std::make_unique<qobuz::ItemArtist_qobuz>(0, 0, sizeMode);
        else if (kind == 2)
            tile = std::make_unique<qobuz::ItemPlaylist_qobuz>(0, 0, sizeMode);
        else
            tile = std::make_unique<qobuz::ItemVideo_qobuz>(0, 0, sizeMode);
        // The height is settled by the constructor, before the tile has data, and get_fixedHeight
        // has to agree with the real one.
        QCOMPARE(tile->height(), height);
        QCOMPARE(tile->get_fixedHeight(), height);

        // Every kind reports a click on its picture as AllBox.
        QSignalSpy clicked(tile.get(), &AbstractItem::signal_clicked);
        tile->findChild<QPushButton *>("btn_allBox")->click();
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().value<AbstractItem::ClickMode>(), AbstractItem::AllBox);
    }

    void playlistBackgroundFollowsWidth()
    {
        qobuz::ItemImage_Playlist_qobuz wide(384, 186);
        QCOMPARE(wide.height(), 186 + 20);
        bool flagQobuzBackground = false;
        const QImage expected = QPixmap(":/images/playlist_bg_qobuz.png").toImage();
        // Looks for a label that is not hidden and whose picture equals the resource pixel by
        // pixel. The tile is not shown, so isVisible() would be false for its labels; isHidden()
        // tells whether a label itself is hidden.
        for (QLabel *label : wide.findChildren<QLabel *>())
            flagQobuzBackground |= !label->isHidden() && label->pixmap(Qt::ReturnByValue).toImage() == expected;
        QVERIFY(flagQobuzBackground);
    }

    void hoverButtons()
    {
        qobuz::ItemArtist_qobuz artist(0, 0, AbstractItem::Square_186x186);
        // An artist tile offers more but not play, while the album tile below offers both.
        // Positions 0 and 1 stay hidden on the two kinds.
        QVERIFY(qobuzHoverButton(&artist, 2)->isHidden()); // play
        QVERIFY(!qobuzHoverButton(&artist, 3)->isHidden()); // more
        QVERIFY(qobuzHoverButton(&artist, 0)->isHidden() && qobuzHoverButton(&artist, 1)->isHidden());

        qobuz::ItemAlbum_qobuz album(0, 0, AbstractItem::Square_200x200);
        QVERIFY(!qobuzHoverButton(&album, 2)->isHidden());
        QVERIFY(qobuzHoverButton(&album, 0)->isHidden() && qobuzHoverButton(&album, 1)->isHidden());
        QSignalSpy clicked(&album, &AbstractItem::signal_clicked);
        qobuzHoverButton(&album, 2)->click();
        qobuzHoverButton(&album, 3)->click();
        QCOMPARE(clicked.at(0).first().value<AbstractItem::ClickMode>(), AbstractItem::PlayBtn);
        QCOMPARE(clicked.at(1).first().value<AbstractItem::ClickMode>(), AbstractItem::MoreBtn);
    }

    void videoBadge_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 s hidden") << 0 << QString();
        // 75 s is 1 x 60 + 15. The next row, 3700 s, is 3600 + 60 + 40: with an hour in front, the
        // minutes get two digits. An empty text stands for a hidden badge.
        QTest::newRow("75 s") << 75 << "1:15";
        QTest::newRow("an hour and more") << 3700 << "1:01:40";
    }
    void videoBadge()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        qobuz::ItemVideo_qobuz tile(0, 0, AbstractItem::Ractangle_340x188);
        qobuz::VideoItemData video;
        video.duration = seconds;
        tile.setData(video);
        tile.grab();
        QLabel *badge = nullptr;
        // The badge has no name to search for, so it is recognised by its size of 80 x 30 and by
        // having no graphics effect.
        for (QLabel *label : tile.findChildren<QLabel *>())
            if (label->size() == QSize(80, 30) && label->graphicsEffect() == nullptr)
                badge = label;
        QVERIFY(badge);
        QCOMPARE(!badge->isHidden(), !text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(badge->text(), text);
    }

    void coverOnlyOncePainted()
    {
        FakeQobuz fake;
        QVERIFY(fake.start());
        qobuz::AlbumItemData album;
        album.image_small = fake.coverUrl("album", Qt::red);
        album.title = "Album";
        // Both tiles get the same data, but this one is not painted. The single request counted at
        // the end therefore belongs to the other tile.
        qobuz::ItemAlbum_qobuz never(0, 0, AbstractItem::Square_200x200);
        never.setData(album);
        qobuz::ItemAlbum_qobuz painted(1, 0, AbstractItem::Square_200x200);
        painted.setData(album);
        QTest::qWait(100);
        QCOMPARE(fake.coverRequests(), 0);
        painted.grab();
        // The second painting must not fetch the cover again. The wait after the colour check
        // gives such a request time to be counted.
        painted.grab();
        QTRY_COMPARE(qobuzCoverCentre(&painted, QSize(200, 200)), QColor(Qt::red).rgb());
        QTest::qWait(100);
        QCOMPARE(fake.coverRequests(), 1);
    }

    // One tile of every kind in a row, painted: every cover arrives and no
    // caption is cut.
    void gallery()
    {
        FakeQobuz fake;
        QVERIFY(fake.start());
        QWidget row;
        row.setStyleSheet("background-color:#212121;");
        auto *layout = new QHBoxLayout(&row);
        qobuz::AlbumItemData album;
        album.image_small = fake.coverUrl("album", Qt::red);
        album.title = "Album";
        album.list_artist_name = QStringList{"Artist"};
        // Built without a parent; adding the tile to the layout hands it to the row, which then
        // deletes it.
        auto *albumTile = new qobuz::ItemAlbum_qobuz(0, 0, AbstractItem::Square_200x200);
        albumTile->setData(album);
        qobuz::ArtistItemData artist;
        artist.image_medium = fake.coverUrl("artist", Qt::green);
        artist.name = "Artist";
        auto *artistTile = new qobuz::ItemArtist_qobuz(0, 0, AbstractItem::Square_186x186);
        artistTile->setData(artist);
        qobuz::PlaylistItemData playlist;
        playlist.image = fake.coverUrl("playlist", Qt::blue);
        playlist.title = "Playlist";
        playlist.ownerName = "Owner";
        auto *playlistTile = new qobuz::ItemPlaylist_qobuz(0, 0, AbstractItem::Square_200x200);
        playlistTile->setData(playlist);
        qobuz::VideoItemData video;
        video.image = fake.coverUrl("video", Qt::yellow);
        video.title = "Video";
        video.list_artist_name = QStringList{"A", "B"};
        video.duration = 3700;
        auto *videoTile = new qobuz::ItemVideo_qobuz(0, 0, AbstractItem::Ractangle_340x188);
        videoTile->setData(video);
        for (QWidget *tile : QList<QWidget *>{albumTile, artistTile, playlistTile, videoTile})
            layout->addWidget(tile, 0, Qt::AlignTop);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        row.grab();
        // Each kind has its own colour, so a cover that landed on the wrong tile would fail here
        // too.
        QTRY_COMPARE(qobuzCoverCentre(albumTile, QSize(200, 200)), QColor(Qt::red).rgb());
        QTRY_COMPARE(qobuzCoverCentre(artistTile, QSize(186, 186)), QColor(Qt::green).rgb());
        QTRY_COMPARE(qobuzCoverCentre(playlistTile, QSize(200, 200)), QColor(Qt::blue).rgb());
        QTRY_COMPARE(qobuzCoverCentre(videoTile, QSize(340, 188)), QColor(Qt::yellow).rgb());
        QStringList captions;
        // Empty labels and the video badge, "1:01:40", are no captions, and the colon sorts the
        // badge out. U+2026 is the ellipsis that an elided text ends in.
        for (QLabel *label : row.findChildren<QLabel *>()) {
            if (label->text().isEmpty() || label->text().contains(':'))
                continue;
            captions << label->text();
            QVERIFY2(!label->text().contains(QChar(0x2026)), qPrintable(label->text()));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        }
        // The loop above would also pass without a single caption, so the expected texts are
        // looked up here. "A, B" is the video's artist list joined.
        for (const QString caption : {"Album", "Artist", "Playlist", "Owner", "Video", "A, B"})
            QVERIFY2(captions.contains(caption), qPrintable(captions.join('|')));
        // Leaves the row as a picture to look at in the temporary directory; whether saving worked
        // has no effect on the result.
        row.grab().save(QDir::temp().filePath("lirk-qobuz-tile-gallery.png"));
    }
};

LIRK_TEST(TestQobuzTiles)

#include "tst_qobuztiles.moc"
