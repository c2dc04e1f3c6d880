// The Bugs API client against the fake Bugs API: what goes on the wire, the
// list, detail, like, genre and tag replies, and the failures that must
// still end a caller's wait.
#include "fakebugs.h"
#include "testregistry.h"

#include "bugs/datacommon_bugs.h"
#include "bugs/procbugsapi.h"
#include "core/global.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using bugs::ProcBugsAPI;

// QTest::addColumn and QFETCH carry values in a QVariant, which takes a std::function only once
// the type is known to Qt. The "call" column of requestsOnTheWire depends on this, and the macro
// has to stand at global scope ahead of that use.
Q_DECLARE_METATYPE(std::function<void(ProcBugsAPI &)>)

class TestBugsApi : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and again before every data row, so each row
    // talks to its own server. The values set here reappear in the expected texts: dev-token as
    // device_id, 2.1 in the User-Agent and bugs-access behind "Bearer".
    void init()
    {
        fake = std::make_unique<FakeBugs>();
        QVERIFY(fake->start());
        global.device.setData(QJsonObject{{"deviceLirkToken", "dev-token"}, {"deviceVersion", "2.1"}});
        global.user_forBugs.accessToken = "bugs-access";
    }
    // Runs after a failed test too. The global outlives the test object, so the access token is
    // cleared here; the device data stays and is overwritten by the next init().
    void cleanup()
    {
        fake.reset();
        global.user_forBugs.accessToken.clear();
    }

    void trackListOnTheWireAndItsReply()
    {
        fake->route("chart/track/realtime/20151",
                    FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(3), true, true)));
        ProcBugsAPI api(nullptr);
        // A spy records only what is emitted after its construction, so it has to exist before the
        // request is made.
        QSignalSpy spy(&api, &ProcBugsAPI::completeReq_list_tracks);
        api.request_getList_tracks("chart/track/realtime/20151", 30, 2);
        QVERIFY(spy.wait());
        const FakeHttpServer::Request req = fake->last("chart/track/realtime/20151");
        QCOMPARE(req.method, QByteArray("GET"));
        // The query is compared as one string, so the order of the fields counts as well as their
        // values.
        QCOMPARE(req.rawQuery, QString("device_id=dev-token&size=30&page=2"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer bugs-access"));
        QCOMPARE(req.header("User-Agent"), QByteArray("CLIENT|LIRK|1.0.0|dev-token|2.1|PC|COMPANY"));
        QCOMPARE(req.header("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8;"));
        // The signal carries three arguments: the parsed tracks, the JSON array they came from and
        // the last-page flag. The raw array has to arrive unchanged, because it is compared with
        // the very array the reply was built from.
        const auto tracks = spy.at(0).at(0).value<QList<bugs::TrackItemData>>();
        QCOMPARE(tracks.size(), 3);
        QCOMPARE(tracks.at(1).track_title, QString("Bugs track 2"));
        QCOMPARE(spy.at(0).at(1).toJsonArray(), FakeBugs::tracks(3));
        QCOMPARE(spy.at(0).at(2).toBool(), true);
    }

    // A size and a page of 0 are both left out of the query here. The reply still counts as a
    // success with its three tracks, and the last-page flag stays false, unlike a failed list,
    // which reports true.
    void listWithoutPagerIsNotTheLastPage()
    {
        fake->route("genre/track/total/all", FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(3), false)));
        ProcBugsAPI api(nullptr);
        QSignalSpy spy(&api, &ProcBugsAPI::completeReq_list_tracks);
        api.request_getList_tracks("genre/track/total/all", 0, 0);
        QVERIFY(spy.wait());
        QCOMPARE(fake->last("genre/track/total/all").rawQuery, QString("device_id=dev-token"));
        QCOMPARE(spy.at(0).at(0).value<QList<bugs::TrackItemData>>().size(), 3);
        QCOMPARE(spy.at(0).at(2).toBool(), false);
    }

    void failedListIsAnEmptyLastPage_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        // The body claims success and holds an item, so the HTTP status alone has to make this
        // reply a failure.
        QTest::newRow("401") << FakeHttpServer::Reply::withStatus(401, "{\"ret_code\":0,\"list\":[{}]}");
        QTest::newRow("ret_code 1") << FakeBugs::Reply::json(QJsonObject{{"ret_code", 1}, {"list", FakeBugs::tracks(2)}});
        // The return code counts only as a JSON number: the text "0" is a failure, and the two
        // tracks beside it must not reach the caller.
        QTest::newRow("ret_code as text")
            << FakeBugs::Reply::json(QJsonObject{{"ret_code", "0"}, {"list", FakeBugs::tracks(2)}});
        QTest::newRow("not JSON") << FakeHttpServer::Reply::bytes("<html>busy</html>", "text/html");
        QTest::newRow("dropped") << FakeHttpServer::Reply::drop();
    }
    // There is no separate failure signal to wait for in these lists. Each kind of failure ends in
    // the normal completion signal with an empty list and the last-page flag set, so a caller that
    // waits is released and one that pages stops asking.
    void failedListIsAnEmptyLastPage()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        fake->route("mymusic/like/track", reply);
        ProcBugsAPI api(nullptr);
        QSignalSpy spy(&api, &ProcBugsAPI::completeReq_list_tracks);
        api.request_getList_myLikeTracks(30, 1, ProcBugsAPI::BugsMyMusic_Sort::Recent);
        QVERIFY(spy.wait());
        QVERIFY(spy.at(0).at(0).value<QList<bugs::TrackItemData>>().isEmpty());
        QVERIFY(spy.at(0).at(1).toJsonArray().isEmpty());
        QCOMPARE(spy.at(0).at(2).toBool(), true);
    }

    // Each request of the catalogue: method, path and query as sent.
    void requestsOnTheWire_data()
    {
        QTest::addColumn<std::function<void(ProcBugsAPI &)>>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("apiPath");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("body");
        using A = ProcBugsAPI;
        // The parameter types do the conversion the columns need: operator<< wants exactly the
        // column's type, so a bare lambda or a const char* streamed directly would not match.
        // Leaving out the body means an empty one is expected.
        auto row = [](const char *name, std::function<void(A &)> call, const char *method, const QString &path,
                      const QString &query, const QByteArray &body = QByteArray()) {
            QTest::newRow(name) << call << QByteArray(method) << path << query << body;
        };
        row("albums of a sub-path, no paging", [](A &a) { a.request_getList_albums("chart/album/day/20152", 0, 0); },
            "GET", "chart/album/day/20152", "device_id=dev-token");
        // Here zeros are sent as they are, while request_getList_albums in the row above drops
        // them. The two must not be merged into one rule for paging fields.
        row("artist albums send size and page 0",
            [](A &a) { a.request_getList_albums_ofArtist(9, 0, 0, A::BugsArtist_Albumfilter::JoinCompil); }, "GET",
            "artist/9/album", "device_id=dev-token&size=0&page=0&filter=JOINCOMPIL");
        row("artist tracks", [](A &a) {
                a.request_getList_tracks_ofArtist(9, 30, 1, A::BugsArtist_TrackFilter::Release,
                                                  A::BugsAritst_TrackSort::Popular);
            }, "GET", "artist/9/track", "device_id=dev-token&size=30&page=1&filter=Release&sort=POPULAR");
        // Size and page are dropped one by one: page 0 vanishes while size 30 stays. The liked
        // artists row shows the reverse, with size 0 gone and page 1 sent.
        row("liked PD albums", [](A &a) { a.request_getList_myLikePDAlbums(30, 0, A::BugsMyMusic_Sort::Name); },
            "GET", "mymusic/like/musicpd/album", "device_id=dev-token&size=30&sort=name");
        // An empty tag text leaves the tag_ids field out altogether instead of sending it without
        // a value.
        row("PD albums without tags",
            [](A &a) { a.request_getList_pdAlbums(30, 1, A::BugsPDAlbum_Sort::Popular, QString()); }, "GET",
            "musicpd/album", "device_id=dev-token&size=30&page=1&sort=POPULAR");
        // The comma between the ids is percent-encoded, so "3,4" goes out as 3%2C4.
        row("PD albums with tags",
            [](A &a) { a.request_getList_pdAlbums(30, 1, A::BugsPDAlbum_Sort::Recent, "3,4"); }, "GET",
            "musicpd/album", "device_id=dev-token&size=30&page=1&sort=RECENT&tag_ids=3%2C4");
        // This request puts page ahead of size and sends page 0, so the first page is asked for
        // explicitly.
        row("my album tracks: page before size", [](A &a) { a.request_getList_itemsOfMyAlbum(5, 0, 100); }, "GET",
            "myalbum/5/track", "device_id=dev-token&page=0&size=100");
        row("PD album tracks", [](A &a) { a.request_getList_itemsOfPDAlbum(6); }, "GET", "musicpd/album/6/track",
            "device_id=dev-token");
        row("video detail", [](A &a) { a.request_getVideoInfo(8); }, "GET", "mv/8", "device_id=dev-token");
        // The search text has to be encoded in full: a bare "+" may be read as a space and a bare
        // "&" would start a new field, so "a+b &c" becomes a%2Bb%20%26c. The call takes page
        // before size, but the query names size first.
        row("artist search by popularity is exact",
            [](A &a) { a.request_search_artist("a+b &c", 1, 30, A::BugsSearch_Sort::popularity); }, "GET",
            "search/artist", "device_id=dev-token&query=a%2Bb%20%26c&size=30&page=1&sort=exact");
        row("video search by popularity is exact",
            [](A &a) { a.request_search_video("x", 1, 30, A::BugsSearch_Sort::popularity); }, "GET", "search/mv",
            "device_id=dev-token&query=x&size=30&page=1&sort=exact");
        row("track search by recent", [](A &a) { a.request_search_track("x", 2, 30, A::BugsSearch_Sort::recent); },
            "GET", "search/track", "device_id=dev-token&query=x&size=30&page=2&sort=recent");
        // Unlike the track search above, this one sends sort=exact even when asked for recent.
        row("PD album search", [](A &a) { a.request_search_pdAlbum("x", 1, 30, A::BugsSearch_Sort::recent); }, "GET",
            "search/musicpd/album", "device_id=dev-token&query=x&size=30&page=1&sort=exact");
        // A like carries device_id in the form body and has an empty query; the unlikes below do
        // the opposite.
        row("track like", [](A &a) { a.request_addFavorite_track(123, {}); }, "POST", "track/123/like", QString(),
            "device_id=dev-token");
        // A track's id travels in the query as track_ids with no id in the path, whereas an album
        // unlike has its id as a path segment.
        row("track unlike", [](A &a) { a.request_deleteFavorite_track(123, {}); }, "DELETE", "track/like",
            "device_id=dev-token&track_ids=123");
        row("PD album unlike", [](A &a) { a.request_deleteFavorite_pdAlbum(4, {}); }, "DELETE",
            "musicpd/album/4/like", "device_id=dev-token");
        row("liked albums", [](A &a) { a.request_getList_myLikeAlbums(30, 2, A::BugsMyMusic_Sort::Recent); }, "GET",
            "mymusic/like/album", "device_id=dev-token&size=30&page=2&sort=recent");
        row("liked artists", [](A &a) { a.request_getList_myLikeArtists(0, 1, A::BugsMyMusic_Sort::Name); }, "GET",
            "mymusic/like/artist", "device_id=dev-token&page=1&sort=name");
        // The general sender passes the sort text through untouched. Turning popularity into
        // "exact" is therefore done by the typed search calls, not here.
        row("search by its sender", [](A &a) { a.request_search("x", 3, 10, "popularity", "musicpd/album", 9); },
            "GET", "search/musicpd/album", "device_id=dev-token&query=x&size=10&page=3&sort=popularity");
        row("like by its sender", [](A &a) { a.request_addFavorite(A::Favorite_Add_Album, 5, "album", {}); }, "POST",
            "album/5/like", QString(), "device_id=dev-token");
        // The id is a QVariant and may hold text; "6" ends up in the path just as a number would.
        row("unlike by its sender",
            [](A &a) { a.request_deleteFavorite(A::Favorite_Delete_PD_Album, QVariant("6"), "musicpd/album", {}); },
            "DELETE", "musicpd/album/6/like", "device_id=dev-token");
    }
    // No route is set for these paths and no reply signal is awaited: the test ends its wait as
    // soon as the request has arrived and then looks only at what was sent.
    void requestsOnTheWire()
    {
        QFETCH(std::function<void(ProcBugsAPI &)>, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, apiPath);
        QFETCH(QString, query);
        QFETCH(QByteArray, body);
        ProcBugsAPI api(nullptr);
        call(api);
        QVERIFY(fake->waitFor(apiPath));
        const FakeHttpServer::Request req = fake->last(apiPath);
        QCOMPARE(req.method, method);
        QCOMPARE(req.rawQuery, query);
        QCOMPARE(req.body, body);
    }

    // Sub-paths with an empty, "." or ".." step. Normalising such a path would change its target:
    // chart/../member/info would turn into member/info.
    void pathValuesThatAreNoSegmentSendNothingAndFail_data()
    {
        QTest::addColumn<QString>("subPath");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot dot") << QString("chart/../member/info");
        QTest::newRow("empty step") << QString("chart//track");
        QTest::newRow("dot") << QString(".");
    }
    void pathValuesThatAreNoSegmentSendNothingAndFail()
    {
        QFETCH(QString, subPath);
        ProcBugsAPI api(nullptr);
        QSignalSpy spy(&api, &ProcBugsAPI::completeReq_list_albums);
        api.request_getList_albums(subPath, 30, 1);
        // wait() counts only emissions that happen while it runs. The failure must therefore be
        // raised later from the event loop; emitted inside request_getList_albums it would be
        // missed here and time out.
        QVERIFY(spy.wait());
        QVERIFY(spy.at(0).at(0).value<QList<bugs::AlbumItemData>>().isEmpty());
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        // Nothing may have reached the server, so the sub-path has to be refused before a request
        // goes out.
        QVERIFY(fake->server().requests().isEmpty());
    }

    void detailReplies()
    {
        fake->route("album/77", FakeBugs::Reply::json(FakeBugs::resultReply(FakeBugs::album(77, "Seventy"))));
        fake->route("artist/5", FakeBugs::Reply::json(QJsonObject{{"result", FakeBugs::artist(5, "Five")}}));
        ProcBugsAPI api(nullptr);
        QSignalSpy album(&api, &ProcBugsAPI::completeReq_album);
        QSignalSpy artist(&api, &ProcBugsAPI::completeReq_artist);
        QSignalSpy artistFailed(&api, &ProcBugsAPI::failedReq_artist);
        api.request_getAlbumInfo(77);
        api.request_getArtistInfo(5);
        // The two replies may come in either order, so the sum is polled. If the artist reply were
        // taken as a success, the sum would stay at 1 and the check would time out.
        QTRY_COMPARE(album.size() + artistFailed.size(), 2);
        QCOMPARE(album.at(0).at(0).value<bugs::AlbumItemData>().title, QString("Seventy"));
        QCOMPARE(artist.size(), 0); // no "ret_code": only the failure signal
    }

    void likeReplies_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << QJsonObject{{"ret_code", 0}, {"result", QJsonObject{{"likes_yn", true}}}} << true;
        // The result still says likes_yn is true, so only the return code separates this row from
        // the accepted one.
        QTest::newRow("refused") << QJsonObject{{"ret_code", 1}, {"result", QJsonObject{{"likes_yn", true}}}} << false;
    }
    void likeReplies()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(bool, accepted);
        fake->route("album/77/like", FakeBugs::Reply::json(reply));
        ProcBugsAPI api(nullptr);
        QSignalSpy done(&api, &ProcBugsAPI::completeReq_favarite_album);
        QSignalSpy failed(&api, &ProcBugsAPI::failedReq_favorite_album);
        // The caller's own record travels with the request and comes back in the signal. On
        // success its likes_yn is replaced by the value in the reply, false to true here, and the
        // other keys stay; on refusal it comes back unchanged.
        const QJsonObject opt{{"section", 2}, {"index", 4}, {"data_id", "77"}, {"likes_yn", false}};
        api.request_addFavorite_album(77, opt);
        QTRY_COMPARE(done.size() + failed.size(), 1);
        if (accepted) {
            QJsonObject expected = opt;
            expected.insert("likes_yn", true);
            QCOMPARE(done.at(0).at(0).toJsonObject(), expected);
        } else {
            QCOMPARE(failed.at(0).at(0).toJsonObject(), opt);
        }
    }

    // The album signals must not fire for a PD album, whose id could be mistaken for an album's.
    // Waiting for the request proves it was sent; the 100 ms after it give the reply time to be
    // handled, since an absent signal can't be waited for.
    void pdAlbumLikeRaisesNothing()
    {
        fake->route("musicpd/album/4/like", FakeBugs::Reply::json(FakeBugs::resultReply({{"likes_yn", true}})));
        ProcBugsAPI api(nullptr);
        QSignalSpy any(&api, &ProcBugsAPI::completeReq_favarite_album);
        QSignalSpy anyFailed(&api, &ProcBugsAPI::failedReq_favorite_album);
        api.request_addFavorite_pdAlbum(4, {{"index", 1}});
        QVERIFY(fake->waitFor("musicpd/album/4/like"));
        QTest::qWait(100);
        QCOMPARE(any.size() + anyFailed.size(), 0);
    }

    void genresFillTheirCategories()
    {
        auto *common = bugs::DataCommon_Bugs::instance();
        // The lists live in a shared instance that outlasts the test. This old entry shows that a
        // new reply empties even a category for which it brings no genre.
        common->list_genre_etc = {{9, "old"}};
        fake->route("genre", FakeBugs::Reply::json(FakeBugs::listReply(
                                 {QJsonObject{{"genre_id", 1}, {"genre_nm", "Ballad"}, {"genre_category", "ALL"}},
                                  QJsonObject{{"genre_id", 2}, {"genre_nm", "Rock"}, {"genre_category", "POP"}},
                                  QJsonObject{{"genre_id", 3}, {"genre_nm", "Odd"}, {"genre_category", "X"}}})));
        ProcBugsAPI api(nullptr);
        QSignalSpy done(&api, &ProcBugsAPI::completeReq_list_genre_setDone);
        api.request_getList_genres();
        QVERIFY(done.wait());
        // Leaves time for a second completion signal to show up, as one reply must raise exactly
        // one.
        QTest::qWait(50);
        QCOMPARE(done.size(), 1);
        QCOMPARE(common->list_genre_all.size(), 1);
        QCOMPARE(common->list_genre_all.first().opt_code.toInt(), 1);
        QCOMPARE(common->list_genre_pop.first().opt_name, QString("Rock"));
        QVERIFY(common->list_genre_kpop.isEmpty());
        QVERIFY(common->list_genre_etc.isEmpty());

        // The same path now answers with an error. The failure signal fires, no further completion
        // follows, and the list filled by the first reply is kept.
        fake->route("genre", FakeHttpServer::Reply::withStatus(500));
        QSignalSpy failed(&api, &ProcBugsAPI::failedReq_list_genre);
        api.request_getList_genres();
        QVERIFY(failed.wait());
        QCOMPARE(done.size(), 1);
        QCOMPARE(common->list_genre_all.size(), 1);
    }

    void themesAndTags()
    {
        fake->route("theme", FakeBugs::Reply::json(FakeBugs::listReply({QJsonObject{{"theme_code", "m/1"}, {"theme_nm", "Mood"}}})));
        // The code from the reply stays one path segment.
        fake->route("theme/m/1/tag", FakeBugs::Reply::json(FakeBugs::listReply({QJsonObject{{"tag_id", 7}, {"tag_nm", "Calm"}}})));
        ProcBugsAPI api(nullptr);
        QSignalSpy themes(&api, &ProcBugsAPI::completeReq_list_theme_setDone);
        QSignalSpy tags(&api, &ProcBugsAPI::completeReq_list_tags_in_theme);
        api.request_getList_themes();
        QVERIFY(themes.wait());
        // The completion signal only says that the shared list is filled, so the themes are read
        // from the instance after it.
        const QString code = bugs::DataCommon_Bugs::instance()->list_theme.first().opt_code.toString();
        QCOMPARE(code, QString("m/1"));
        api.request_getList_tagsInTheme(code);
        QVERIFY(tags.wait());
        const auto list = tags.at(0).at(0).value<QList<bugs::BugsTag>>();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().tag_id, 7);
        QCOMPARE(list.first().tag_nm, QString("Calm"));
        // The fake is asked by the decoded path, while rawPath shows what was sent. Without the
        // %2F the code "m/1" would become two segments.
        QCOMPARE(fake->last("theme/m/1/tag").rawPath, FakeBugs::path("theme/m%2F1/tag"));
    }

    // Empty values keep their place between the bars: three bars in a row enclose the empty token
    // and the empty version. The next init() puts the device data back.
    void withoutDeviceTheFieldsAreEmpty()
    {
        global.device.setData(QJsonObject{{"deviceLirkToken", ""}, {"deviceVersion", ""}});
        QCOMPARE(ProcBugsAPI::makeClientInfo(), QString("CLIENT|LIRK|1.0.0|||PC|COMPANY"));
    }

private:
    // Built in init() and destroyed in cleanup(). The API objects are locals of the tests, so they
    // are gone before their server is.
    std::unique_ptr<FakeBugs> fake;
};

LIRK_TEST(TestBugsApi)
#include "tst_bugsapi.moc"
