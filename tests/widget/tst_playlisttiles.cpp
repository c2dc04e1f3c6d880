/*
 * Runs the tiles of a member's own and of a friend's playlists against a fake device and a fake
 * cloud. setData() takes the listed playlist and, with a device connected, posts to the cloud for
 * the full one; a usable reply replaces the name, the stars and the tracks. A press or click then
 * hands the playlist on as JSON through the signals of the shared Linker, where the tests read it.
 * The device, the cloud and the login must stand before a tile gets its data, so init() sets them
 * up afresh for each test.
 */
#include "core/data_m_playlist.h"
#include "core/global.h"
#include "core/linker.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakecloudplaylisttracks.h"
#include "testregistry.h"
#include "tilefixture.h"
#include "widget/framefriendplaylist.h"
#include "widget/framemyplaylist.h"
#include "widget/imagelabel.h"

#include <QLabel>
#include <QtTest>

using namespace TileFixture;

namespace {

// Used for the login and for the served playlists alike, and looked for in the Authorization
// header.
const QString PLAYLIST_TOKEN = QStringLiteral("member-token");

// Differs from the fetched playlist in name and stars (2 against 4), which tells the tests whose
// data a tile holds. It has no tracks, so any track seen later came from the fetch.
QJsonObject listedPlaylist(int p_id)
{
    return QJsonObject{{"id", p_id}, {"name", "Listed"}, {"user_name", "friend"}, {"star", 2}, {"tracks", QJsonArray()}};
}

// The holder becomes the mac_address of both tracks, which decides whether a friend's track counts
// as shared. One track url has folders and a thumbnail; the other is a bare file name.
QJsonObject fetchedPlaylist(int p_id, const QString &p_holder)
{
    return QJsonObject{
        {"id", p_id},
        {"name", "Fetched"},
        {"user_name", "friend"},
        {"star", 4},
        {"isFavorite", false},
        {"thumbnails", QJsonArray{QJsonObject{{"url", "http://127.0.0.1:1/never.jpg"}}}},
        {"tracks", QJsonArray{QJsonObject{{"title", "T"}, {"url", "/music/album/t.flac"}, {"mac_address", p_holder},
                                          {"thumbnails", QJsonArray{QJsonObject{{"url", "http://x.invalid/t.jpg"}}}}},
                              QJsonObject{{"title", "Flat"}, {"url", "flat.flac"}, {"mac_address", p_holder}}}},
    };
}

} // namespace

