// The artist page on a generated library, against the fake device and
// cloud: its tracks in track order with their own covers, its albums by
// name, the picture (address by item type, a circle, an earlier artist's
// dropped), play all and shuffle, and a row put into a playlist with its
// own cover uploaded.
#include "musicfakes.h"
#include "testregistry.h"
#include "testkit.h"

#include "core/global.h"
#include "core/linker.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudaddplaylist.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "librarydbfixture.h"
#include "music/artistinfo.h"
#include "music/proc_addtackinplaylist.h"
#include "playlistchooserprobe.h"
#include "widget/framemusicalbum.h"
#include "widget/trackinfo.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Shared by the started fakes and by the playlist routes below, so the member's requests carry the
// token those routes expect.
const QString ARTISTTEST_TOKEN = QStringLiteral("artist-member-token");

// The artist is taken from the first track in op_data; the title plays no part. The item type
// decides how p_picture is understood, which the picture test varies through p_opType.
QJsonObject artistMessage(const QString &p_artist, int p_opType = 4, const QString &p_picture = "/covers/album_1.jpg")
{
    return QJsonObject{{"pageCode", "artistInfo"}, {"op_type", p_opType}, {"op_albumImg", p_picture},
                       {"op_data", QJsonArray{QJsonObject{{"title", "any"}, {"artist", p_artist}}}}};
}

// What each row hands to the item menu, in row order.
QList<QJsonObject> artistRowMenus(ArtistInfo &p_page)
{
    // The rows report through the one Linker of the application, so the spy sits there. A click
    // emits at once, so the calls stand in row order. The message is the second argument of the
    // signal, hence at(1).
    QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
    for (TrackInfo *row : p_page.findChildren<TrackInfo *>())
        row->findChild<QPushButton *>("btn_icon_menu")->click();
    QList<QJsonObject> menus;
    for (const QList<QVariant> &call : hover)
        menus << call.at(1).toJsonObject();
    return menus;
}

// A tile is made to act as if clicked, and the title is read from the message it sends for moving
// to its page. The slot is called by name through the meta-object system, so the test needs no
// access to it. The titles come in the order of the tiles.
QStringList artistAlbumTitles(ArtistInfo &p_page)
{
    QSignalSpy moved(Linker::getInstance(), &Linker::signal_clickedMovePage);
    for (FrameMusicAlbum *tile : p_page.findChildren<FrameMusicAlbum *>())
        QMetaObject::invokeMethod(tile, "slot_clickedItem");
    QStringList titles;
    for (const QList<QVariant> &call : moved)
        titles << call.first().toJsonObject().value("op_mainTitle").toString();
    return titles;
}

// Read as a copy, with its alpha channel, which the circle check needs.
QImage artistPictureOf(ArtistInfo &p_page)
{
    return p_page.findChild<QLabel *>("lb_picture")->pixmap(Qt::ReturnByValue).toImage();
}

// Built with the page's own scaling, because the tests compare whole images to tell whether a
// fetched picture has replaced it.
QImage artistDefaultPicture()
{
    return QPixmap(":/images/def_mus_300.png").scaled(300, 300, Qt::KeepAspectRatio).toImage();
}

} // namespace

// The library of init() has 40 tracks on 8 albums by 5 artists. Artist 1 therefore has albums 1
// and 6 with five tracks each: 1, 9, 17, 25, 33 and 6, 14, 22, 30, 38. The tens in the tests are
// these rows.
class TestArtistInfo : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

