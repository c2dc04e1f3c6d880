// The associated content of the full-screen page: library tracks beside a
// library track (same artist, same genre, then any; each once, never the
// playing one), the device's related videos beside a LirkTube video, their
// thumbnails, favourite marks and the play, favourite and more of a row.
#include "playbackfixture.h"
#include "testregistry.h"

#include "core/filedownloader.h"
#include "core/linker.h"
#include "fakedevicefiles.h"
#include "fakedevicetrackdetails.h"
#include "librarydbfixture.h"
#include "playback/fullscreenitem.h"
#include "playback/playfullscreenrelation.h"
#include "tabwalk.h"
#include "testkit.h"
#include "toastprobe.h"
#include "widget/delegate/lirktuberelationdelegate.h"
#include "widget/delegate/musicrelationdelegate.h"
#include "widget/keyboardfocusmark.h"
#include "widget/uiutil.h"

#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

// Track 1 plays; its artist has tracks 2 to 5 as well, its genre keeps 5,
// 9 and 13; album 2's cover cannot be decoded.
const QStringList RELATED_EDITS{
    "INSERT INTO artists VALUES (99, 'artist lone', 'Lone Artist')",
    "UPDATE files SET artist_id = 99 WHERE _id IN (1, 2, 3, 4, 5)",
    "UPDATE audio_genres_map SET genre_id = 2 WHERE genre_id = 1 AND audio_id > 13",
    "UPDATE album_art SET _data = '/broken/album_2.jpg' WHERE album_id = 2",
};
// The device reports this path for the playing track, and its file name is "Track 1", so the
// stages can drop it by path when no library id is given.
const QString PLAYING_PATH = QStringLiteral("/storage/music/Album 1/Track 1.flac");

// Wraps an item the way a poll reply carries it. The page gets the whole envelope, so an item
// passed without it would not sit under "data".
QJsonObject pollOf(const QJsonObject &p_data)
{
    return QJsonObject{{"flagOk", true}, {"data", p_data}};
}

// The thumbnail array is positional: the cover at 0, the share flag at 2 and the library id at 4,
// with empty strings holding the places between. An empty p_audioId still leaves the bare prefix
// "audioId:" in the last place.
QJsonObject playingTrack(const QString &p_audioId)
{
    return QJsonObject{{"playType", "MUSIC"},
                       {"titleName", "Track 1"},
                       {"artistName", "Lone Artist"},
                       {"path", PLAYING_PATH},
                       {"thumbnail", QJsonArray{"/covers/album_1.jpg", "", "isShareFile:false", "", "audioId:" + p_audioId}}};
}

// For a video the album field carries the video id and the artist field the channel id. The
// favourite checks for the playing item therefore end in "v=vid0", which is how a test tells them
// from the checks of the rows. The thumbnail points at port 1, not at the cover server.
QJsonObject playingVideo()
{
    return QJsonObject{{"playType", "YOUTUBE"}, {"titleName", "Clip"}, {"albumName", "vid0"}, {"artistName", "chan0"},
                       {"thumbnail", QJsonArray{"http://127.0.0.1:1/vi/vid0/hqdefault.jpg"}}};
}

// Takes what follows the first space, so "Track 12" gives 12. It relies on a name without an
// extension: toInt() fails on "12.flac" and would give 0, as it does for a row that has no
// "fileName".
int trackNumber(const QVariantMap &p_row)
{
    return p_row.value("fileName").toString().section(' ', 1).toInt();
}

} // namespace

// Each test function gets its own fakes, library and page from init() and loses them in cleanup(),
// so nothing carries over from one data row to the next. The helpers read the list widget as the
// page filled it, through the row map in Qt::UserRole, and start row actions through the
// delegate's signal.
class TestPlayFullScreenRelated : public PopupFixture
{
    Q_OBJECT

