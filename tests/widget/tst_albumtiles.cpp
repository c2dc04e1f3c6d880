/*
 * Tests the album tiles against a generated music library and a fake device that serves covers
 * over HTTP. The library is written once for the whole run, while the device is new for each test,
 * so request counts start afresh. A test fills a tile from a JSON row, then paints it or presses
 * its buttons, and checks the requests that reached the server or the signals that came out of the
 * Linker singleton. Track lists come from the library database, not from the row given to the
 * tile.
 */
#include "core/dataalbum.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/sqlitehelper.h"
#include "fakedevicefiles.h"
#include "tilefixture.h"
#include "testregistry.h"
#include "widget/framemusicalbum.h"
#include "widget/framerecentadd.h"
#include "widget/framerecentalbum.h"
#include "widget/imagelabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The generated library: track i lies on album ((i-1) % 8) + 1 as its
// track number ((i-1) / 8) + 1, so album 3 holds tracks 3, 11, 19, 27, 35.
QJsonObject albumRow(int p_albumId, const QString &p_albumArt)
{
    // The song count is 12 for every id, although the library holds five tracks of album 3. A
    // caption of "12 Song" therefore comes from the row, and a list of five tracks from the
    // database.
    return QJsonObject{{"album", MediaDbGenerator::albumName(p_albumId)}, {"album_id", p_albumId},
                       {"album_art", p_albumArt}, {"artist", "Artist of " + QString::number(p_albumId)},
                       {"num_of_song", 12}};
}

// Must match the paths stored in the generated library, because coverRulesPerTile compares a
// looked-up path with this one.
QString coverPath(int p_albumId)
{
    return QStringLiteral("/covers/album_%1.jpg").arg(p_albumId);
}

} // namespace

using namespace TileFixture;

