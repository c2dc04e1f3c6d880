// The TIDAL API client's read requests against the fake TIDAL: what goes on
// the wire, which base each request uses, the list shapes, the last-page
// rule, failures and the shared genre and mood lists.
#include "faketidal.h"
#include "testregistry.h"

#include "core/global.h"
#include "tidal/proccommon.h"

#include <QJsonArray>
#include <QPointer>
#include <QtTest>

#include <memory>

using tidal::ProcCommon;
using FT = FakeTidal;

namespace {

// The last emission of one list signal: records, the array behind them and the flag.
template <typename Record>
struct ListResult {
    // Receivers assign a whole new struct with r.count + 1, so count adds up the emissions while
    // the other fields hold just the newest one. The tests wait on count, because an empty list
    // alone looks the same as no emission.
    int count = 0;
    QList<Record> list;
    QJsonArray array;
    // Starts as false, so a test that expects a last page cannot pass on the default value.
    bool lastPage = false;
};

} // namespace

// The tests share nothing but the fake. A test builds its own ProcCommon on the stack without a
// parent, connects first and sends second, so that a signal emitted inside the request call is
// caught too. The receivers write to locals by reference, which works because the client and its
// connections end with the same function.
class TestTidalProcCommonReads : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and again before each data row, so routes and
    // logged requests begin empty. When the QVERIFY fails, QtTest skips the test that would have
    // followed.
    void init()
    {
        fake = std::make_unique<FakeTidal>();
        QVERIFY(fake->start());
    }
    // Runs after a failed test as well. By then the test's own ProcCommon has left its scope, so
    // the fake goes after the client that talked to it.
    void cleanup() { fake.reset(); }

    // Follows one list request through: the caller gives a relative path without a leading slash,
    // the client sends it with country, paging and headers, and the reply comes back as records,
    // as the raw array and as the last-page flag.
    void albumListRequestOnTheWire()
    {
        // After the items, listReply takes offset, limit and total. Here that is 0, 30 and 1, and
        // since 0 + 30 reaches 1 the flag checked at the end has to be true.
        fake->route(FT::Api2, "/featured/new/albums",
                   FT::Reply::json(FT::listReply(QJsonArray{QJsonObject{{"id", 1}, {"title", "A"}}}, 0, 30, 1)));
        ProcCommon proc(nullptr);
        ListResult<tidal::AlbumItemData> r;
        connect(&proc, &ProcCommon::completeReq_list_albums, this,
                [&r](QList<tidal::AlbumItemData> l, QJsonArray a, bool last) { r = {r.count + 1, l, a, last}; });
        proc.request_list_albums("featured/new/albums", 30, 0);
        // Runs the event loop until the count matches or the time is up; the network reply cannot
        // arrive without a running loop.
        QTRY_COMPARE(r.count, 1);
        const FakeHttpServer::Request req = fake->last(FT::Api2, "/featured/new/albums");
        QCOMPARE(req.method, QByteArray("GET"));
        // The raw text is compared and not the parsed pairs, so the order of the parameters is
        // part of what this test pins down.
        QCOMPARE(req.rawQuery, QString("countryCode=US&limit=30&offset=0"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tidal-access"));
        QCOMPARE(req.header("User-Agent"), QByteArray("Lirk Desktop"));
        QCOMPARE(req.header("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8;"));
        QCOMPARE(r.list.size(), 1);
        QCOMPARE(r.list.first().title, QString("A"));
        QCOMPARE(r.array.size(), 1);
        QVERIFY(r.lastPage);
    }

    // A limit or offset of -1 means "leave the parameter out". Zero is a real value and is sent,
    // so a client that tested for "greater than 0" would fail the third row.
    void paging_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("query");
        QTest::newRow("both") << 20 << 40 << "countryCode=US&limit=20&offset=40";
        QTest::newRow("none") << -1 << -1 << "countryCode=US";
        QTest::newRow("offset 0 only") << -1 << 0 << "countryCode=US&offset=0";
    }
    void paging()
    {
        QFETCH(int, limit);
        QFETCH(int, offset);
        QFETCH(QString, query);
        // The content of the reply plays no part here. No signal is connected, and the checks look
        // just at the request the fake has logged.
        fake->route(FT::Api2, "/genres/pop/tracks", FT::Reply::json(FT::listReply({}, 0, 0, 0)));
        ProcCommon proc(nullptr);
        proc.request_list_tracks("genres/pop/tracks", limit, offset);
        QVERIFY(fake->waitFor(FT::Api2, "/genres/pop/tracks"));
        QCOMPARE(fake->last(FT::Api2, "/genres/pop/tracks").rawQuery, query);
    }

    // The rule adds offset and limit and compares the sum with the total: 0 + 50 is short of 51,
    // so one more page exists, while 0 + 50 reaches 50 exactly and ends the list.
    void lastPageRule_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("last");
        QTest::newRow("51 of 50") << QJsonObject{{"offset", 0}, {"limit", 50}, {"totalNumberOfItems", 51}} << false;
        QTest::newRow("50 of 50") << QJsonObject{{"offset", 0}, {"limit", 50}, {"totalNumberOfItems", 50}} << true;
        // A reply without paging keys counts as the last page, so code that pages until the flag
        // is true comes to an end on it.
        QTest::newRow("no paging keys") << QJsonObject{} << true;
        // The offset belongs to the sum: 50 + 50 = 100 is still short of 120.
        QTest::newRow("second page") << QJsonObject{{"offset", 50}, {"limit", 50}, {"totalNumberOfItems", 120}}
                                     << false;
    }
    // The function is static and works on the reply object alone, so neither a client nor a
    // request is needed.
    void lastPageRule()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(bool, last);
        QCOMPARE(ProcCommon::is_lastPage(reply), last);
    }

    // A failed list never leaves a page waiting: an empty last page.
    void failedListsEndAsEmptyLastPage_data()
    {
        // The number picks the request in the if chain of the test. 19 has no branch of its own
        // and falls to the last else, so a new row with another number needs its own branch, or it
        // would run the favourites request.
        QTest::addColumn<int>("kind");
        QTest::newRow("album list (11)") << 11;
        QTest::newRow("track list (13)") << 13;
        QTest::newRow("album tracks (16)") << 16;
        QTest::newRow("favourite tracks (19)") << 19;
    }
    void failedListsEndAsEmptyLastPage()
    {
        QFETCH(int, kind);
        // No route is set in this test, so the fallback answers whichever path the chosen request
        // uses, and one line covers all four rows.
        fake->server().setFallback([](const FakeHttpServer::Request &) { return FT::Reply::withStatus(500); });
        ProcCommon proc(nullptr);
        ListResult<tidal::TrackItemData> tracks;
        ListResult<tidal::AlbumItemData> albums;
        // One receiver serves three signals with the same arguments; the test does not tell which
        // of them fired, only that a track list ended.
        auto onTracks = [&tracks](QList<tidal::TrackItemData> l, QJsonArray a, bool last) {
            tracks = {tracks.count + 1, l, a, last};
        };
        connect(&proc, &ProcCommon::completeReq_list_tracks, this, onTracks);
        connect(&proc, &ProcCommon::completeReq_list_items_of_album, this, onTracks);
        connect(&proc, &ProcCommon::completeReq_list_myFavoriteTracks, this, onTracks);
        connect(&proc, &ProcCommon::completeReq_list_albums, this,
                [&albums](QList<tidal::AlbumItemData> l, QJsonArray a, bool last) {
                    albums = {albums.count + 1, l, a, last};
                });
        if (kind == 11)
            proc.request_list_albums("featured/new/albums", 10, 0);
        else if (kind == 13)
            proc.request_list_tracks("featured/top/tracks", 10, 0);
        else if (kind == 16)
            proc.request_list_items_of_album(5);
        else
            proc.request_list_myFavoriteTracks(ProcCommon::DATE, ProcCommon::DESC, 10, 0);
        // Adding the counters lets one wait cover both kinds of list, whichever the row asked for.
        QTRY_COMPARE(tracks.count + albums.count, 1);
        QVERIFY(tracks.list.isEmpty() && albums.list.isEmpty());
        // The struct that got no emission still has false, so a true on either side must have come
        // from a signal.
        QVERIFY(tracks.lastPage || albums.lastPage);
    }

    // A caller path that would step out of the API sends nothing.
    void unsafeCallerPathSendsNothing_data()
    {
        // The dot segments would be resolved to a different path, "?" would open a query ahead of
        // the client's own parameters, and "#" would cut off the rest as a fragment.
        QTest::addColumn<QString>("path");
        QTest::newRow("dot-dot") << "featured/../../admin";
        QTest::newRow("dot") << "featured/./albums";
        QTest::newRow("query") << "featured/new/albums?x=1";
        QTest::newRow("fragment") << "featured/new#x";
    }
    void unsafeCallerPathSendsNothing()
    {
        QFETCH(QString, path);
        ProcCommon proc(nullptr);
        ListResult<tidal::PlaylistItemData> r;
        connect(&proc, &ProcCommon::completeReq_list_playlists, this,
                [&r](QList<tidal::PlaylistItemData> l, QJsonArray a, bool last) { r = {r.count + 1, l, a, last}; });
        proc.request_list_playlists(path, 10, 0);
        // A refused path is reported through the same signal as a failed reply, so a caller has
        // one way to learn that its list has ended.
        QTRY_COMPARE(r.count, 1);
        QVERIFY(r.list.isEmpty());
        QVERIFY(r.lastPage);
        // Counts the requests of the whole server and not those of one path, because a request
        // that went astray would show up under some other path.
        QCOMPARE(fake->server().requests().size(), 0);
    }

    // An id, unlike a caller path, may hold such characters and is escaped instead of refused.
    // With a bare "?" the path would end at a/b and the query would begin with c/items.
    void idsInPathsAreOneSegment()
    {
        // Answers any path, so the request is logged and can be inspected even if the id ends up
        // in the path in an unexpected form.
        fake->server().setFallback([](const FakeHttpServer::Request &) { return FT::Reply::json(QJsonObject()); });
        ProcCommon proc(nullptr);
        proc.request_list_items_of_playlist("a/b?c", 5, 0);
        QVERIFY(fake->server().waitFor(QString()));
        const FakeHttpServer::Request req = fake->server().requests().first();
        // The "?" stayed in the path: no query of its own.
        QCOMPARE(req.path, FT::path(FT::Api2, "/playlists/a/b?c/items"));
        QCOMPARE(req.rawQuery, QString("countryCode=US&limit=5&offset=0"));
    }

    // Escaping does not help against "..": dots are unreserved in URLs and stay as they are, so
    // the segment would still mean "one level up". The id is therefore refused before sending, and
    // the list ends as an empty last page.
    void dotIdSendsNothing()
    {
        ProcCommon proc(nullptr);
        ListResult<tidal::TrackItemData> r;
        connect(&proc, &ProcCommon::completeReq_list_items_of_playlist, this,
                [&r](QList<tidal::TrackItemData> l, QJsonArray a, bool last) { r = {r.count + 1, l, a, last}; });
        proc.request_list_items_of_playlist("..", 5, 0);
        QTRY_COMPARE(r.count, 1);
        QVERIFY(r.lastPage);
        QCOMPARE(fake->server().requests().size(), 0);
    }

    // Favourites arrive as wrappers with the track under "item". The client takes the wrapper off
    // in both results, the records and the array, so receivers see the same shape as from a plain
    // track list.
    void wrappedFavouritesAndSortItems()
    {
        // The first wrapper has an extra key and the second has none, so unwrapping must depend on
        // "item" alone.
        const QJsonArray items{QJsonObject{{"created", "x"}, {"item", FT::track(1)}},
                               QJsonObject{{"item", FT::track(2)}}};
        // The caller passes no user id, yet the request has to arrive under /users/7. With offset
        // 0, limit 2 and total 5 the page is not the last one.
        fake->route(FT::Api2, "/users/7/favorites/tracks", FT::Reply::json(FT::listReply(items, 0, 2, 5)));
        ProcCommon proc(nullptr);
        ListResult<tidal::TrackItemData> r;
        connect(&proc, &ProcCommon::completeReq_list_myFavoriteTracks, this,
                [&r](QList<tidal::TrackItemData> l, QJsonArray a, bool last) { r = {r.count + 1, l, a, last}; });
        proc.request_list_myFavoriteTracks(ProcCommon::NAME, ProcCommon::ASC, 2, 0);
        QTRY_COMPARE(r.count, 1);
        QCOMPARE(fake->last(FT::Api2, "/users/7/favorites/tracks").rawQuery,
                 QString("countryCode=US&order=NAME&orderDirection=ASC&limit=2&offset=0"));
        QCOMPARE(r.list.size(), 2);
        QCOMPARE(r.list.at(1).id, 2);
        QCOMPARE(r.array.at(0).toObject(), FT::track(1)); // unwrapped
        QVERIFY(!r.lastPage);
    }

    // The reply names a foreign creator, id 9 and "Other", on purpose. For this request the client
    // overrides it with "ME" and sets the flag, so ownership follows from the question asked and
    // not from the answer.
    void ownPlaylistsAreMineWhateverTheReply()
    {
        const QJsonArray items{QJsonObject{{"uuid", "u1"}, {"creator", QJsonObject{{"id", 9}, {"name", "Other"}}}}};
        fake->route(FT::Api2, "/users/7/playlists", FT::Reply::json(FT::listReply(items, 0, 10, 1)));
        ProcCommon proc(nullptr);
        QList<tidal::PlaylistItemData> list;
        QJsonObject opt;
        connect(&proc, &ProcCommon::completeReq_list_myCreatedPlaylists, this,
                [&](QList<tidal::PlaylistItemData> l, QJsonArray, bool, QJsonObject o) {
                    list = l;
                    opt = o;
                });
        // The last argument is the caller's own object. It comes back unchanged with the result,
        // which lets a caller match a reply to its place, here section 3.
        proc.request_list_myCreatedPlaylists(ProcCommon::DATE, ProcCommon::DESC, 10, 0, {{"section", 3}});
        // The receiver sets list and opt in the same call, so once the list has its entry opt is
        // ready as well.
        QTRY_COMPARE(list.size(), 1);
        QCOMPARE(list.first().creatorName, QString("ME"));
        QVERIFY(list.first().flagCreatedByUser);
        QCOMPARE(opt, (QJsonObject{{"section", 3}}));
    }

    // Search goes to Api, while the list requests above go to Api2. The result sits one level
    // deeper, under a key named after the type, and its paging numbers are read from there.
    void searchUsesTheFirstBase()
    {
        // One artist is sent, but the numbers say 0, 20 and 20. The flag comes from these numbers,
        // so 0 + 20 reaching 20 makes it the last page however many items arrived.
        const QJsonObject artists = FT::listReply(QJsonArray{QJsonObject{{"id", 3}, {"name", "N"}}}, 0, 20, 20);
        fake->route(FT::Api, "/search", FT::Reply::json(QJsonObject{{"artists", artists}}));
        ProcCommon proc(nullptr);
        int count = 0;
        bool last = false;
        QList<tidal::ArtistItemData> list;
        connect(&proc, &ProcCommon::completeReq_list_artists, this, [&](QList<tidal::ArtistItemData> l, bool f) {
            ++count;
            list = l;
            last = f;
        });
        proc.request_search("C++ abc", 20, 0, ProcCommon::Artists);
        QTRY_COMPARE(count, 1);
        QCOMPARE(fake->requests(FT::Api2, "/search").size(), 0);
        // A bare plus in a query is commonly read as a space, so "C++ abc" must go out with %2B
        // for each plus and %20 for the space.
        QCOMPARE(fake->last(FT::Api, "/search").rawQuery,
                 QString("countryCode=US&types=ARTISTS&query=C%2B%2B%20abc&limit=20&offset=0"));
        QCOMPARE(list.size(), 1);
        QVERIFY(last);
    }

    // A content type outside the known ones falls back to tracks, both in the "types" parameter
    // and in the key the reply is read from; the two have to agree or the list would come out
    // empty.
    void searchWithUnknownTypeReadsTracks()
    {
        fake->route(FT::Api, "/search",
                   FT::Reply::json(QJsonObject{{"tracks", FT::listReply(QJsonArray{FT::track(4)}, 0, 5, 9)}}));
        ProcCommon proc(nullptr);
        ListResult<tidal::TrackItemData> r;
        connect(&proc, &ProcCommon::completeReq_list_tracks, this,
                [&r](QList<tidal::TrackItemData> l, QJsonArray a, bool last) { r = {r.count + 1, l, a, last}; });
        // The limit -5 is sent as it stands, so a negative number is not dropped in general the
        // way -1 is in paging().
        proc.request_search("x", -5, -1, ProcCommon::TidalSearch_ContentType(9));
        QTRY_COMPARE(r.count, 1);
        QCOMPARE(fake->last(FT::Api, "/search").query.queryItemValue("types"), QString("TRACKS"));
        QCOMPARE(fake->last(FT::Api, "/search").query.queryItemValue("limit"), QString("-5"));
        QCOMPARE(r.list.first().id, 4);
        QVERIFY(!r.lastPage);
    }

    void singleItemsAndBio()
    {
        fake->route(FT::Api2, "/albums/5", FT::Reply::json(QJsonObject{{"id", 5}, {"title", "Al"}}));
        fake->route(FT::Api2, "/artists/6/bio", FT::Reply::withStatus(404));
        ProcCommon proc(nullptr);
        tidal::AlbumItemData album;
        // The preset text shows that the signal came. A failed bio request reports an empty text,
        // which could not be told from silence if the variable began empty.
        QString bio = "unset";
        connect(&proc, &ProcCommon::completeReq_album, this, [&](tidal::AlbumItemData a) { album = a; });
        connect(&proc, &ProcCommon::completeReq_artist_bioText, this, [&](QString t) { bio = t; });
        proc.request_album(5);
        proc.request_artist_bioText(6);
        QTRY_COMPARE(album.id, 5);
        QTRY_COMPARE(bio, QString());
        QCOMPARE(fake->last(FT::Api2, "/albums/5").rawQuery, QString("countryCode=US"));
    }

    // This request carries no parameters at all, not even the country code that the list requests
    // send, and hands over the reply object as it was read.
    void favouriteIdsWithoutQuery()
    {
        fake->route(FT::Api2, "/users/7/favorites/ids", FT::Reply::json(QJsonObject{{"TRACK", QJsonArray{"1"}}}));
        ProcCommon proc(nullptr);
        QJsonObject got;
        connect(&proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this, [&](QJsonObject o) { got = o; });
        proc.request_listAll_myFavoritesIds();
        QTRY_VERIFY(!got.isEmpty());
        QCOMPARE(fake->last(FT::Api2, "/users/7/favorites/ids").rawQuery, QString());
    }

    // Runs last of the genre tests: the lists live for the whole process.
    void genresFillOnce()
    {
        // The list is static, so this holds only while nothing earlier in the process has fetched
        // genres.
        QCOMPARE(ProcCommon::getCount_listGenre(), 0);
        // Two genres arrive and one is kept: Pop is left out, so Rock stands at index 0 and the
        // count is 1.
        const QJsonArray genres{QJsonObject{{"name", "Pop"}, {"path", ""}},
                                QJsonObject{{"name", "Rock"}, {"path", "rock"}}};
        fake->route(FT::Api2, "/genres", FT::Reply::json(genres));
        ProcCommon proc(nullptr);
        int done = 0;
        // Adds the success flag, so a failed fetch does not count and a total of 2 means that both
        // requests succeeded.
        connect(&proc, &ProcCommon::signal_completeReq_getListGenre, this, [&](bool ok, QString) { done += ok; });
        // Two requests in flight give one set.
        proc.request_getListGenres();
        proc.request_getListGenres();
        QTRY_COMPARE(done, 2);
        QCOMPARE(ProcCommon::getCount_listGenre(), 1);
        QCOMPARE(ProcCommon::getGenreInfo(0).name, QString("Rock"));
        QCOMPARE(ProcCommon::getGenreInfo(0).path, QString("rock"));
        // With one entry, -1 and 1 are the nearest indexes outside the list on either side. Both
        // give a blank record instead of reaching outside the list.
        QCOMPARE(ProcCommon::getGenreInfo(-1).name, QString());
        QCOMPARE(ProcCommon::getGenreInfo(1).path, QString());

        // Empties the log, so that the check below sees just what the third request causes. The
        // list is filled by now and nothing may be sent.
        fake->server().clearRequests();
        proc.request_getListGenres();
        // Something that must not happen cannot be waited for, so the loop runs for a fixed time
        // in which a request would have shown up.
        QTest::qWait(100);
        QCOMPARE(fake->requests(FT::Api2, "/genres").size(), 0);
    }

    // Feeds a reply to the slot by hand, without any traffic. For this kind of write the slot has
    // to free the request object and must not emit an album signal.
    void favouriteWriteRepliesOnlyReleaseTheirRequest()
    {
        ProcCommon proc(nullptr);
        int emitted = 0;
        connect(&proc, &ProcCommon::completeReq_list_albums, this, [&] { ++emitted; });
        connect(&proc, &ProcCommon::completeReq_album, this, [&] { ++emitted; });
        auto *http = new NetworkHttp(&proc);
        // QPointer turns null when its object is deleted. The client is still alive at the check,
        // so it is the slot that freed the object and not the parent's destructor.
        QPointer<NetworkHttp> guard(http);
        connect(http, &NetworkHttp::response, &proc, &ProcCommon::slot_responseHttp);
        emit http->response(ProcCommon::Favorite_Add_Album, QJsonObject{{"flagOk", true}});
        // Waits with a running event loop, because a deletion asked for with deleteLater takes
        // effect only there.
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(emitted, 0);
    }

private:
    std::unique_ptr<FakeTidal> fake;
};

LIRK_TEST(TestTidalProcCommonReads)

#include "tst_proccommonreads.moc"
