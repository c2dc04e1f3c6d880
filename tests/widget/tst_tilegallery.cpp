/*
 * Fills a grid with tiles of many kinds, fed by a local device server and a fake cloud, and checks
 * them as they are really laid out and painted. The servers and the login come first, since the
 * tiles are given picture addresses as soon as they receive their data. After one fixed wait for
 * the pictures, a single loop applies the same picture and caption checks to each tile, so a new
 * kind only has to be added to the list. The painted grid is also saved as an image.
 */
#include "core/global.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "testregistry.h"
#include "tilefixture.h"
#include "widget/frameartist.h"
#include "widget/framefriendplaylist.h"
#include "widget/framelirktube.h"
#include "widget/framelirktubeplaylist.h"
#include "widget/framemusicalbum.h"
#include "widget/framemusicartist.h"
#include "widget/framemusiccomposer.h"
#include "widget/framemusicgenre.h"
#include "widget/framemyplaylist.h"
#include "widget/framepodcast.h"
#include "widget/framerecentadd.h"
#include "widget/framerecentalbum.h"
#include "widget/framevideo.h"
#include "widget/imagelabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QtTest>

using namespace TileFixture;

// One tile of every kind in a grid, shown and painted: every cover and
// frame picture is there and no caption is cut off.
class TestTileGallery : public QObject {
    Q_OBJECT
private slots:
    void everyKindShowsPicturesAndWholeCaptions()
    {
        QString error;
        QVERIFY2(writeLibrary(&error), qPrintable(error));
        FakeDevice device;
        QVERIFY(startDevice(device));
        FakeCloud cloud;
        QVERIFY(cloud.start());
        FakeCloudMember::logIn("member", "token");

        const QString cover = QStringLiteral("/covers/album_1.jpg");
        // The same picture as a full address on the device's server, for the tiles whose data
        // holds a whole URL instead of a path.
        const QString webCover = device.server().baseUrl() + cover;
        QWidget grid;
        auto *layout = new QGridLayout(&grid);
        QList<FrameWidget *> tiles;
        // Places tiles five to a row, counting those already in the list: the seventh finds six,
        // so it goes to row 6 / 5 = 1, column 6 % 5 = 1. The append must therefore come last. The
        // layout makes the grid the parent, so the grid deletes the tiles.
        const auto add = [&](FrameWidget *p_tile, const QJsonObject &p_data) {
            p_tile->setData(p_data);
            p_tile->setHover();
            layout->addWidget(p_tile, tiles.size() / 5, tiles.size() % 5);
            tiles.append(p_tile);
        };
        const QJsonObject album{{"album", "Album 1"}, {"album_id", 1}, {"album_art", cover}, {"artist", "Artist 1"},
                                {"num_of_song", 5}};
        add(new FrameRecentAlbum, album);
        add(new FrameRecentAdd(true), album);
        add(new FrameMusicAlbum, album);
        add(new FrameArtist, QJsonObject{{"artist", "Artist 1"}, {"_id", 1}, {"album_art", cover}});
        add(new FrameMusicArtist, QJsonObject{{"artist", "Artist 1"}, {"artist_id", 1}, {"number_of_tracks", 10}, {"album_art", cover}});
        add(new FrameMusicComposer, QJsonObject{{"composer", "Composer 1"}, {"number_of_tracks", 5}, {"album_art", cover}});
        add(new FrameMusicGenre, QJsonObject{{"name", "Genre 1"}, {"genre_id", 1}, {"number_of_tracks", 10}, {"album_art", cover}});
        const QJsonObject playlist{{"id", 1}, {"name", "Evening"}, {"user_name", "friend"},
                                   {"thumbnails", QJsonArray{QJsonObject{{"url", webCover}}}}};
        add(new FrameMyPlayList, playlist);
        add(new FrameFriendPlayList(true), playlist);
        // This data names no picture, yet the tile has to pass the same picture check as the
        // others.
        add(new FrameVideo, QJsonObject{{"album", "video"}});
        add(new FramePodcast, QJsonObject{{"collectionName", "Talk"}, {"artistName", "Host"}, {"artworkUrl600", webCover}});
        add(new FrameLirkTubePlayList(23, false), QJsonObject{{"no", 1}, {"title", "Tube list"}, {"coverimg", webCover}});
        // Added by hand because this tile takes its data through setDataTrack(), not setData().
        // Twelve tiles stand before it, which puts it at row 2, column 2.
        auto *tube = new FrameLirkTube(22, true);
        tube->setDataTrack(QJsonObject{{"title", "Clip"}, {"channelTitle", "Channel"}, {"hit", "5 views"},
                                       {"time", "3:15"}, {"img", webCover}, {"url", "https://www.youtube.com/watch?v=a"}});
        tube->setHover();
        layout->addWidget(tube, tiles.size() / 5, tiles.size() % 5);
        tiles.append(tube);

        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The picture checks below do not retry, so pictures that load later than this wait count
        // as missing.
        QTest::qWait(300);
        for (FrameWidget *tile : qAsConst(tiles)) {
            const QString kind = QString::number(tile->getType());
            // Only labels directly inside the cover are checked; labels nested deeper in it are
            // passed over.
            for (QLabel *picture : coverOf(tile)->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(!picture->pixmap(Qt::ReturnByValue).isNull(), qPrintable("kind " + kind));
            for (QLabel *label : textLabelsOf(tile)) {
                QVERIFY2(!label->text().isEmpty(), qPrintable("kind " + kind));
                QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->text()));
                // bottom() is the last row inside the label, so a label at y 200 with height 30
                // ends at 229 and just fits a tile 230 px high.
                QVERIFY2(label->geometry().bottom() < tile->height(), qPrintable(label->text()));
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
            }
        }
        grid.grab().save(QDir::temp().filePath("lirk-tile-gallery.png"));
    }
};

LIRK_TEST(TestTileGallery)
#include "tst_tilegallery.moc"