class TestAlbumTiles : public QObject {
    Q_OBJECT
private:
    // Owned by the test class: init() creates it and cleanup() deletes it, also after a failed
    // test.
    FakeDevice *device = nullptr;

private slots:
    // Runs once before the tests, so a test that changes the library has to put it back.
    void initTestCase()
    {
        QString error;
        QVERIFY2(TileFixture::writeLibrary(&error), qPrintable(error));
    }
    void init()
    {
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
    }
    void cleanup()
    {
        delete device;
        // Deferred deletions are carried out here, so that objects released in one test do not
        // live on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Filling a tile and calling setHover() must neither request the cover nor set the captions;
    // the first paint does both.
    void coverLoadsAtFirstPaintOnly()
    {
        FrameMusicAlbum tile;
        tile.setData(albumRow(3, coverPath(3)));
        tile.setHover();
        // Gives a wrongly sent request time to arrive before the count is taken.
        QTest::qWait(100);
        QCOMPARE(device->server().requests().size(), 0);
        for (QLabel *label : textLabelsOf(&tile))
            QVERIFY(label->text().isEmpty());

        // grab() paints the tile into a pixmap without showing it, which is enough to start the
        // loading.
        tile.grab();
        QVERIFY(device->server().waitFor(coverPath(3)));
        QCOMPARE(device->server().last(coverPath(3)).path, coverPath(3));
        QCOMPARE(textLabelsOf(&tile).at(0)->text(), QString("Album 3"));
        QCOMPARE(textLabelsOf(&tile).at(1)->text(), QString("12 Song"));
        // The second paint must not ask again, so the count stays at 1 after another wait.
        tile.grab();
        QTest::qWait(100);
        QCOMPARE(device->server().requests().size(), 1);
    }

    // Three tiles are painted but only one may fetch. The tile without a path stays without a
    // cover, the recent album finds its missing path by album id, and the unconnected tile sends
    // nothing.
    void coverRulesPerTile()
    {
        FrameMusicAlbum noPath;
        noPath.setData(albumRow(2, QString()));
        FrameRecentAlbum lookedUp;
        lookedUp.setData(albumRow(4, QString()));
        QCOMPARE(lookedUp.getAlbum()->getAlbum_art(), coverPath(4));
        noPath.grab();
        lookedUp.grab();
        QVERIFY(device->server().waitFor(coverPath(4)));

        FrameRecentAdd notConnected;
        notConnected.setData(albumRow(5, coverPath(5)));
        // Cleared after setData() but before the paint, so it is the connection state at paint
        // time that has to count.
        global.flagConnected = false;
        notConnected.grab();
        QTest::qWait(100);
        QCOMPARE(device->server().requests().size(), 1);
        QCOMPARE(device->server().requests().at(0).path, coverPath(4));
    }

    void playSendsTracksInTrackOrder()
    {
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        FrameMusicAlbum tile;
        tile.setData(albumRow(3, coverPath(3)));
        pressHover(&tile, 1);
        QCOMPARE(hover.size(), 1);
        QCOMPARE(hover.at(0).at(0).toString(), QString("play"));
        const QJsonObject data = hover.at(0).at(1).toJsonObject();
        QCOMPARE(data.value("op_type").toInt(), 11);
        QCOMPARE(data.value("mainMenuCode").toInt(), 1);
        QCOMPARE(data.value("isAlbum").toBool(), true);
        QCOMPARE(data.value("op_mainTitle").toString(), QString("Album 3"));
        // This kind of tile leaves the subtitle empty, whereas the recent-add tile in the next
        // test puts the artist there.
        QCOMPARE(data.value("op_subTitle").toString(), QString());
        QCOMPARE(data.value("op_albumImg").toString(), coverPath(3));
        QCOMPARE(data.value("op_cntStar").toInt(), 0);
        // The playlist entries belong to "more"; "play" must leave the key out altogether, not
        // send it empty.
        QVERIFY(!data.contains("music_plylist_add"));
        const QJsonArray tracks = data.value("op_data").toArray();
        QCOMPARE(titlesOf(tracks), (QStringList{"Track 3", "Track 11", "Track 19", "Track 27", "Track 35"}));
        QCOMPARE(tracks.at(0).toObject().value("album_art").toString(), coverPath(3));
        QCOMPARE(tracks.at(0).toObject().value("data").toString(), QString("/storage/music/Album 3/Track 3.flac"));
    }

    void moreAddsPlaylistTracks()
    {
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        FrameRecentAdd tile;
        tile.setData(albumRow(3, coverPath(3)));
        pressHover(&tile, 2);
        QCOMPARE(hover.at(0).at(0).toString(), QString("more"));
        const QJsonObject data = hover.at(0).at(1).toJsonObject();
        QCOMPARE(data.value("op_type").toInt(), 1);
        QCOMPARE(data.value("op_subTitle").toString(), QString("Artist of 3"));
        const QJsonArray adds = data.value("music_plylist_add").toArray();
        QCOMPARE(adds.size(), 5);
        // The whole object is compared, so a field too many fails the test just as a missing or
        // changed one does.
        const QJsonObject expected{
            {"album", "Album 3"},
            {"artists", QJsonArray{QJsonObject{{"name", MediaDbGenerator::artistName(3)}}}},
            {"client_id", "3"},
            {"thumbnails", QJsonArray{QJsonObject{{"url", coverPath(3)}}}},
            {"title", "Track 3"},
            {"url", "/storage/music/Album 3/Track 3.flac"},
            {"isFavorite", false},
            {"isSelected", false},
            {"mac_address", global.device.getDeviceID()},
            {"type", "music"},
        };
        QCOMPARE(adds.at(0).toObject(), expected);
    }

    void clickOpensAlbumPage()
    {
        QSignalSpy move(Linker::getInstance(), &Linker::signal_clickedMovePage);
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        FrameRecentAlbum tile;
        // The library has albums 1 to 8 only, so id 99 finds neither a cover nor tracks.
        tile.setData(albumRow(99, QString()));
        QVERIFY(tile.getAlbum()->getAlbum_art().isEmpty());
        clickCover(&tile);
        QCOMPARE(move.size(), 1);
        const QJsonObject data = move.at(0).at(0).toJsonObject();
        QCOMPARE(data.value("pageCode").toString(), QString("albumInfo"));
        QCOMPARE(data.value("op_type").toInt(), 0);
        // The key must be there with an empty array: a missing key would give an undefined value,
        // which does not equal one.
        QCOMPARE(data.value("op_data"), QJsonValue(QJsonArray()));
        pressHover(&tile, 2);
        QCOMPARE(hover.at(0).at(1).toJsonObject().value("music_plylist_add"), QJsonValue(QJsonArray()));
        pressHover(&tile, 0); // hidden, and never sends "fav"
        QVERIFY(tile.findChild<ImageLabel *>()->findChild<QPushButton *>("btn_0")->isHidden());
    }

    // With the database moved away, a press must still send its signal, with empty arrays in place
    // of tracks.
    void missingDatabaseGivesEmptyTracks()
    {
        QVERIFY(QFile::rename(SqliteHelper::pathLirk(), SqliteHelper::pathLirk() + ".away"));
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        FrameMusicAlbum tile;
        tile.setData(albumRow(3, coverPath(3)));
        pressHover(&tile, 2);
        // QFile::rename() does not overwrite, so a file that appeared at this path in the meantime
        // has to go first.
        QFile::remove(SqliteHelper::pathLirk());
        QVERIFY(QFile::rename(SqliteHelper::pathLirk() + ".away", SqliteHelper::pathLirk()));
        // Checked only after the library is back, because a failing check leaves the function at
        // once and later tests need the database.
        QCOMPARE(hover.size(), 1);
        QCOMPARE(hover.at(0).at(1).toJsonObject().value("op_data"), QJsonValue(QJsonArray()));
        QCOMPARE(hover.at(0).at(1).toJsonObject().value("music_plylist_add"), QJsonValue(QJsonArray()));
    }

    void tileDeletedWhileCoverLoads()
    {
        // The reply is held back 300 ms, which leaves time to delete the tile while its request is
        // open.
        device->server().route(coverPath(6), [](const FakeHttpServer::Request &p_request) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes(fakeCoverPicture(p_request.path), "image/jpeg");
            reply.delayMs = 300;
            return reply;
        });
        auto *tile = new FrameRecentAlbum;
        tile->setData(albumRow(6, coverPath(6)));
        tile->grab();
        QVERIFY(device->server().waitFor(coverPath(6)));
        delete tile;
        // Longer than the 300 ms delay, so the reply comes in while the tile is already gone.
        QTest::qWait(500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void rowOfTilesShowsCoversAndWholeCaptions()
    {
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        // The tiles start without a parent; adding them to the layout hands them to the row, which
        // deletes them at the end.
        QList<FrameWidget *> tiles{new FrameMusicAlbum, new FrameRecentAlbum, new FrameRecentAlbum(true),
                                   new FrameRecentAdd, new FrameRecentAdd(true)};
        for (int i = 0; i < tiles.size(); ++i) {
            tiles.at(i)->setData(albumRow(i + 1, coverPath(i + 1)));
            tiles.at(i)->setHover();
            layout->addWidget(tiles.at(i));
        }
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // Each of the five tiles asks for its own cover, albums 1 to 5, once the row is on screen.
        QTRY_COMPARE(device->server().requests().size(), tiles.size());
        for (FrameWidget *tile : tiles) {
            auto *cover = tile->findChild<ImageLabel *>();
            auto *picture = cover->findChild<QLabel *>();
            const QImage fallback = QPixmap(":/images/def_mus_200.png").toImage();
            // The cover arrives some time after the request, so this polls until the picture is no
            // longer the default one.
            QTRY_VERIFY(picture->pixmap(Qt::ReturnByValue).toImage() != fallback);
            QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), cover->size());
            for (QLabel *label : textLabelsOf(tile)) {
                QVERIFY(!label->text().isEmpty());
                // 0x2026 is the ellipsis character, the mark of a caption that was cut short.
                QVERIFY(!label->text().contains(QChar(0x2026)));
                QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->text()));
                QVERIFY(label->geometry().bottom() <= tile->height());
            }
        }
        row.grab().save(QDir::temp().filePath("lirk-album-tiles.png"));
    }
};

LIRK_TEST(TestAlbumTiles)
#include "tst_albumtiles.moc"