private slots:
    void init()
    {
        QVERIFY(MusicFakes::start(device, cloud, ARTISTTEST_TOKEN));
        // Every row of a member's page asks this, so it gets an answer that marks nothing as a
        // favourite.
        cloud->route(FakeCloud::LegacyV3Beta, "/track/isfavorite", FakeHttpServer::Reply::json(QJsonObject{}));
        MediaDbSpec spec;
        spec.tracks = 40;
        spec.albums = 8;
        spec.artists = 5;
        QString error;
        // Album 6 of Artist 1 has no cover.
        QVERIFY2(LibraryDbFixture::install(spec, {"DELETE FROM album_art WHERE album_id = 6"}, &error),
                 qPrintable(error));
    }
    void cleanup()
    {
        // A dialog entry left pending by one test would otherwise reach the next one.
        QCOMPARE(DialogHook::pending(), 0);
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    // A row's favourite is the member's: a guest's artist page asks the
    // cloud about none of its rows, a member's about each.
    void rowFavouriteChecksAreTheMembers_data()
    {
        QTest::addColumn<bool>("flagMember");
        QTest::newRow("member") << true;
        QTest::newRow("guest") << false;
    }
    void rowFavouriteChecksAreTheMembers()
    {
        QFETCH(bool, flagMember);
        if (!flagMember)
            FakeCloudMember::logOut();
        ArtistInfo page;
        page.setData(artistMessage("Artist 1"));
        // Confirms that the ten rows exist, also for the guest, so that a count of zero requests
        // cannot come from an empty page.
        QCOMPARE(artistRowMenus(page).size(), 10);
        if (flagMember)
            QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/isfavorite", 10));
        // Leaves time for an eleventh request, or for a guest's first one, to arrive before the
        // exact count is taken.
        QTest::qWait(200);
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/track/isfavorite").size(), flagMember ? 10 : 0);
    }

    // The two albums are interleaved: both first tracks, then both second tracks, and so on.
    // Albums are sorted by name. The same page is then given another artist and finally a message
    // without one, to see that nothing of the earlier lists remains.
    void artistListsTracksInTrackOrderAndAlbumsByName()
    {
        ArtistInfo page;
        QSignalSpy names(&page, &ArtistInfo::signal_changedMenuName);
        page.setData(artistMessage("Artist 1"));
        QCOMPARE(names.last().first().toString(), QString("Artist 1"));
        QCOMPARE(page.findChild<QLabel *>("lb_name")->text(), QString("Artist 1"));

        // Albums 1 and 6, five tracks each; track numbers 1 to 5 on both.
        const QList<QJsonObject> menus = artistRowMenus(page);
        QCOMPARE(menus.size(), 10);
        int lastTrackNumber = 0;
        for (const QJsonObject &menu : menus) {
            QCOMPARE(menu.value("op_type").toInt(), 15);
            const QJsonObject track = menu.value("op_data").toArray().first().toObject();
            const int id = track.value("id").toString().toInt();
            // Tracks are dealt over 8 albums in turn, so the number within an album follows from
            // the id: 1 and 6 give 1, 9 and 14 give 2, 33 and 38 give 5. Equal numbers may come in
            // either order, so the check is only that they never fall.
            const int trackNumber = (id - 1) / 8 + 1;
            QVERIFY(trackNumber >= lastTrackNumber);
            lastTrackNumber = trackNumber;
            const int album = track.value("album_id").toInt();
            // Each row carries the cover of its own album and not the picture of the page. Album 6
            // lost its cover in init(), so its rows must hand on an empty path and not borrow that
            // of album 1.
            QCOMPARE(menu.value("op_albumImg").toString(),
                     album == 6 ? QString() : QString("/covers/album_%1.jpg").arg(album));
        }
        QCOMPARE(artistAlbumTitles(page), (QStringList{"Album 1", "Album 6"}));

        // Another artist replaces both lists; no artist at all reads nothing.
        page.setData(artistMessage("Artist 2"));
        // No event loop runs between setData() and this reading, so the tiles of the first artist
        // have to be gone from the page when setData() returns, not some time later.
        QCOMPARE(artistAlbumTitles(page), (QStringList{"Album 2", "Album 7"}));
        page.setData(QJsonObject{{"pageCode", "artistInfo"}});
        QCOMPARE(names.last().first().toString(), QString());
        QCOMPARE(page.findChildren<TrackInfo *>().size(), 0);
        QCOMPARE(page.findChildren<FrameMusicAlbum *>().size(), 0);
    }

    // Addresses are written with {base} because this function runs before init() has started a
    // device for the row. The same full address is given to types 2 and 15, and only the first may
    // fetch it.
    void pictureFollowsTheItemType_data()
    {
        QTest::addColumn<int>("opType");
        QTest::addColumn<QString>("picture"); // {base}: the fake device's address
        QTest::addColumn<QString>("fetched"); // empty: nothing fetched
        QTest::newRow("device path") << 4 << "/pictures/artist.jpg" << "/pictures/artist.jpg";
        QTest::newRow("full address of a type that has one") << 2 << "{base}/pictures/web.jpg" << "/pictures/web.jpg";
        QTest::newRow("full address of another type") << 15 << "{base}/pictures/web.jpg" << QString();
        QTest::newRow("not a picture") << 4 << "/pictures/broken.jpg" << QString();
    }
    void pictureFollowsTheItemType()
    {
        QFETCH(int, opType);
        QFETCH(QString, picture);
        QFETCH(QString, fetched);
        device->server().route("/pictures/broken.jpg", FakeHttpServer::Reply::bytes("not a picture", "image/jpeg"));
        ArtistInfo page;
        page.setData(artistMessage("Artist 1", opType, picture.replace("{base}", device->server().baseUrl())));
        QCOMPARE(artistPictureOf(page), artistDefaultPicture());
        // An empty value covers both ways of ending with the default: an address that must not be
        // fetched, and a reply that is no picture. The wait lets either go wrong before the label
        // is compared.
        if (fetched.isEmpty()) {
            QTest::qWait(200);
            QCOMPARE(device->server().count("/pictures/web.jpg"), 0);
            QCOMPARE(artistPictureOf(page), artistDefaultPicture());
            return;
        }
        QVERIFY(device->server().waitFor(fetched));
        QTRY_VERIFY(artistPictureOf(page) != artistDefaultPicture());
        const QImage shown = artistPictureOf(page);
        QCOMPARE(shown.size(), QSize(300, 300));
        // The centre lies at 150, 150 and the radius is 150. The point 2, 2 is about 209 away and
        // has to be transparent, while the centre has to be opaque.
        QCOMPARE(qAlpha(shown.pixel(2, 2)), 0); // a circle: the corners stay clear
        QCOMPARE(qAlpha(shown.pixel(150, 150)), 255);
    }

    // The first picture is held back for 300 ms and the second is not, so the older one arrives
    // after the newer is shown and must not replace it.
    void pictureOfAnEarlierArtistIsDropped()
    {
        device->server().route("/pictures/slow.jpg", [](const FakeHttpServer::Request &p_request) {
            auto reply = FakeHttpServer::Reply::bytes(fakeCoverPicture(p_request.path), "image/jpeg");
            reply.delayMs = 300;
            return reply;
        });
        ArtistInfo page;
        page.setData(artistMessage("Artist 1", 4, "/pictures/slow.jpg"));
        // Changing the artist before this request is out might leave no late answer to drop.
        QVERIFY(device->server().waitFor("/pictures/slow.jpg"));
        page.setData(artistMessage("Artist 2", 4, "/pictures/fast.jpg"));
        QTRY_VERIFY(artistPictureOf(page) != artistDefaultPicture());
        const QImage second = artistPictureOf(page);
        // Longer than the delay of the slow picture, counted from a moment after it was requested,
        // so its reply has arrived by the time the images are compared.
        QTest::qWait(500);
        QCOMPARE(artistPictureOf(page), second);
    }

    void playAllAndShuffle_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shuffle");
        QTest::newRow("play all") << "Play all" << 0;
        QTest::newRow("shuffle") << "Shuffle play" << 1;
    }
    // The ids sent are compared with the ids the rows report through their menus, in order. This
    // holds for shuffle as well: the flag alone differs, and the list stays as the page shows it.
    void playAllAndShuffle()
    {
        QFETCH(QString, button);
        QFETCH(int, shuffle);
        device->route("/music_song", FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));
        ArtistInfo page;
        page.setData(artistMessage("Artist 1"));
        TestKit::buttonOf(&page, button)->click();
        QVERIFY(device->waitFor("/music_song"));
        const QJsonObject body = device->last("/music_song").json();
        QCOMPARE(body.value("shuffle").toInt(), shuffle);
        QCOMPARE(body.value("musicPlayType").toInt(), 12);
        const QJsonArray music = body.value("music").toArray();
        QCOMPARE(music.size(), 10);
        QStringList ids;
        for (const QJsonObject &menu : artistRowMenus(page))
            ids << menu.value("op_data").toArray().first().toObject().value("id").toString();
        QStringList sent;
        for (const QJsonValue &track : music)
            sent << track.toObject().value("id").toString();
        QCOMPARE(sent, ids);
    }

    // A row goes into playlist 7, then its own cover goes up as its
    // thumbnail; a new playlist from a row is made with that row's file.
    void rowIntoAPlaylistUploadsItsOwnCover()
    {
        FakeCloudAddPlaylist::serveMusicPlaylists(
            *cloud, ARTISTTEST_TOKEN,
            QJsonArray{QJsonObject{{"id", 7}, {"name", "Seven"}, {"totalcount", 3}, {"thumbnails", QJsonArray()}}});
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/7/track/add", ARTISTTEST_TOKEN,
                                          QJsonObject{{"result", "success"}});
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/create", ARTISTTEST_TOKEN,
                                          QJsonObject{{"result", "success"}});
        FakeCloudAddPlaylist::serveThumbnailUpload(*cloud, ARTISTTEST_TOKEN);
        ArtistInfo page;
        page.setData(artistMessage("Artist 1", 4, "/pictures/artist.jpg"));
        // Waits until the page shows the artist's own picture, as its path is what the added track
        // will name below.
        QTRY_VERIFY(artistPictureOf(page) != artistDefaultPicture());
        const QList<QJsonObject> menus = artistRowMenus(page);
        int row = 0;
        // Rows of album 6 have no cover to upload, so the first row that has one is looked for.
        // Album 1 provides five such rows, so the loop ends within the list.
        while (menus.at(row).value("op_albumImg").toString().isEmpty())
            ++row;
        const QJsonObject track = menus.at(row).value("op_data").toArray().first().toObject();
        const QString cover = menus.at(row).value("op_albumImg").toString();
        Proc_AddTackInPlayList *adder = page.findChild<Proc_AddTackInPlayList *>();

        // The page may already have fetched this cover for its row. Only a count that grows beyond
        // this value shows that adding the track fetched it for the upload.
        const int coverFetches = device->server().count(cover);
        emit page.findChildren<TrackInfo *>().at(row)->signal_clickedAddPlaylist();
        QTRY_VERIFY(PlaylistChooserProbe::rowOf(adder, 7));
        PlaylistChooserProbe::rowOf(adder, 7)->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/7/track/add"));
        const QJsonArray added = cloud->last(FakeCloud::LegacyV3, "/playlist/7/track/add").json().value("tracks").toArray();
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().toObject().value("url").toString(), track.value("data").toString());
        // Two pictures are at work here. The track's entry names the artist's picture that the
        // page shows, while the file uploaded afterwards is the cover of the row's album, as the
        // fetch count confirms.
        QCOMPARE(added.first().toObject().value("thumbnails").toArray(),
                 (QJsonArray{QJsonObject{{"url", "/pictures/artist.jpg"}}}));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail"));
        QVERIFY(device->server().count(cover) > coverFetches);
        // The first part of the form holds the track's path, which ties the uploaded picture to
        // the track just added.
        QCOMPARE(FakeCloudAddPlaylist::multipartParts(cloud->last(FakeCloud::LegacyV3, "/file/trackthumbnail"))
                     .first().body,
                 track.value("data").toString().toUtf8());

        // The same row again, this time into a new playlist through row -1. The name has to be
        // supplied before that row is clicked, since the click asks for it.
        emit page.findChildren<TrackInfo *>().at(row)->signal_clickedAddPlaylist();
        QTRY_VERIFY(PlaylistChooserProbe::rowOf(adder, -1));
        PlaylistChooserProbe::answerName("Artist night");
        PlaylistChooserProbe::rowOf(adder, -1)->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/create"));
        const QJsonObject playlist = cloud->last(FakeCloud::LegacyV3, "/playlist/create").json().value("playlist").toObject();
        QCOMPARE(playlist.value("name").toString(), QString("Artist night"));
        QCOMPARE(playlist.value("tracks").toArray().size(), 1);
        // The second upload in total; the first belongs to playlist 7. Waiting for two keeps
        // last() from returning the earlier form, whose first part would be the same.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail", 2));
        QCOMPARE(FakeCloudAddPlaylist::multipartParts(cloud->last(FakeCloud::LegacyV3, "/file/trackthumbnail"))
                     .first().body,
                 track.value("data").toString().toUtf8());
        // Thumbnail files made for the two uploads have to be removed, which may happen only after
        // the cloud recorded the request.
        QTRY_VERIFY(TestKit::leftThumbnailFiles().isEmpty());
    }
};

LIRK_TEST(TestArtistInfo)
#include "tst_artistinfo.moc"