class TestPlaylistTiles : public QObject {
    Q_OBJECT
private:
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(startDevice(*device));
        cloud = new FakeCloud;
        QVERIFY(cloud->start());
        FakeCloudMember::logIn("member", PLAYLIST_TOKEN);
    }
    void cleanup()
    {
        delete device;
        delete cloud;
        // Objects given to deleteLater() would otherwise live on into the next test; this deletes
        // them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fetchesTracksAndHandsThemToNetworkPlay()
    {
        // The route has to exist before setData(), which sends the request.
        FakeCloudPlaylistTracks::servePlaylist(*cloud, PLAYLIST_TOKEN, 99, fetchedPlaylist(99, "192.168.0.10"));
        FrameMyPlayList tile;
        tile.setData(listedPlaylist(99));
        const QString path = FakeCloudPlaylistTracks::path(99);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, path));
        const FakeHttpServer::Request request = cloud->last(FakeCloud::LegacyV3, path);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.rawQuery, QString("page=0&size=20"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + PLAYLIST_TOKEN.toUtf8());
        QCOMPARE(request.json(), (QJsonObject{{"local_ip", device->ip()}, {"mac_address", global.device.getDeviceID()}}));
        // waitFor() returned when the request came in; the tile handles the reply later.
        QTRY_COMPARE(tile.getPlayList()->getName(), QString("Fetched"));
        // The playlist handed to the fake cloud has isFavorite false, yet a member's own tile must
        // report true.
        QVERIFY(tile.getPlayList()->getIsFavorite());

        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        pressHover(&tile, 1);
        // The playlist's JSON is the second argument of the signal.
        const QJsonObject data = hover.at(0).at(1).toJsonObject();
        QCOMPARE(data.value("op_type").toInt(), 2);
        QCOMPARE(data.value("mainMenuCode").toInt(), 3);
        QCOMPARE(data.value("playListNo").toInt(), 99);
        QCOMPARE(data.value("flagPlayListMy").toBool(), true);
        QCOMPARE(data.value("op_cntStar").toInt(), 4);
        // Empty for a member's own playlist, though the reply names a user; a friend's tile puts
        // that name here.
        QCOMPARE(data.value("op_subTitle").toString(), QString());
        QCOMPARE(data.value("op_albumImg").toString(), QString("http://127.0.0.1:1/never.jpg"));
        const QJsonArray tracks = data.value("op_data").toArray();
        QCOMPARE(tracks.size(), 2);
        const QJsonObject first = tracks.at(0).toObject();
        // The url is split after its last slash: "/music/album/t.flac" gives the folder, put
        // behind the local address, and the name "t.flac".
        QCOMPARE(first.value("path").toString(), QString("http://127.0.0.1:7080/music/album/"));
        QCOMPARE(first.value("name").toString(), QString("t.flac"));
        // The holder's address with a question mark in front.
        QCOMPARE(first.value("ip").toString(), QString("?192.168.0.10"));
        QCOMPARE(first.value("title").toString(), QString("T"));
        QCOMPARE(first.value("thumbnail").toString(), QString("http://x.invalid/t.jpg"));
        // A member's own tracks lack the key altogether, whereas a friend's carry it as true or
        // false.
        QVERIFY(!first.contains("isShare"));
        // With no slash in the url there is no folder, so the path is the bare address without a
        // closing slash.
        QCOMPARE(tracks.at(1).toObject().value("path").toString(), QString("http://127.0.0.1:7080"));
        QCOMPARE(tracks.at(1).toObject().value("name").toString(), QString("flat.flac"));
    }

    void friendTrackSharedUnlessOnThisDevice()
    {
        // The tracks are held by the connected device itself, so they must not count as shared.
        FakeCloudPlaylistTracks::servePlaylist(*cloud, PLAYLIST_TOKEN, 7, fetchedPlaylist(7, global.device.getDeviceID()), true);
        FrameFriendPlayList tile(true);
        tile.setData(listedPlaylist(7));
        QTRY_COMPARE(tile.getPlayList()->getName(), QString("Fetched"));
        // Stays attached for both tiles: the first click is entry 0 and the second entry 1.
        QSignalSpy move(Linker::getInstance(), &Linker::signal_clickedMovePage);
        clickCover(&tile);
        const QJsonObject data = move.at(0).at(0).toJsonObject();
        QCOMPARE(data.value("pageCode").toString(), QString("playListInfo"));
        QCOMPARE(data.value("flagPlayListMy").toBool(), false);
        QCOMPARE(data.value("op_type").toInt(), 3);
        QCOMPARE(data.value("op_subTitle").toString(), QString("friend"));
        const QJsonObject track = data.value("op_data").toArray().at(0).toObject();
        QCOMPARE(track.value("isShare").toBool(), false);

        // The same playlist held by another device: now its track is shared.
        FakeCloudPlaylistTracks::servePlaylist(*cloud, PLAYLIST_TOKEN, 8, fetchedPlaylist(8, "AA:BB:CC:DD:EE:FF"), true);
        FrameFriendPlayList other;
        other.setData(listedPlaylist(8));
        QTRY_COMPARE(other.getPlayList()->getName(), QString("Fetched"));
        clickCover(&other);
        QCOMPARE(move.at(1).at(0).toJsonObject().value("op_data").toArray().at(0).toObject().value("isShare").toBool(),
                 true);
        // The tile made with true has the smaller cover, 14 less each way than the default.
        QCOMPARE(coverOf(&tile)->size(), QSize(186, 206));
        QCOMPARE(coverOf(&other)->size(), QSize(200, 220));
    }

    void unusableRepliesKeepListedData_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("reply");
        // Succeeds, but without the "playlist" key the tile reads from.
        QTest::newRow("no playlist") << 200 << QJsonObject{{"result", "ok"}};
        // Carries a complete playlist, so the status alone must make the tile turn it down.
        QTest::newRow("refused") << 401 << QJsonObject{{"playlist", fetchedPlaylist(5, "x")}};
    }
    void unusableRepliesKeepListedData()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, reply);
        cloud->route(FakeCloud::LegacyV3, FakeCloudPlaylistTracks::path(5), FakeHttpServer::Reply::json(reply, status));
        FrameMyPlayList tile;
        tile.setData(listedPlaylist(5));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, FakeCloudPlaylistTracks::path(5)));
        // Gives the reply time to be handled; checked at once, the listed data would still be
        // there whatever the tile did with it.
        QTest::qWait(100);
        QCOMPARE(tile.getPlayList()->getName(), QString("Listed"));
        QCOMPARE(tile.getPlayList()->getStar(), 2);
    }

    void noDeviceNoFetch()
    {
        // An empty address and id stand for no connected device.
        global.device.setData(QJsonObject{{"deviceIP", ""}, {"deviceID", ""}});
        FrameMyPlayList tile;
        tile.setData(listedPlaylist(5));
        QTest::qWait(100);
        QCOMPARE(cloud->server().requests().size(), 0);
    }

    void tileDeletedBeforeReply()
    {
        QJsonObject playlist = fetchedPlaylist(6, "x");
        // The playlist is captured by value, since the handler runs later, when the request comes
        // in.
        cloud->route(FakeCloud::LegacyV3, FakeCloudPlaylistTracks::path(6), [playlist](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject{{"playlist", playlist}});
            reply.delayMs = 200;
            return reply;
        });
        auto *tile = new FrameMyPlayList;
        tile->setData(listedPlaylist(6));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, FakeCloudPlaylistTracks::path(6)));
        // The request has arrived but its reply is held back for 200 ms, so the tile dies while
        // waiting for it.
        delete tile;
        // Twice the delay, so the reply does come in. There is nothing to compare: the test passes
        // if handling it does not touch the deleted tile.
        QTest::qWait(400);
    }

    void coverOnlyFromWebAddressWhenConnected()
    {
        QJsonObject playlist = listedPlaylist(3);
        // Points at the fake device's own server, which can then tell whether the cover was asked
        // for.
        playlist.insert("thumbnails", QJsonArray{QJsonObject{{"url", device->server().baseUrl() + "/p.jpg"}}});
        // The device has an address but no id.
        global.device.setData(QJsonObject{{"deviceIP", device->ip()}, {"deviceID", ""}});
        FrameMyPlayList tile;
        tile.setData(playlist);
        tile.grab();
        QVERIFY(device->server().waitFor("/p.jpg"));
        // The name is the one text shown; a member's own tile has no label for the user name in
        // the data.
        QCOMPARE(textLabelsOf(&tile).size(), 1);
        QCOMPARE(textLabelsOf(&tile).at(0)->text(), QString("Listed"));
    }
};

LIRK_TEST(TestPlaylistTiles)
#include "tst_playlisttiles.moc"