    FakeHttpServer *files = nullptr;
    // Created last in init() and deleted first in cleanup(), because it talks to the servers that
    // the other members and the base class hold.
    PlayFullScreenRelation *page = nullptr;

    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget_relation"); }
    // There is no range check: item() gives null past the end and the call would crash. Tests
    // compare the row count first.
    QVariantMap row(int p_index) const { return list()->item(p_index)->data(Qt::UserRole).toMap(); }
    QList<int> trackNumbers() const
    {
        QList<int> out;
        for (int i = 0; i < list()->count(); ++i)
            out << trackNumber(row(i));
        return out;
    }
    // Emits the delegate's signal with the row and the button code, so an action is tested without
    // depending on where the button is drawn. The relation tests for music and video share it
    // because both delegates derive from AbstractRowDelegate. A failed QVERIFY here leaves this
    // helper alone; the calling test runs on.
    void clickRow(int p_index, int p_btnType)
    {
        auto *delegate = qobject_cast<AbstractRowDelegate *>(list()->itemDelegate());
        QVERIFY(delegate);
        emit delegate->signal_clickedBtn(p_index, p_btnType);
    }
    // The page's parts send on its behalf: their requests count too.
    bool settled() const
    {
        // Two conditions, since a picture download may still be running when no request id is
        // open. It is also true before anything was sent, so a test that expects traffic has to
        // see the request first or know that the update sent it at once.
        return RequestIdSpy::pendingOf(page, true) == 0 && page->findChildren<FileDownloader *>().isEmpty();
    }
    // The list has to be in place before the update, because the update is what makes the page ask
    // for it. Waiting for the request before settled() matters as well: a page that has not asked
    // yet would count as settled.
    void showVideos(const QJsonArray &p_videos)
    {
        FakeDeviceTrackDetails::setRelatedVideos(*device, p_videos);
        page->setDataPlayFullScreen(pollOf(playingVideo()));
        QVERIFY(device->waitFor("youtube.current.play.relate.list"));
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
    }
    // Four entries, of which three are meant to be listed: v2 has a live picture name and drops
    // out. The view counts cover a number, none given, "0" and an empty string.
    QJsonArray threeVideos() const
    {
        const QString base = files->baseUrl();
        return QJsonArray{FakeDeviceTrackDetails::relatedVideo("v1", base, "default.jpg", "1234"),
                          FakeDeviceTrackDetails::relatedVideo("v2", base, "v2_live.jpg"),
                          FakeDeviceTrackDetails::relatedVideo("v3", base, "default.jpg", "0"),
                          FakeDeviceTrackDetails::relatedVideo("v4", base, "default.jpg", "")};
    }

private slots:
    // The order counts. The fakes come first because the routes are set on them, the file server
    // has to listen before its port is known, and the page is built when servers, library and
    // login are ready.
    void init()
    {
        startFakes();
        FakeDeviceTrackDetails::install(*device);
        files = new FakeHttpServer;
        QVERIFY(files->listen(QHostAddress::LocalHost));
        installCoverFiles(*files);
        // The download itself succeeds with bytes that are no picture, so what is tested is the
        // failure to decode and not a failed request.
        files->route("/broken/album_2.jpg", FakeHttpServer::Reply::bytes("not a picture", "image/jpeg"));
        global.port_img = QString::number(files->port());
        // Forty tracks leave plenty to fill the last stage: after the artist's four and the
        // genre's two, ten rows still need four more from the rest of the library.
        MediaDbSpec spec;
        spec.tracks = 40;
        spec.albums = 8;
        spec.artists = 5;
        spec.genres = 4;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, RELATED_EDITS, &error), qPrintable(error));
        // The slash in the compared ending matters: "/Track 12.flac" and "/Track 22.flac" do not
        // end in "/Track 2.flac", so a single track is answered as a favourite.
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", [](const FakeHttpServer::Request &p_request) {
            // Track 2 is a favourite.
            const bool isFav = p_request.json().value("url").toString().endsWith("/Track 2.flac");
            return FakeHttpServer::Reply::json(QJsonObject{{"favorite", isFav}});
        });
        // A whole login: the LirkTube rows need the member's name.
        global.user.setData(QJsonObject{{"flagOk", true}, {"email", "member1@example.invalid"},
                                        {"userName", "member1"}, {"access_token", "member-token"}});
        page = new PlayFullScreenRelation;
    }
    void cleanup()
    {
        // A check that failed midway left the keyboard's look on.
        TestKit::clearApplicationStyle();
        // The page goes before the servers, so that nothing of it is left to send or receive while
        // they are torn down.
        delete page;
        delete files;
        stopFakes();
    }

    void musicStagesGiveTenTracksOnceEach_data()
    {
        QTest::addColumn<QString>("audioId");
        QTest::newRow("library id") << "1";
        // Without an id there is no genre stage; the path still keeps the playing track out.
        QTest::newRow("no library id") << "";
    }
    // The rows are read straight after the update with no wait, so the list must be filled from
    // the library within the call. The cloud's favourite marks come later and are checked after
    // settled().
    void musicStagesGiveTenTracksOnceEach()
    {
        QFETCH(QString, audioId);
        page->setDataPlayFullScreen(pollOf(playingTrack(audioId)));
        QVERIFY(qobject_cast<MusicRelationDelegate *>(list()->itemDelegate()));
        const QList<int> numbers = trackNumbers();
        QCOMPARE(numbers.size(), 10);
        // A set drops duplicates, so ten numbers that are still ten in the set are ten different
        // tracks.
        QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 10);
        QVERIFY(!numbers.contains(1));
        // Stages are compared as sets because the order within a stage is left open. The first
        // four places belong to the artist's other tracks, 2 to 5.
        QCOMPARE(QSet<int>(numbers.begin(), numbers.begin() + 4), (QSet<int>{2, 3, 4, 5}));
        // Track 5 shares the genre too but is already listed through its artist, so the genre
        // stage has just 9 and 13 left for places 4 and 5. Without an id these places may hold any
        // track.
        if (!audioId.isEmpty())
            QCOMPARE(QSet<int>(numbers.begin() + 4, numbers.begin() + 6), (QSet<int>{9, 13}));
        for (int i = 0; i < 10; ++i) {
            // The stored index must equal the position, even though the rows come from several
            // queries joined together.
            QCOMPARE(row(i).value("index").toInt(), i);
            QCOMPARE(row(i).value("isFile").toBool(), true);
            QCOMPARE(row(i).value("duration").toString(), QString());
        }
        QCOMPARE(row(0).value("author").toString(), QString("Lone Artist"));
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3, "/track/isfavorite").size(), 11); // the item's and ten rows'
        // Track 2 is among the first four by its artist, so exactly one row turns to "1". The
        // others must hold "0", not an empty mark.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(row(i).value("favorites").toString(), QString(trackNumber(row(i)) == 2 ? "1" : "0"));
    }

    void musicThumbnailsAndABrokenOne()
    {
        page->setDataPlayFullScreen(pollOf(playingTrack("1")));
        // The covers are downloaded after the rows are made, so comparing pictures earlier would
        // read whatever the rows hold before their covers.
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        const QImage fallback = QPixmap(":images/def_mus_60.png").toImage();
        for (int i = 0; i < list()->count(); ++i) {
            const QImage shown = qvariant_cast<QPixmap>(list()->item(i)->data(Qt::DecorationRole)).toImage();
            QVERIFY(shown.width() <= 60 && shown.height() <= 60);
            const QString cover = row(i).value("album_art").toString();
            // Both directions in one comparison: a row shows the fallback picture if its cover
            // lies under /broken/, and shows something else if it does not. The fallback is
            // converted first because QImage also compares formats, and equal pixels in another
            // format would count as different.
            QCOMPARE(shown == fallback.convertToFormat(shown.format()), cover.startsWith("/broken/"));
        }
    }

    // The row, its play request and its menu must all speak of one track. Which track stands in
    // row 3 is open, so its number is read from the row and not fixed here.
    void musicRowActions()
    {
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        page->setDataPlayFullScreen(pollOf(playingTrack("1")));
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        const int number = trackNumber(row(3));

        // Playing a related track sends a list of that one track, so the position is 0 and shuffle
        // is off, whatever row was clicked.
        clickRow(3, MusicRelationDelegate::BtnRow);
        QVERIFY(device->waitFor("music_song"));
        const QJsonObject play = device->last("music_song").json();
        QCOMPARE(play.value("musicPlayType").toInt(), 12);
        QCOMPARE(play.value("currentPosition").toInt(), 0);
        QCOMPARE(play.value("shuffle").toInt(), 0);
        QCOMPARE(play.value("lirkToken").toString(), device->token());
        QCOMPARE(play.value("music").toArray().size(), 1);
        QCOMPARE(play.value("music").toArray().at(0).toObject().value("id").toString(), QString::number(number));

        clickRow(3, MusicRelationDelegate::BtnMenu);
        // Exactly one signal, which also shows that the click on the row before it did not go
        // through the hover signal.
        QCOMPARE(hover.count(), 1);
        QCOMPARE(hover.at(0).at(0).toString(), QString("more"));
        const QJsonObject more = hover.at(0).at(1).toJsonObject();
        QCOMPARE(more.value("op_type").toInt(), 19);
        QCOMPARE(more.value("mainMenuCode").toInt(), 1);
        QCOMPARE(more.value("pageCode").toString(), QString("playListInfo"));
        QCOMPARE(more.value("op_data").toArray().at(0).toObject().value("title").toString(),
                 QString("Track %1").arg(number));
        // The play request may still be open; the test ends with the page at rest.
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
    }

    void musicRowFavouriteWaitsForTheCloud_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("favorites");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("accepted") << QJsonObject{{"result", "success"}} << "1" << QStringList();
        // The cloud's other form of yes, in any case, as every track list reads it.
        QTest::newRow("status ok") << QJsonObject{{"status", "ok"}} << "1" << QStringList();
        QTest::newRow("refused") << QJsonObject{{"result", "fail"}} << "0" << QStringList{"Unable to change the Favorites."};
    }
    // The order of events is the point: click, request seen, mark unchanged, answer, mark changed
    // or toast shown.
    void musicRowFavouriteWaitsForTheCloud()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, favorites);
        QFETCH(QStringList, toasts);
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(answer);
        // The delay opens a gap between the arrival of the request and its answer. Without it the
        // mark could turn before the check for "0" below runs.
        reply.delayMs = 300;
        cloud->route(FakeCloud::LegacyV3Beta, "/track/favorite/add", reply);
        page->setDataPlayFullScreen(pollOf(playingTrack("1")));
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        // Track 2 is a favourite already, and a click on it would remove the mark instead of
        // adding it. If it stands in row 0, the loop stops at row 1.
        int index = 0;
        while (trackNumber(row(index)) == 2)
            ++index;
        const int number = trackNumber(row(index));

        clickRow(index, MusicRelationDelegate::BtnFav);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/add"));
        // Still the old mark: the request has arrived, but the cloud has not answered.
        QCOMPARE(row(index).value("favorites").toString(), QString("0"));
        const QJsonObject body = cloud->last(FakeCloud::LegacyV3Beta, "/track/favorite/add").json();
        QCOMPARE(body.value("favorite").toBool(), true);
        QVERIFY(body.value("url").toString().endsWith(QString("/Track %1.flac").arg(number)));
        const QJsonObject track = body.value("tracks").toArray().at(0).toObject();
        // The cloud gets the library id as text, while the artist and cover sent must be the ones
        // the row itself holds.
        QCOMPARE(track.value("client_id").toString(), QString::number(number));
        QCOMPARE(track.value("isFavorite").toBool(), true);
        QCOMPARE(track.value("artists").toArray().at(0).toObject().value("name").toString(), row(index).value("author").toString());
        QCOMPARE(track.value("thumbnails").toArray().at(0).toObject().value("url").toString(),
                 row(index).value("album_art").toString());

        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        QCOMPARE(row(index).value("favorites").toString(), favorites);
        QCOMPARE(ToastProbe::texts(page), toasts);
    }

    // The rows are loaded as a member and the login is taken away afterwards, so the refusal has
    // to come from the click and not from how the rows were built.
    void musicRowFavouriteNeedsAMember()
    {
        page->setDataPlayFullScreen(pollOf(playingTrack("1")));
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        global.user.setData(QJsonObject());
        const QString before = row(0).value("favorites").toString();
        clickRow(0, MusicRelationDelegate::BtnFav);
        // Nothing is expected to happen, so there is no event to wait for; the pause gives a wrong
        // request time to arrive.
        QTest::qWait(100);
        QCOMPARE(row(0).value("favorites").toString(), before);
        QCOMPARE(ToastProbe::texts(page), QStringList{"Unable to change the Favorites."});
        // Row 0 may be track 2, a favourite, whose click would send a delete; any other track
        // would send an add. The sum covers both.
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/track/favorite/add").size()
                     + cloud->requests(FakeCloud::LegacyV3Beta, "/track/favorite/delete").size(),
                 0);
    }

    // Checks the rows made from the device's reply and the cloud's mark for each. The route is set
    // before the list is shown because the marks are asked for as part of showing it.
    void relatedVideosSkipLiveStreams()
    {
        cloud->route(FakeCloud::LegacyMod, "/playlist/track/get", [](const FakeHttpServer::Request &p_request) {
            const bool isFav = p_request.form().queryItemValue("playurl", QUrl::FullyDecoded).endsWith("v=v3");
            return FakeHttpServer::Reply::json(QJsonObject{{"favorites", isFav ? "1" : "0"}});
        });
        showVideos(threeVideos());
        QCOMPARE(device->last("youtube.current.play.relate.list").method, QByteArray("GET"));
        QVERIFY(qobject_cast<LirkTubeRelationDelegate *>(list()->itemDelegate()));
        QCOMPARE(list()->count(), 3);
        const QStringList titles{"Video v1", "Video v3", "Video v4"};
        // A count of "1234" is grouped to "1,234" inside its label, while "0" and an empty count
        // both give no text at all.
        const QStringList views{"Views 1,234Count", "", ""};
        for (int i = 0; i < 3; ++i) {
            // Cuts the six characters of "Video ", so "Video v3" leaves "v3" to build the expected
            // addresses from.
            const QString id = titles.at(i).mid(6);
            // The index counts listed rows and not entries of the reply: v3 is third in the reply
            // but has index 1, because v2 was left out.
            QCOMPARE(row(i).value("index").toInt(), i);
            QCOMPARE(row(i).value("title").toString(), titles.at(i));
            QCOMPARE(row(i).value("viewCount").toString(), views.at(i));
            QCOMPARE(row(i).value("artist").toString(), "Channel " + id);
            QCOMPARE(row(i).value("url").toString(), global.youtube_watchUrl + id);
            // The reply names default.jpg, yet the row must hold the hqdefault.jpg of the same
            // video.
            QCOMPARE(row(i).value("lirk_img").toString(), QString("%1/vi/%2/hqdefault.jpg").arg(files->baseUrl(), id));
            QCOMPARE(row(i).value("favorites").toString(), QString(i == 1 ? "1" : "0"));
            const QPixmap thumb = qvariant_cast<QPixmap>(list()->item(i)->data(Qt::DecorationRole));
            QVERIFY(thumb.width() <= 165 && thumb.height() <= 122);
        }
        // One favourite check per row, besides the playing video's own star and favourite.
        QStringList askedRows;
        for (const auto &request : cloud->requests(FakeCloud::LegacyMod, "/playlist/track/get")) {
            QCOMPARE(request.form().queryItemValue("username", QUrl::FullyDecoded), QString("member1"));
            const QString url = request.form().queryItemValue("playurl", QUrl::FullyDecoded);
            if (!url.endsWith("v=vid0"))
                askedRows << url.section("v=", -1);
        }
        // Requests may reach the cloud in any order, so the ids are sorted before they are
        // compared. A skipped stream's v2 or a second question for one row would make the lists
        // differ.
        askedRows.sort();
        QCOMPARE(askedRows, (QStringList{"v1", "v3", "v4"}));
        QVERIFY(ToastProbe::texts(page).isEmpty());
    }

    // A video id from the reply is one value of the watch address, however
    // it is spelt: "&", "#" and "+" in it add no field and cut nothing.
    void relatedVideoIdIsOneValueOfItsAddress_data()
    {
        // Each id breaks a plainly joined address in its own way: "&" would start a second field,
        // "#" would cut the rest off as a fragment, and "%41" would come back as "A".
        QTest::addColumn<QString>("id");
        QTest::newRow("ampersand") << "a&list=evil";
        QTest::newRow("hash") << "a#t=99";
        QTest::newRow("plus and percent") << "a+b%41 c";
    }
    void relatedVideoIdIsOneValueOfItsAddress()
    {
        QFETCH(QString, id);
        showVideos(QJsonArray{FakeDeviceTrackDetails::relatedVideo(id, files->baseUrl(), "default.jpg")});
        QCOMPARE(list()->count(), 1);
        // Applied to the row's address and to the playing item's, so both builders are held to one
        // rule: same base, a single field, and a value that decodes back to the id.
        const auto oneValue = [&id](const QString &p_url) {
            // Strict mode, because the tolerant one repairs a badly spelt address while parsing
            // and would hide the mistake.
            const QUrl url(p_url, QUrl::StrictMode);
            QVERIFY2(url.isValid(), qPrintable(p_url));
            QVERIFY(!url.hasFragment());
            QCOMPARE(url.toString(QUrl::RemoveQuery), QUrl(global.youtube_watchUrl).toString(QUrl::RemoveQuery));
            const QUrlQuery query(url);
            QCOMPARE(query.queryItems().size(), 1);
            QCOMPARE(query.queryItemValue("v", QUrl::FullyDecoded), id);
        };
        oneValue(row(0).value("url").toString());
        // The same id goes through the item type directly, without the page or a reply.
        FullScreenItem item;
        item.videoId = id;
        oneValue(item.watchUrl());
    }

    void relatedVideosWithoutAMemberSayItOnce()
    {
        // Logged out before the videos are shown, unlike the music test, because here the
        // favourite checks at loading time are what must be left out.
        global.user.setData(QJsonObject());
        showVideos(threeVideos());
        QCOMPARE(list()->count(), 3);
        // Three rows and the playing video each lack a member, but the message must appear once
        // and not per item.
        QCOMPARE(ToastProbe::texts(page), QStringList{"Loin is required."});
        QCOMPARE(cloud->server().requests().size(), 0);
    }

    void relatedVideoPlayAndMore()
    {
        // The spy has to exist before the first click, as it records only what is emitted after
        // its creation.
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        showVideos(threeVideos());
        clickRow(0, LirkTubeRelationDelegate::BtnRow);
        QVERIFY(device->waitFor("youtubePlay.playlist.add"));
        const QJsonObject video{{"id", "v1"},
                                {"channelId", ""},
                                {"channelName", "Channel v1"},
                                {"thumbnailUrl", files->baseUrl() + "/vi/v1/hqdefault.jpg"},
                                {"title", "Video v1"}};
        // The whole body is compared, so an extra or missing field fails the test as a wrong value
        // does.
        QCOMPARE(device->last("youtubePlay.playlist.add").json(),
                 (QJsonObject{{"youtubePlayType", 12}, {"shuffle", 0}, {"lirkToken", device->token()},
                              {"youtube", QJsonArray{video}}}));

        clickRow(0, LirkTubeRelationDelegate::BtnMenu);
        QCOMPARE(hover.count(), 1);
        const QJsonObject more = hover.at(0).at(1).toJsonObject();
        QCOMPARE(more.value("op_type").toInt(), 28);
        QCOMPARE(more.value("mainMenuCode").toInt(), 7);
        QCOMPARE(more.value("pageCode").toString(), QString("playListInfo"));
        // The menu shows the same picture address that the play request carried.
        QCOMPARE(more.value("op_albumImg").toString(), video.value("thumbnailUrl").toString());
        QCOMPARE(more.value("data").toObject(), (QJsonObject{{"channel_id", ""}, {"title", "Video v1"}}));
        const QJsonObject item = more.value("op_data").toArray().at(0).toObject();
        QCOMPARE(item.value("id").toString(), QString("v1"));
        // In the menu's item the id stands alone, while "data" holds the full watch address made
        // from it.
        QCOMPARE(item.value("data").toString(), global.youtube_watchUrl + "v1");
        QCOMPARE(item.value("channelName").toString(), QString("Channel v1"));
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
    }

    void relatedVideoFavourite_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("favorites");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("accepted") << "success" << "1" << QStringList();
        QTest::newRow("refused") << "fail" << "0" << QStringList{"Unable to change the Favorites setting."};
    }
    // Both answers start from a row that is no favourite, so the click asks to add. Accepted, the
    // mark becomes "1"; refused, it stays "0" and one toast appears.
    void relatedVideoFavourite()
    {
        QFETCH(QString, result);
        QFETCH(QString, favorites);
        QFETCH(QStringList, toasts);
        cloud->route(FakeCloud::LegacyMod, "/playlist/track/get",
                     FakeHttpServer::Reply::json(QJsonObject{{"favorites", "0"}}));
        cloud->route(FakeCloud::LegacyMod, "/playlist/track/favorites",
                     FakeHttpServer::Reply::json(QJsonObject{{"result", result}}));
        showVideos(threeVideos());
        // Row 1 is v3, since v2 is not listed. The address checked below fails if the page used
        // the position in the reply instead.
        clickRow(1, LirkTubeRelationDelegate::BtnFav);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, "/playlist/track/favorites"));
        QCOMPARE(cloud->last(FakeCloud::LegacyMod, "/playlist/track/favorites").form().queryItemValue("playurl", QUrl::FullyDecoded),
                 global.youtube_watchUrl + "v3");
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        QCOMPARE(row(1).value("favorites").toString(), favorites);
        QCOMPARE(ToastProbe::texts(page), toasts);
    }

    // The playing video's own heart: refused, it says so and stays as it was.
    void refusedVideoFavouriteSaysSo()
    {
        // The heart starts off for the playing video, so the final check shows that the refused
        // change left no trace.
        cloud->route(FakeCloud::LegacyMod, "/playlist/track/get",
                     FakeHttpServer::Reply::json(QJsonObject{{"favorites", "0"}}));
        cloud->route(FakeCloud::LegacyMod, "/playlist/track/favorites",
                     FakeHttpServer::Reply::json(QJsonObject{{"result", "fail"}}));
        showVideos(threeVideos());
        // This is the page's own button, not a row's, so it is found by name and clicked directly.
        page->findChild<QPushButton *>("btn_list_fav_icon")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, "/playlist/track/favorites"));
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        QTRY_COMPARE(ToastProbe::texts(page), QStringList{"Unable to change the Favorites setting."});
        QVERIFY(!page->isFavorite());
    }

    // The rows, their hearts and menus are Tab stops as a track row's are,
    // each marked; Space on one reports what a click on it does; and the
    // page's walk finds no stop that shows nothing.
    void relatedRowsAreWorkedByTheKeyboard_data()
    {
        QTest::addColumn<bool>("flagVideo");
        QTest::newRow("music") << false;
        QTest::newRow("video") << true;
    }
    void relatedRowsAreWorkedByTheKeyboard()
    {
        QFETCH(bool, flagVideo);
        // The keyboard mark belongs to the application's look, which is set for the whole process;
        // cleanup() takes it off again.
        UiUtil::applyApplicationStyle(qApp);
        page->resize(1024, 768);
        page->show();
        page->activateWindow();
        // Focus and key events need an active window, so the walk cannot start before the window
        // system has made the page active.
        QVERIFY(QTest::qWaitForWindowActive(page));
        if (flagVideo) {
            showVideos(threeVideos());
        } else {
            page->setDataPlayFullScreen(pollOf(playingTrack("1")));
            QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        }
        QVERIFY(list()->count() >= 3);
        QCOMPARE(TabWalk::warnBlindStops(page), 0);
        auto *delegate = qobject_cast<AbstractRowDelegate *>(list()->itemDelegate());
        QSignalSpy reported(delegate, &AbstractRowDelegate::signal_clickedBtn);

        const QList<QWidget *> stops = TabWalk::stops(page);
        // The list itself must be no stop, because its rows are reached through their own keys and
        // it would be an extra Tab that does nothing.
        QVERIFY(!stops.contains(list()));
        // The keys over the second row.
        QPushButton *rowKey = nullptr;
        // visualRect() is in viewport coordinates, and so is the geometry of a key that is a
        // direct child of the viewport. The two can therefore be compared as they are.
        const QRect second = list()->visualRect(list()->model()->index(1, 0));
        for (QPushButton *key : list()->viewport()->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
            rowKey = key->geometry() == second ? key : rowKey;
        QVERIFY(rowKey);
        // The row's key comes first and its two inner keys, heart and menu, follow; hence three in
        // all.
        const QList<QPushButton *> keys = QList<QPushButton *>{rowKey}
            + rowKey->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(keys.size(), 3);
        for (QPushButton *key : keys) {
            QVERIFY(stops.contains(key));
            const QPoint centre = key->mapTo(list()->viewport(), key->rect().center());
            // The click goes to the viewport at the key's centre, the way the delegate gets a
            // mouse click, and not to the key widget.
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
            QCOMPARE(reported.size(), 1);
            // Taking the entry out empties the spy, so the count of 1 after Space is the key's own
            // report. The row and button code must then match those of the click.
            const QList<QVariant> clicked = reported.takeFirst();
            QVERIFY(TabWalk::tabTo(key));
            QVERIFY(KeyboardFocusMark::isMarked(key));
            QTest::keyClick(key, Qt::Key_Space);
            QCOMPARE(reported.size(), 1);
            QCOMPARE(reported.takeFirst(), clicked);
        }
        // The clicks and keys above started real actions, so their requests are left to finish
        // first.
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
    }

    void failedOrLateRelatedListFillsNothing()
    {
        device->route("youtube.current.play.relate.list", FakeHttpServer::Reply::withStatus(500));
        showVideos(QJsonArray());
        QCOMPARE(list()->count(), 0);

        // The videos answer after a library track took over: its rows stay.
        FakeHttpServer::Reply late = FakeHttpServer::Reply::json(
            QJsonObject{{"currentPlayRelate", threeVideos()}});
        late.delayMs = 300;
        device->route("youtube.current.play.relate.list", late);
        page->setDataPlayFullScreen(pollOf(playingVideo()));
        // Sent at once after the video's update, so the list request is still open when the
        // library track replaces the video.
        page->setDataPlayFullScreen(pollOf(playingTrack("1")));
        // Longer than the 300 ms delay, so the late answer has come in by the time the rows are
        // checked. Checking sooner would pass without testing anything.
        QTest::qWait(500);
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        QCOMPARE(list()->count(), 10);
        // The row still has a track's field, so the ten rows are the library's and not rows
        // rebuilt from the videos.
        QVERIFY(row(0).contains("fileName"));
    }

    // The list is filled first so that the radio item has something to clear; from an empty list
    // the check would prove nothing.
    void otherItemsListNothing()
    {
        page->setDataPlayFullScreen(pollOf(playingTrack("1")));
        QCOMPARE(list()->count(), 10);
        page->setDataPlayFullScreen(pollOf(QJsonObject{{"playType", "RADIO"}, {"titleName", "Radio"}}));
        QCOMPARE(list()->count(), 0);
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        QCOMPARE(device->requests("youtube.current.play.relate.list").size(), 0);
    }
};

// A class with Q_OBJECT that is declared in a .cpp needs its generated .moc included here, after
// the class is complete.
LIRK_TEST(TestPlayFullScreenRelated)
#include "tst_playfullscreenrelated.moc"
