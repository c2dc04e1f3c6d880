// The album grid (pages of thirty by the wheel, restart on every visit, the
// stored filter settings) and the album page (tracks in order, stars and
// favourite with their refusals, play all and shuffle) against the fake
// device and cloud on a generated library.
#include "musicfakes.h"
#include "testregistry.h"
#include "testkit.h"

#include "core/constants.h"
#include "core/global.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudaddplaylist.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "widget/topmenubar.h"
#include "librarydbfixture.h"
#include "music/albumdetail.h"
#include "music/musicalbum.h"
#include "music/proc_addtackinplaylist.h"
#include "playlistchooserprobe.h"
#include "requestidspy.h"
#include "toastprobe.h"
#include "tabwalk.h"
#include "widget/keyboardfocusmark.h"
#include "widget/trackinfoedit.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>

namespace {

// The fakes are started with this token, and the playlist routes that a test adds later are given
// the same one, so both sides of a member's request agree on it.
const QString ALBUMTEST_TOKEN = QStringLiteral("album-member-token");

// Titles come in child order, which is the order the rows were created in, so comparing the list
// checks the sorting as well as the content. Each row must own a label named lb_title, as the
// lookup is not tested for null.
QStringList trackTitlesOf(AlbumDetail &p_page)
{
    QStringList titles;
    for (TrackInfoEdit *row : p_page.findChildren<TrackInfoEdit *>())
        titles << row->findChild<QLabel *>("lb_title") ->text();
    return titles;
}

// For album 3 this builds tracks 3, 11, 19, 27 and 35. The library that init() installs spreads 90
// tracks over 45 albums, so there album 3 holds tracks 3 and 48. The two sets differ on purpose of
// the checks: a page that lists 3 and 48 has read the library by album id instead of repeating the
// rows it was handed.
QJsonObject albumMessage(int p_albumId)
{
    // What the album tile sends: the album's tracks in the item form.
    QJsonArray tracks;
    for (int i = p_albumId; i <= 40; i += 8)
        tracks.append(QJsonObject{{"id", QString::number(i)}, {"album_id", p_albumId},
                                  {"album", QString("Album %1").arg(p_albumId)}, {"artist", "Artist 1"},
                                  {"title", QString("Track %1").arg(i)}, {"data", QString("/storage/t%1.flac").arg(i)}});
    return QJsonObject{{"pageCode", "albumInfo"}, {"op_type", 11}, {"op_data", tracks}};
}

// Star p_count of the page's rating (1 to 5).
QPushButton *albumPageStar(QWidget *p_page, int p_count)
{
    return p_page->findChild<QPushButton *>(QStringLiteral("btn_star%1").arg(p_count));
}

// The heart has no readable state of its own, so its drawn icon is compared pixel by pixel with
// the "on" picture. The icon is asked for at that picture's own size, since scaling would make
// equal icons differ.
bool albumFavoriteShown(AlbumDetail &p_page)
{
    auto *button = p_page.findChild<QPushButton *>("btn_fav");
    const QPixmap on(":/images/list_fav_icon_on.png");
    return button->icon().pixmap(on.size()).toImage() == on.toImage();
}

// A copy of what the label shows now. Covers arrive asynchronously, so a caller either polls this
// or first waits for the fetch.
QImage albumCoverOf(AlbumDetail &p_page)
{
    return p_page.findChild<QLabel *>("lb_cover")->pixmap(Qt::ReturnByValue).toImage();
}

// The scaling has to match the page's own, because tests compare whole images: any other size or
// aspect mode would make a page without a cover look as if it had one.
QImage albumDefaultCover()
{
    return QPixmap(":/images/def_mus_300.png").scaled(300, 300, Qt::KeepAspectRatio).toImage();
}

// The track paths the album page holds, in row order.
QStringList albumDataPathsOf(AlbumDetail &p_page)
{
    // After setDataABSPage() the page's data holds the tracks read from the library, not the five
    // or so handed in by albumMessage(), so these paths can serve as the expected values for what
    // the page sends.
    QStringList paths;
    for (const QJsonValue &track : p_page.getDataJson().value("op_data").toArray())
        paths << track.toObject().value("data").toString();
    return paths;
}

// One upload form can carry several playUrl parts, one for each track that gets the picture. They
// are returned in form order, so a comparison also fixes the order of the tracks.
QList<QByteArray> albumUploadedPlayUrls(const FakeHttpServer::Request &p_upload)
{
    QList<QByteArray> urls;
    for (const FakeCloudAddPlaylist::FormPart &part : FakeCloudAddPlaylist::multipartParts(p_upload))
        if (part.name == "playUrl")
            urls << part.body;
    return urls;
}

} // namespace

// Each test gets fresh fakes and a fresh library from init(), builds its own AlbumDetail or
// MusicAlbum on the stack, and judges it from two sides: the requests the fakes recorded and what
// the widgets show. Routes that a test sets must be in place before the page asks, which for the
// rating, favourite and cover requests means before setDataABSPage().
class TestAlbumPages : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

    // A star is lit through its style sheet, so the picture named there is the state to read.
    // Three lit stars give 3. Which ones are lit is not checked, only how many.
    int litStars(AlbumDetail &p_page)
    {
        int lit = 0;
        for (int count = 1; count <= 5; ++count)
            lit += albumPageStar(&p_page, count)->styleSheet().contains("star_icon_on.png") ? 1 : 0;
        return lit;
    }

private slots:
    // With 90 tracks in 45 albums, album n holds tracks n and n + 45, for example 5 and 50. The 45
    // albums also fill one grid page of thirty and half of a second, which the paging test relies
    // on.
    void init()
    {
        QVERIFY(MusicFakes::start(device, cloud, ALBUMTEST_TOKEN));
        MediaDbSpec spec;
        spec.tracks = 90;
        spec.albums = 45;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));
    }
    void cleanup()
    {
        // A check that failed midway left the keyboard's look on.
        TestKit::clearApplicationStyle();
        // Nothing may still be pending in the dialog hook when a test ends, otherwise it would
        // carry over into the next one.
        QCOMPARE(DialogHook::pending(), 0);
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    // The first page shows 30 of the 45 albums, a wheel step down adds the remaining 15, and
    // further steps in either direction leave the count at 45. A new setInitData() stands for a
    // new visit: it drops back to 30 tiles and to the top.
    void gridPagesByWheelAndRestarts()
    {
        QSettings settings("PELNOR", "LIRK ZERERIZ");
        // An order of 7 is put in before the page exists, to see what the page makes of a stored
        // value it does not keep. The check at the end of the test finds 2 in its place.
        settings.setValue("filter/order", 7);
        MusicAlbum page;
        page.resize(900, 700);
        page.setInitData();
        QCOMPARE(page.tileCount(), 30);
        TestKit::wheel(&page, -120);
        QCOMPARE(page.tileCount(), 45);
        TestKit::wheel(&page, -120);
        QCOMPARE(page.tileCount(), 45);
        TestKit::wheel(&page, 120);
        QCOMPARE(page.tileCount(), 45);

        // Scrolled away from the top first, since a bar that never moved would pass the check for
        // 0 below without showing that the new visit resets it.
        page.findChild<QScrollArea *>("scrollArea")->verticalScrollBar()->setValue(50);
        page.setInitData();
        // Deferred deletions are carried out before counting, so that tiles of the earlier visit
        // cannot take part in the result.
        TestKit::flushDeletes();
        QCOMPARE(page.tileCount(), 30);
        QCOMPARE(page.findChild<QScrollArea *>("scrollArea")->verticalScrollBar()->value(), 0);

        // Pending changes are written and the stored values reloaded, so the list below shows what
        // the page left in the settings, in the order file type, bit depth, sampling, order, star.
        settings.sync();
        const QList<int> stored{settings.value("filter/fileType").toInt(), settings.value("filter/bitDepth").toInt(),
                                settings.value("filter/sampling").toInt(), settings.value("filter/order").toInt(),
                                settings.value("filter/star").toInt()};
        QCOMPARE(stored, (QList<int>{0, 1, 0, 2, 1}));
    }

    // The name and the tracks are there as soon as setDataABSPage() returns, hence the plain
    // comparisons. Stars depend on the device's answer and are polled. The device is asked by the
    // numeric album id, the cloud by the library's album key, so both forms are checked.
    void albumListsTracksAndAsksStarsAndFavourite()
    {
        device->route("/music.rate.get", FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}, {"starRate", 2}}));
        cloud->route(FakeCloud::LegacyV3Beta, "/album/isfavorite",
                     FakeHttpServer::Reply::json(QJsonObject{{"favorite", true}}));
        AlbumDetail page;
        QSignalSpy names(&page, &AlbumDetail::signal_changedMenuName);
        page.setDataABSPage(albumMessage(3));
        QCOMPARE(names.first().first().toString(), QString("Album 3"));
        // Tracks 3 and 48 of album 3, in track order.
        QCOMPARE(trackTitlesOf(page), (QStringList{"Track 3", "Track 48"}));
        QVERIFY(device->waitFor("/music.rate.get"));
        QCOMPARE(device->last("/music.rate.get").json(), (QJsonObject{{"id", 3}, {"isAlbum", true}}));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/album/isfavorite"));
        QCOMPARE(cloud->last(FakeCloud::LegacyV3Beta, "/album/isfavorite").json(),
                 (QJsonObject{{"album_key", "album 000003"}}));
        QTRY_COMPARE(litStars(page), 2);
    }

    // The album's and its rows' favourites are the member's: a guest's page
    // asks the cloud nothing, a member's asks by the album and each path.
    void favouriteChecksAreTheMembers_data()
    {
        QTest::addColumn<bool>("flagMember");
        QTest::newRow("member") << true;
        QTest::newRow("guest") << false;
    }
    void favouriteChecksAreTheMembers()
    {
        QFETCH(bool, flagMember);
        if (!flagMember)
            FakeCloudMember::logOut();
        AlbumDetail page;
        page.setDataABSPage(albumMessage(3));
        // The rating is asked for guests and members alike. Waiting for it shows that the page has
        // begun sending, which gives the guest row a point from which to count requests that must
        // not come.
        QVERIFY(device->waitFor("/music.rate.get"));
        if (flagMember) {
            QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/isfavorite", 2));
            QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/album/isfavorite"));
        }
        // Time for a request too many to arrive. Without it a guest's page would pass merely
        // because it was looked at too early, and a member's second album check would be missed.
        QTest::qWait(200);
        // The rows ask side by side: their order on the wire is not theirs.
        QStringList asked;
        for (const FakeHttpServer::Request &request : cloud->requests(FakeCloud::LegacyV3Beta, "/track/isfavorite"))
            asked << request.json().value("url").toString();
        QStringList expected = flagMember ? albumDataPathsOf(page) : QStringList();
        asked.sort();
        expected.sort();
        QCOMPARE(asked, expected);
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/album/isfavorite").size(), flagMember ? 1 : 0);
    }

    // Stars and favourite show what the device or the cloud accepted, never
    // a change it refused.
    void starsAndFavouriteShowOnlyAcceptedChanges()
    {
        // Neither answer carries a rating or a favourite mark, so the page starts with no star lit
        // and the heart off. Everything lit later must then come from an accepted click.
        device->route("/music.rate.get", FakeHttpServer::Reply::json(QJsonObject{{"flagOk", true}}));
        device->route("/music.rate.set", FakeHttpServer::Reply::withStatus(500));
        cloud->route(FakeCloud::LegacyV3Beta, "/album/isfavorite", FakeHttpServer::Reply::json(QJsonObject{}));
        cloud->route(FakeCloud::LegacyV3Beta, "/playlist/create",
                     FakeHttpServer::Reply::json(QJsonObject{{"status", "no"}}));
        AlbumDetail page;
        page.show();
        page.setDataABSPage(albumMessage(5));
        albumPageStar(&page, 3)->click();
        QVERIFY(device->waitFor("/music.rate.set"));
        QCOMPARE(device->last("/music.rate.set").json(),
                 (QJsonObject{{"starRate", 3}, {"id", 5}, {"isAlbum", true}}));
        // The message is awaited before the stars are counted and before the route is changed: by
        // then the page has dealt with the refusal, so the count of 0 is its settled state and the
        // next click meets the accepting route.
        QTRY_VERIFY(ToastProbe::texts(&page).contains("You cannot change the star rating"));
        QCOMPARE(litStars(page), 0);
        device->route("/music.rate.set", FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}}));
        albumPageStar(&page, 3)->click();
        QTRY_COMPARE(litStars(page), 3);

        page.findChild<QPushButton *>("btn_fav")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/playlist/create"));
        // Marking an album as favourite is sent as creating a playlist of type "album" that holds
        // the album's tracks. The 3 in it is the rating accepted just before, so this part depends
        // on the star steps above.
        const QJsonObject body = cloud->last(FakeCloud::LegacyV3Beta, "/playlist/create").json();
        const QJsonObject playlist = body.value("playlist").toObject();
        QCOMPARE(playlist.value("type").toString(), QString("album"));
        QCOMPARE(playlist.value("share").toString(), QString("0"));
        QCOMPARE(playlist.value("isFavoriteTrack").toBool(), false);
        QCOMPARE(playlist.value("isFavorite").toBool(), true);
        QCOMPARE(playlist.value("star").toInt(), 3);
        QCOMPARE(playlist.value("tracks").toArray().size(), 2);
        // The refusal here is a normal reply whose status is not OK, unlike the failed HTTP status
        // used for the stars. Both ways of refusing have to leave the page as it was.
        QTRY_VERIFY(ToastProbe::texts(&page).contains("You cannot change your favorites."));
        QVERIFY(!albumFavoriteShown(page));
        cloud->route(FakeCloud::LegacyV3Beta, "/playlist/create",
                     FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}}));
        page.findChild<QPushButton *>("btn_fav")->click();
        QTRY_VERIFY(albumFavoriteShown(page));

        // Nobody logged in: the mark stays and nothing is asked.
        FakeCloudMember::logOut();
        page.findChild<QPushButton *>("btn_fav")->click();
        QVERIFY(albumFavoriteShown(page));
        QTest::qWait(100);
        // Two requests are the refused and the accepted one from above; a third would mean that
        // the click after logging out had reached the cloud.
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/playlist/create").size(), 2);
    }

    // Album 5 is answered late and album 7 at once, so the answers for 5 arrive while the page
    // already shows 7. A page that took whatever came last would jump from 1 star to 4 and swap
    // the cover.
    void answersForAnEarlierAlbumAreDropped()
    {
        device->route("/music.rate.get", [](const FakeHttpServer::Request &p_request) {
            const bool flagFirst = p_request.json().value("id").toInt() == 5;
            auto reply = FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}, {"starRate", flagFirst ? 4 : 1}});
            reply.delayMs = flagFirst ? 300 : 0;
            return reply;
        });
        device->server().route("/covers/album_5.jpg", [](const FakeHttpServer::Request &p_request) {
            auto reply = FakeHttpServer::Reply::bytes(fakeCoverPicture(p_request.path), "image/jpeg");
            reply.delayMs = 300;
            return reply;
        });
        AlbumDetail page;
        page.setDataABSPage(albumMessage(5));
        // The page may move on only once the request for album 5 is out; otherwise there might be
        // no late answer to drop and the test would prove nothing.
        QVERIFY(device->waitFor("/music.rate.get"));
        page.setDataABSPage(albumMessage(7));
        QTRY_COMPARE(litStars(page), 1);
        QTRY_VERIFY(albumCoverOf(page) != albumDefaultCover());
        // One pixel well inside the picture stands for the whole cover. It is taken while album
        // 5's cover is still held back, so it belongs to album 7.
        const QRgb seventh = albumCoverOf(page).pixel(20, 20);
        QTRY_COMPARE(RequestIdSpy::pendingOf(&page), 0);
        // Shows that album 5's cover really was requested. The 400 ms that follow outlast the 300
        // ms delay of both held answers, so by then they would have had their effect.
        QVERIFY(device->server().waitFor("/covers/album_5.jpg"));
        QTest::qWait(400);
        QCOMPARE(litStars(page), 1);
        QCOMPARE(albumCoverOf(page).pixel(20, 20), seventh);
    }

    // Both buttons send the same list and differ in the shuffle number alone, 0 or 1, which is why
    // one test body serves both rows.
    void playAllAndShuffle_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shuffle");
        QTest::newRow("play all") << "Play all" << 0;
        QTest::newRow("shuffle") << "Shuffle play" << 1;
    }
    void playAllAndShuffle()
    {
        QFETCH(QString, button);
        QFETCH(int, shuffle);
        device->route("/music_song", FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));
        AlbumDetail page;
        page.setDataABSPage(albumMessage(7));
        TestKit::buttonOf(&page, button)->click();
        QVERIFY(device->waitFor("/music_song"));
        const QJsonObject body = device->last("/music_song").json();
        QCOMPARE(body.value("musicPlayType").toInt(), 12);
        QCOMPARE(body.value("shuffle").toInt(), shuffle);
        QCOMPARE(body.value("currentPosition").toInt(), 0);
        QCOMPARE(body.value("lirkToken").toString(), device->token());
        QCOMPARE(body.value("music").toArray().size(), 2);
        // Track 7 comes first for shuffle too: the page sends its tracks in their own order
        // together with the flag and does not mix them itself.
        QCOMPARE(body.value("music").toArray().first().toObject().value("title").toString(), QString("Track 7"));
    }

    // The play buttons show their whole text and icon.
    void playButtonsAreNotCutShort()
    {
        AlbumDetail page;
        page.resize(1400, 900);
        page.show();
        // Widths mean something only after the layout has been applied, so the window has to be on
        // screen before a button is measured against its size hint.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const QString &text : {QStringLiteral("Play all"), QStringLiteral("Shuffle play")}) {
            QPushButton *button = TestKit::buttonOf(&page, text);
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(text));
        }
    }

    // The stars are Tab stops as a track row's heart is: each shows the
    // keyboard's mark, and Space on one sends what its click sends.
    void starsAreWorkedByTheKeyboard()
    {
        // Set for the whole application and not just for this page, so it outlives the page. That
        // is why cleanup() clears it after every test, including one that stopped halfway.
        UiUtil::applyApplicationStyle(qApp);
        device->route("/music.rate.set", FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}}));
        AlbumDetail page;
        page.resize(1024, 768);
        page.show();
        page.activateWindow();
        // Key events and the focus mark need the active window, so the test waits for activation
        // before it walks through the Tab stops.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.setDataABSPage(albumMessage(5));
        albumPageStar(&page, 4)->click();
        QVERIFY(device->waitFor("/music.rate.set"));
        // Kept as the reference for the end of the test, where Space on the same star must send
        // exactly this body. Star 2 is worked in between, so the rating goes 4, 2, 4 and each step
        // is a real change.
        const QJsonObject clicked = device->last("/music.rate.set").json();
        QTRY_COMPARE(litStars(page), 4);

        const QList<QWidget *> stops = TabWalk::stops(&page);
        for (int count = 1; count <= 5; ++count)
            QVERIFY2(stops.contains(albumPageStar(&page, count)), qPrintable(QString::number(count)));
        QPushButton *second = albumPageStar(&page, 2);
        QVERIFY(TabWalk::tabTo(second));
        QVERIFY(KeyboardFocusMark::isMarked(second));
        QTest::keyClick(second, Qt::Key_Space);
        // The number is a running total: the click made the first request, Space on star 2 makes
        // the second and Space on star 4 the third. Waiting for the total keeps last() from
        // returning an earlier request.
        QVERIFY(device->waitFor("/music.rate.set", 2));
        QCOMPARE(device->last("/music.rate.set").json(), (QJsonObject{{"starRate", 2}, {"id", 5}, {"isAlbum", true}}));
        QTRY_COMPARE(litStars(page), 2);
        QVERIFY(TabWalk::tabTo(albumPageStar(&page, 4)));
        QTest::keyClick(albumPageStar(&page, 4), Qt::Key_Space);
        QVERIFY(device->waitFor("/music.rate.set", 3));
        QCOMPARE(device->last("/music.rate.set").json(), clicked);
        // An empty description means that no Tab stop on the page, star or otherwise, was reported
        // as blind. On a failure the comparison prints which ones were.
        QCOMPARE(TabWalk::describe(TabWalk::blindStops(&page)), QString());
    }

    // The message has no op_data, so there is no album id to rate and no track to play. The clicks
    // must then send nothing, and not even the rating is asked. The wait gives a wrong request
    // time to show up.
    void emptyAlbumSendsNoPlayNorStar()
    {
        AlbumDetail page;
        page.setDataABSPage(QJsonObject{{"pageCode", "albumInfo"}});
        TestKit::buttonOf(&page, "Play all")->click();
        albumPageStar(&page, 2)->click();
        QTest::qWait(200);
        QCOMPARE(device->requests("/music_song").size(), 0);
        QCOMPARE(device->requests("/music.rate.set").size(), 0);
        QCOMPARE(device->requests("/music.rate.get").size(), 0);
    }

    // The data function runs before init(), when no fake device has been started for the row. The
    // server's address is therefore unknown here and {base} stands in its place until the test
    // body fills it in.
    void albumCoverIsDownloaded_data()
    {
        QTest::addColumn<QString>("coverPath"); // empty: none in the page data
        QTest::addColumn<QString>("fetchedPath"); // empty: nothing fetched
        QTest::addColumn<bool>("flagShown");
        QTest::newRow("from the library") << QString() << "/covers/album_3.jpg" << true;
        QTest::newRow("full address") << "{base}/pictures/front.jpg" << "/pictures/front.jpg" << true;
        QTest::newRow("no picture") << "/pictures/broken.jpg" << "/pictures/broken.jpg" << false;
        // Has a scheme but a single slash, so it is no full address, and it does not begin with a
        // slash as a device path does. The page must not build a request from it and keeps the
        // default cover.
        QTest::newRow("neither address nor path") << "HTTP:/pictures/front.jpg" << QString() << false;
    }
    void albumCoverIsDownloaded()
    {
        QFETCH(QString, coverPath);
        QFETCH(QString, fetchedPath);
        QFETCH(bool, flagShown);
        device->server().route("/pictures/broken.jpg", FakeHttpServer::Reply::bytes("not a picture", "image/jpeg"));
        QJsonObject message = albumMessage(3);
        // Left out entirely for the first row, so the page has to find the cover in the library by
        // the album, which gives /covers/album_3.jpg.
        if (!coverPath.isEmpty())
            message.insert("op_albumImg", QString(coverPath).replace("{base}", device->server().baseUrl()));
        AlbumDetail page;
        page.setDataABSPage(message);
        // No event loop has run since the page got its data, so a downloaded cover cannot be there
        // yet. Until one is, the default has to show.
        QCOMPARE(albumCoverOf(page), albumDefaultCover());
        if (fetchedPath.isEmpty()) {
            QTest::qWait(200);
            QCOMPARE(device->server().count("/pictures/front.jpg"), 0);
            QCOMPARE(albumCoverOf(page), albumDefaultCover());
            return;
        }
        QVERIFY(device->server().waitFor(fetchedPath));
        if (flagShown) {
            QTRY_VERIFY(albumCoverOf(page) != albumDefaultCover());
            QCOMPARE(albumCoverOf(page).size(), QSize(300, 300));
        } else {
            // The reply was requested but its bytes cannot be read as a picture. The wait lets the
            // page try, after which the default cover must still be in place and not an empty
            // label.
            QTest::qWait(200);
            QCOMPARE(albumCoverOf(page), albumDefaultCover());
        }
    }

    // The next page gets all it needs in one message: the item type 11, the library's two tracks
    // and the cover as a device path. The path is the one from the library, since albumMessage()
    // hands in no cover.
    void infoButtonOpensTheMetaInformation()
    {
        AlbumDetail page;
        page.setDataABSPage(albumMessage(3));
        QSignalSpy moved(&page, &AlbumDetail::signal_clickedMovePage);
        page.findChild<QPushButton *>("btn_icon_info")->click();
        QCOMPARE(moved.count(), 1);
        const QJsonObject data = moved.first().first().toJsonObject();
        QCOMPARE(data.value("pageCode").toString(), PAGECODE_M_METAINFO);
        QCOMPARE(data.value("op_type").toInt(), 11);
        QCOMPARE(data.value("op_albumImg").toString(), QString("/covers/album_3.jpg"));
        QCOMPARE(data.value("op_data").toArray().size(), 2);
        QCOMPARE(data.value("op_data").toArray().first().toObject().value("title").toString(), QString("Track 3"));
    }

    // Opened on a step other than "track", the page lists no rows. Choosing the tab builds them
    // and emits clickedSubTab once with the page's data, in which contentStep now reads "track",
    // so that going back can reopen the page on that tab.
    void tabChangeShowsTracksAndIsRecorded()
    {
        QJsonObject message = albumMessage(3);
        message.insert("contentStep", "other");
        AlbumDetail page;
        page.setDataABSPage(message);
        QCOMPARE(trackTitlesOf(page), QStringList());
        QSignalSpy recorded(&page, &AbstractPage::clickedSubTab);
        page.findChild<TopMenuBar *>()->clickedSubMenu("track");
        TestKit::flushDeletes();
        QCOMPARE(trackTitlesOf(page), (QStringList{"Track 3", "Track 48"}));
        QCOMPARE(recorded.count(), 1);
        const QJsonObject data = recorded.first().first().toJsonObject();
        QCOMPARE(data.value("contentStep").toString(), QString("track"));
        QCOMPARE(data.value("pageCode").toString(), QString("albumInfo"));
        QCOMPARE(data.value("op_data").toArray().size(), 2);
    }

    // The album's tracks, or one row's, go into a playlist with the album
    // cover uploaded for each; a new playlist is made with the cover shown.
    void playlistGetsTheAlbumWithItsCover()
    {
        FakeCloudAddPlaylist::serveMusicPlaylists(
            *cloud, ALBUMTEST_TOKEN,
            QJsonArray{QJsonObject{{"id", 12}, {"name", "Road"}, {"totalcount", 7}, {"thumbnails", QJsonArray()}}});
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/12/track/add", ALBUMTEST_TOKEN,
                                          QJsonObject{{"result", "success"}});
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/create", ALBUMTEST_TOKEN,
                                          QJsonObject{{"result", "success"}});
        FakeCloudAddPlaylist::serveThumbnailUpload(*cloud, ALBUMTEST_TOKEN);
        AlbumDetail page;
        page.setDataABSPage(albumMessage(3));
        // The new playlist at the end takes its picture from the cover the page shows, so the real
        // one has to be loaded before any of the adding starts.
        QTRY_VERIFY(albumCoverOf(page) != albumDefaultCover());
        const QStringList paths = albumDataPathsOf(page);
        QCOMPARE(paths.size(), 2);
        Proc_AddTackInPlayList *adder = page.findChild<Proc_AddTackInPlayList *>();

        page.findChild<QPushButton *>("btn_play_list_add_icon")->click();
        // The rows of the chooser come from the cloud's list and appear only after its answer, so
        // the row is awaited before it is clicked. The same holds for each later opening.
        QTRY_VERIFY(PlaylistChooserProbe::rowOf(adder, 12));
        PlaylistChooserProbe::rowOf(adder, 12)->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/12/track/add"));
        const QJsonArray tracks = cloud->last(FakeCloud::LegacyV3, "/playlist/12/track/add").json().value("tracks").toArray();
        QCOMPARE(tracks.size(), 2);
        for (const QJsonValue &track : tracks)
            QCOMPARE(track.toObject().value("thumbnails").toArray(),
                     (QJsonArray{QJsonObject{{"url", "/covers/album_3.jpg"}}}));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail"));
        // A single form names both tracks, so the cover is sent once for the two of them.
        QCOMPARE(albumUploadedPlayUrls(cloud->last(FakeCloud::LegacyV3, "/file/trackthumbnail")),
                 (QList<QByteArray>{paths.at(0).toUtf8(), paths.at(1).toUtf8()}));

        // The second row's own signal stands for its menu entry. Only that track may be added, and
        // its upload must name path 1 alone, which tells it apart from the whole-album case above.
        emit page.findChildren<TrackInfoEdit *>().at(1)->signal_clickedAddPlaylist();
        QTRY_VERIFY(PlaylistChooserProbe::rowOf(adder, 12));
        PlaylistChooserProbe::rowOf(adder, 12)->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/12/track/add", 2));
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/playlist/12/track/add").json().value("tracks").toArray().size(), 1);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail", 2));
        QCOMPARE(albumUploadedPlayUrls(cloud->last(FakeCloud::LegacyV3, "/file/trackthumbnail")),
                 QList<QByteArray>{paths.at(1).toUtf8()});

        page.findChild<QPushButton *>("btn_play_list_add_icon")->click();
        QTRY_VERIFY(PlaylistChooserProbe::rowOf(adder, -1));
        // The name is supplied before the click, so that it is ready when the click on row -1, the
        // one for a new playlist, asks for it.
        PlaylistChooserProbe::answerName("Album night");
        PlaylistChooserProbe::rowOf(adder, -1)->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/create"));
        const QJsonObject playlist = cloud->last(FakeCloud::LegacyV3, "/playlist/create").json().value("playlist").toObject();
        QCOMPARE(playlist.value("name").toString(), QString("Album night"));
        QCOMPARE(playlist.value("tracks").toArray().size(), 2);
        // The cover the page shows goes up for the first track.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail", 3));
        QCOMPARE(albumUploadedPlayUrls(cloud->last(FakeCloud::LegacyV3, "/file/trackthumbnail")),
                 QList<QByteArray>{paths.at(0).toUtf8()});
        // Uploading goes through thumbnail files on disk, and none may remain. The removal can
        // come after the request was recorded, so it is polled for.
        QTRY_VERIFY(TestKit::leftThumbnailFiles().isEmpty());
    }
};

LIRK_TEST(TestAlbumPages)
#include "tst_albumdetail.moc"
