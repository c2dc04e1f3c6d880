// The Qobuz client's catalogue, favourite and playlist requests against the
// fake Qobuz: what each sends, what each reply gives, and how each fails.
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "testregistry.h"

#include "qobuz/proccommon.h"
#include "qobuz/procqobuz_forouter.h"

#include <QSignalSpy>
#include <QtTest>

using qobuz::ProcCommon;
using Kind = FakeQobuzCatalogue::Kind;

// These let QSignalSpy's recorded arguments be read back from a QVariant as typed lists. The macro
// has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(QList<qobuz::TrackItemData>)
Q_DECLARE_METATYPE(QList<qobuz::AlbumItemData>)
Q_DECLARE_METATYPE(QList<qobuz::ArtistItemData>)
Q_DECLARE_METATYPE(QList<qobuz::PlaylistItemData>)

namespace {

// Writes the query as decoded "name=value" pairs in the order they were sent, so a comparison with
// it also fixes the order of the parameters and shows any extra one.
QString queryOf(const FakeHttpServer::Request &p_request)
{
    QStringList pairs;
    for (const auto &item : p_request.query.queryItems(QUrl::FullyDecoded))
        pairs << item.first + "=" + item.second;
    return pairs.join('&');
}

} // namespace

// Each test makes its own client, puts a spy on the completion signal, sends a request and waits
// for the signal. It then checks both ends: the request the fake Qobuz recorded and the arguments
// the signal carried. Failures are set up by replacing a route before the request goes out.
class TestQobuzRequests : public QObject {
    Q_OBJECT
private:
    QobuzFixture fx;

    // Waits until the path has been asked at least once and returns the latest request. It does
    // not wait for a further one when an earlier request to the same path is already recorded. The
    // lambda is there because QVERIFY returns without a value; after a failed wait, value() with
    // index -1 gives an empty request.
    FakeHttpServer::Request lastTo(const QString &p_path)
    {
        [&] { QVERIFY(fx.qobuz().waitFor(p_path)); }();
        return fx.qobuz().requests(p_path).value(fx.qobuz().requests(p_path).size() - 1);
    }

private slots:
    void init()
    {
        QVERIFY(fx.start());
        fx.login();
        FakeQobuzCatalogue::install(fx.qobuz(), QobuzFixture::userId);
    }
    void cleanup() { fx.stop(); }

    // The query of each list, and its reply's records and last-page flag.
    void listQueries_data()
    {
        QTest::addColumn<int>("kind"); // 0 albums, 1 artists, 2 playlists, 3 playlist items
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("last");
        // A limit or offset of -1 is left out of the query, and the reply then holds 25 records
        // with more to come.
        QTest::newRow("albums -1 -1") << 0 << -1 << -1 << "/album/getFeatured" << "type=new&genre_id=0" << 25 << false;
        // For albums 0 is a real limit and is sent. The reply is empty, yet it does not count as
        // the last page.
        QTest::newRow("albums limit 0") << 0 << 0 << 5 << "/album/getFeatured" << "type=new&genre_id=0&limit=0&offset=5"
                                        << 0 << false;
        // The fake has 30 albums, so 25 from offset 25 leaves 5 and ends the list.
        QTest::newRow("albums last page") << 0 << 25 << 25 << "/album/getFeatured"
                                          << "type=new&genre_id=0&limit=25&offset=25" << 5 << true;
        // Artists differ from albums: a limit of 0 and an offset of 0 are both left out, so the
        // reply has 25 records rather than none.
        QTest::newRow("artists limit 0") << 1 << 0 << 0 << "/artist/getSimilarArtists" << "artist_id=3" << 25 << false;
        // 35 are asked for and 30 exist, so all come at once and the page is the last.
        QTest::newRow("artists 35") << 1 << 35 << 0 << "/artist/getSimilarArtists" << "artist_id=3&limit=35" << 30
                                    << true;
        // Featured playlists send an offset of 0, unlike artists and playlist items.
        QTest::newRow("playlists") << 2 << 10 << 0 << "/playlist/getFeatured" << "type=new&genre_id=0&limit=10&offset=0"
                                   << 10 << false;
        QTest::newRow("playlist items offset 0") << 3 << 5 << 0 << "/playlist/get" << "playlist_id=4&extra=tracks&limit=5"
                                                 << 5 << false;
        // The offset lies past the end of the playlist, which gives an empty last page and no
        // error.
        QTest::newRow("playlist items offset 50") << 3 << 5 << 50 << "/playlist/get"
                                                  << "playlist_id=4&extra=tracks&limit=5&offset=50" << 0 << true;
    }
    void listQueries()
    {
        QFETCH(int, kind);
        QFETCH(int, limit);
        QFETCH(int, offset);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(int, records);
        QFETCH(bool, last);
        ProcCommon client(nullptr);
        QSignalSpy albums(&client, &ProcCommon::completeReq_list_albums);
        QSignalSpy artists(&client, &ProcCommon::completeReq_list_artists);
        QSignalSpy playlists(&client, &ProcCommon::completeReq_list_playlists);
        QSignalSpy items(&client, &ProcCommon::completeReq_list_items_of_playlist);
        // Points at the one signal the chosen kind is answered with.
        QSignalSpy *spy = kind == 0 ? &albums : kind == 1 ? &artists : kind == 2 ? &playlists : &items;
        // The album path starts with a slash and the artist and playlist paths do not; all must
        // reach the server in the same form.
        if (kind == 0)
            client.request_getList_albums("/album/getFeatured", "new", 0, limit, offset);
        else if (kind == 1)
            client.request_getList_artists("artist/getSimilarArtists", 3, limit, offset);
        else if (kind == 2)
            client.request_getList_playlists("playlist/getFeatured", "new", 0, limit, offset);
        else
            client.request_getList_items_of_playlist("4", limit, offset);
        QVERIFY(spy->wait());
        QCOMPARE(queryOf(lastTo(path)), query);
        const QVariantList args = spy->first();
        // The last-page flag is the final argument in each of these four signals.
        QCOMPARE(args.last().toBool(), last);
        // Each signal carries its own list type, and value() with another type would give an empty
        // list, so the type has to follow the kind.
        const int count = kind == 0   ? args.first().value<QList<qobuz::AlbumItemData>>().size()
                          : kind == 1 ? args.first().value<QList<qobuz::ArtistItemData>>().size()
                          : kind == 2 ? args.first().value<QList<qobuz::PlaylistItemData>>().size()
                                      : args.first().value<QList<qobuz::TrackItemData>>().size();
        QCOMPARE(count, records);
    }

    // A failed list of each kind still answers: empty, last page.
    void failedListsAnswerEmpty()
    {
        // The failing routes must be in place before the first request is sent.
        for (const QString path : {"/album/getFeatured", "/artist/getSimilarArtists", "/featured/new/tracks",
                                   "/artist/get", "/album/get", "/playlist/get", "/favorite/getUserFavorites",
                                   "/playlist/getUserPlaylists"})
            FakeQobuzCatalogue::setStatus(fx.qobuz(), path, 500);
        ProcCommon client(nullptr);
        QSignalSpy albums(&client, &ProcCommon::completeReq_list_albums);
        QSignalSpy artists(&client, &ProcCommon::completeReq_list_artists);
        QSignalSpy tracks(&client, &ProcCommon::completeReq_list_tracks);
        QSignalSpy appears(&client, &ProcCommon::completeReq_list_appearson);
        QSignalSpy latest(&client, &ProcCommon::completeReq_list_lastrelease);
        QSignalSpy ofAlbum(&client, &ProcCommon::completeReq_list_items_of_album);
        QSignalSpy favTracks(&client, &ProcCommon::completeReq_list_myFavoriteTracks);
        QSignalSpy created(&client, &ProcCommon::completeReq_list_myCreatedPlaylists);
        client.request_getList_albums("album/getFeatured", "new", 0, 10, 0);
        client.request_getList_artists("artist/getSimilarArtists", 3, 10, 0);
        client.request_getList_tracks("featured/new/tracks", 10, 0);
        client.request_getList_appearson("artist/get", "tracks_appears_on", 3, 10, 0);
        // This one request answers with two signals, completeReq_list_lastrelease and
        // completeReq_list_albums, also when it fails.
        client.request_getList_lastrelease("artist/get", "albums_with_last_release", 3, 10, 0);
        client.request_getList_items_of_album("0000000000001");
        client.request_getList_myFavoriteTracks(ProcCommon::NAME, ProcCommon::DESC, 10, 0);
        client.request_getList_myCreatedPlaylists(ProcCommon::NAME, ProcCommon::DESC, 10, 0, {{"mine", 1}});
        // The album spy is left out of this loop because it gets two signals, while each of these
        // gets one.
        for (QSignalSpy *spy : {&artists, &tracks, &appears, &latest, &ofAlbum, &favTracks, &created}) {
            QTRY_COMPARE(spy->count(), 1);
            // The flag comes last except for the created playlists, whose signal ends with the
            // caller's own JSON, so there it is the argument before.
            QVERIFY(spy->first().at(spy->first().size() - (spy == &created ? 2 : 1)).toBool());
            QVERIFY(spy->first().first().toList().isEmpty() || spy->first().first().isValid());
        }
        QTRY_COMPARE(albums.count(), 2); // the list, and the latest release's other albums
        // The JSON passed with the request comes back unchanged on failure too, so the caller can
        // still tell which request was answered.
        QCOMPARE(created.first().last().toJsonObject(), (QJsonObject{{"mine", 1}}));
        // The second argument tells a failed latest release by an object with flagOk false, not by
        // an empty array.
        QCOMPARE(latest.first().at(1).toJsonArray(), (QJsonArray{QJsonObject{{"flagOk", false}}}));
        QVERIFY(ofAlbum.first().first().value<QList<qobuz::TrackItemData>>().isEmpty());
    }

    void albumTracksTakeTheAlbum()
    {
        ProcCommon client(nullptr);
        QSignalSpy done(&client, &ProcCommon::completeReq_list_items_of_album);
        client.request_getList_items_of_album("0123456789012");
        QVERIFY(done.wait());
        const auto tracks = done.first().first().value<QList<qobuz::TrackItemData>>();
        QCOMPARE(tracks.size(), 3);
        // The album reply gives these values once, on the album, and each track has to take them
        // over: id, title, image, composer, Qobuz id and artist.
        for (const qobuz::TrackItemData &t : tracks) {
            QCOMPARE(t.album_id, QString("0123456789012"));
            QCOMPARE(t.album_title, QString("Album 1"));
            QCOMPARE(t.album_image_small, QString("album1-small.png"));
            QCOMPARE(t.composer_name, QString("Album composer"));
            QCOMPARE(t.qobuz_id, 4242);
            QCOMPARE(t.list_artist_name, QStringList{"Album artist"});
        }
        // The second argument is the list in JSON form, meant for playing. The album is put into
        // each of its tracks as well, with the id still text so that its leading zero survives.
        const QJsonArray toPlay = done.first().at(1).toJsonArray();
        QCOMPARE(toPlay.size(), 3);
        QCOMPARE(toPlay.at(0).toObject().value("album").toObject().value("id").toString(), QString("0123456789012"));

        QSignalSpy ofPlaylist(&client, &ProcCommon::completeReq_list_items_of_playlist);
        client.request_getList_items_of_playlist("4", 12, 0);
        QVERIFY(ofPlaylist.wait());
        const auto own = ofPlaylist.first().first().value<QList<qobuz::TrackItemData>>();
        // Tracks of a playlist bring their own album and artist, and these must not be overwritten
        // the way an album's tracks are filled in.
        QCOMPARE(own.first().album_title, QString("Own album"));
        QCOMPARE(own.first().list_artist_name, QStringList{"Track artist"});
    }

    void appearsOnAndLatestRelease()
    {
        ProcCommon client(nullptr);
        QSignalSpy appears(&client, &ProcCommon::completeReq_list_appearson);
        client.request_getList_appearson("artist/get", "tracks_appears_on", 3, 12, 0);
        QVERIFY(appears.wait());
        const auto tracks = appears.first().first().value<QList<qobuz::TrackItemData>>();
        QCOMPARE(tracks.size(), 12);
        // The total of 40 is carried by the track records themselves; 12 of 40 have come, so the
        // page is not the last.
        QCOMPARE(tracks.last().appearson_total, 40);
        QCOMPARE(appears.first().last().toBool(), false);

        // Replaces the artist reply after the first half of the test has used it. The new one has
        // just the other albums and no latest release.
        fx.qobuz().server().route(FakeQobuz::path("/artist/get"), [](const FakeHttpServer::Request &p_r) {
            return FakeHttpServer::Reply::json(
                QJsonObject{{"albums_without_last_release", FakeQobuzCatalogue::page(Kind::Album, 4, p_r)}});
        });
        QSignalSpy latest(&client, &ProcCommon::completeReq_list_lastrelease);
        QSignalSpy albums(&client, &ProcCommon::completeReq_list_albums);
        client.request_getList_lastrelease("artist/get", "albums_with_last_release", 3, 10, 0);
        // Waiting for the albums is enough: the latest release has been reported by then, as the
        // count below shows.
        QVERIFY(albums.wait());
        QCOMPARE(latest.count(), 1);
        const auto one = latest.first().first().value<QList<qobuz::AlbumItemData>>();
        // A reply without a latest release still gives one record, with an empty id, and not an
        // empty list.
        QCOMPARE(one.size(), 1);
        QCOMPARE(one.first().id, QString());
        QCOMPARE(albums.first().first().value<QList<qobuz::AlbumItemData>>().size(), 4);
        QVERIFY(albums.first().last().toBool());
    }

    void searchSendsTextAsTyped()
    {
        ProcCommon client(nullptr);
        QSignalSpy playlists(&client, &ProcCommon::completeReq_list_playlists);
        // The text holds the characters that a query would change if sent raw: + could be read as
        // a space, & would start a new parameter, and %41 would turn into A.
        client.request_search("a+b&c %41", 10, 0, ProcCommon::QobuzSearch_ContentType::Playlists);
        QVERIFY(playlists.wait());
        const FakeHttpServer::Request sent = lastTo("/playlist/search");
        QCOMPARE(sent.query.queryItemValue("query", QUrl::FullyDecoded), QString("a+b&c %41"));
        QCOMPARE(queryOf(sent), QString("query=a+b&c %41&limit=10&offset=0"));
        QCOMPARE(playlists.first().last().toBool(), false);
    }

    // The status rows have no ordering, so their option and direction are 0 and are not used.
    void favouriteQueries_data()
    {
        QTest::addColumn<int>("which"); // 0 albums, 1 playlists, 2 status, 3 playlist status
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        // Ordering by date adds sort and order to the album query. The row by name, descending,
        // sends neither.
        QTest::newRow("albums by date asc") << 0 << int(ProcCommon::DATE) << int(ProcCommon::ASC)
                                            << "/favorite/getUserFavorites"
                                            << "type=albums&limit=30&offset=0&sort=updated_at&order=asc";
        QTest::newRow("albums by name desc") << 0 << int(ProcCommon::NAME) << int(ProcCommon::DESC)
                                             << "/favorite/getUserFavorites" << "type=albums&limit=30&offset=0";
        // Favourite playlists spell the order in capitals under other parameter names and leave
        // out an offset of 0.
        QTest::newRow("playlists") << 1 << int(ProcCommon::NAME) << int(ProcCommon::DESC)
                                   << "/users/7/favorites/playlists" << "order=NAME&orderDirection=DESC&limit=30";
        QTest::newRow("album status") << 2 << 0 << 0 << "/favorite/status" << "item_id=456&type=album";
        // The status of a playlist is asked on another path than that of an album, and with the id
        // alone, without a type.
        QTest::newRow("playlist status") << 3 << 0 << 0 << "/playlist/subscribe" << "playlist_id=123";
    }
    void favouriteQueries()
    {
        QFETCH(int, which);
        QFETCH(int, option);
        QFETCH(int, direction);
        QFETCH(QString, path);
        QFETCH(QString, query);
        ProcCommon client(nullptr);
        const auto o = ProcCommon::DataOrderOption(option);
        const auto d = ProcCommon::DataOrderDirection(direction);
        if (which == 0)
            client.request_getList_myFavoriteAlbums(o, d, 30, 0);
        else if (which == 1)
            client.request_getList_myFavoritePlaylists(o, d, 30, 0);
        else
            client.request_getFavoriteStatus(which == 2 ? "album" : "playlist", which == 2 ? "456" : "123");
        // No completion signal is waited for; lastTo itself waits until the request has arrived.
        const FakeHttpServer::Request sent = lastTo(path);
        QCOMPARE(sent.method, QByteArray("GET"));
        QCOMPARE(queryOf(sent), query);
        // The token comes from the login in init and goes with each of these requests.
        QCOMPARE(sent.header("x-user-auth-token"), QByteArray("qobuz-token"));
    }

    void favouritePlaylistsUnwrapItems()
    {
        ProcCommon client(nullptr);
        QSignalSpy done(&client, &ProcCommon::completeReq_list_myFavoritePlaylists);
        client.request_getList_myFavoritePlaylists(ProcCommon::NAME, ProcCommon::DESC, 10, 0);
        QVERIFY(done.wait());
        const auto playlists = done.first().first().value<QList<qobuz::PlaylistItemData>>();
        QCOMPARE(playlists.size(), 10);
        QCOMPARE(playlists.first().title, QString("Playlist 1"));
        // The JSON argument is unwrapped in the same way as the typed list: the name sits directly
        // on the entry, not inside an enclosing item.
        QCOMPARE(done.first().at(1).toJsonArray().first().toObject().value("name").toString(), QString("Playlist 1"));
        QCOMPARE(done.first().last().toBool(), false);
    }

    void favouriteChangesReportTheirOutcome()
    {
        ProcCommon client(nullptr);
        QSignalSpy changed(&client, &ProcCommon::completeReq_favoriteChanged);
        client.request_favorite_add_album("0123456789012");
        QVERIFY(changed.wait());
        // Adding and deleting report through the same signal. takeFirst empties the spy, so the
        // next outcome is again the first entry.
        QCOMPARE(changed.takeFirst().first().toBool(), true);
        const FakeHttpServer::Request add = lastTo("/users/7/favorites/albums");
        QCOMPARE(add.method, QByteArray("POST"));
        QCOMPARE(add.form().queryItemValue("albumIds"), QString("0123456789012"));
        // The album id travels in the form body, and nothing may be left in the address.
        QVERIFY(add.rawQuery.isEmpty());

        // The track id is part of the path for a delete, so the failure is set for exactly track
        // 9.
        FakeQobuzCatalogue::setStatus(fx.qobuz(), "/users/7/favorites/tracks/9", 500);
        client.request_favorite_delete_track(9);
        QVERIFY(changed.wait());
        QCOMPARE(changed.takeFirst().first().toBool(), false);
        QCOMPARE(lastTo("/users/7/favorites/tracks/9").method, QByteArray("DELETE"));

        // An id that cannot be a path segment sends nothing and fails.
        const int before = fx.qobuz().server().requests().size();
        // As a path segment, ".." would lead up to the parent path instead of naming a playlist.
        client.request_favorite_delete_playlist("..");
        // The failure is reported after the call has returned, as wait() counts just the signals
        // that come while it is waiting.
        QVERIFY(changed.wait());
        QCOMPARE(changed.takeFirst().first().toBool(), false);
        QCOMPARE(fx.qobuz().server().requests().size(), before);
    }

    // Adding an album takes two requests: the first gets the album's track ids, the second posts
    // them to the playlist. One signal reports the outcome of both.
    void addAlbumChain()
    {
        ProcCommon client(nullptr);
        QSignalSpy added(&client, &ProcCommon::completeReq_add_items_in_myPlaylist);
        client.request_add_album_in_myPlaylist("55", "0123456789012");
        QVERIFY(added.wait());
        QCOMPARE(added.first().first().toBool(), true);
        const FakeHttpServer::Request ids = lastTo("/albums/0123456789012/tracks");
        QCOMPARE(ids.method, QByteArray("GET"));
        // The id request identifies itself by the app id alone and must not carry the user's
        // token.
        QCOMPARE(ids.header("x-app-id"), global.qobuz_appId.toUtf8());
        QVERIFY(ids.header("x-user-auth-token").isEmpty());
        const FakeHttpServer::Request add = lastTo("/playlist/addTracks");
        QCOMPARE(add.form().queryItemValue("playlist_id"), QString("55"));
        // The ids go out as one text joined by commas. It is read fully decoded because a form may
        // carry the commas percent-encoded.
        QCOMPARE(add.form().queryItemValue("track_ids", QUrl::FullyDecoded), QString("1,2,3"));
    }

    void addChainFailures_data()
    {
        // Holds either the word "empty", for a reply without tracks, or the path that is to answer
        // 500.
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("addSent");
        QTest::newRow("no tracks") << "empty" << false;
        QTest::newRow("ids refused") << "/albums/0123456789012/tracks" << false;
        // Here the ids have been fetched, so the add is sent once and then refused; in the other
        // rows the chain stops before it.
        QTest::newRow("add refused") << "/playlist/addTracks" << true;
    }
    void addChainFailures()
    {
        QFETCH(QString, failing);
        QFETCH(bool, addSent);
        if (failing == "empty")
            fx.qobuz().server().route(FakeQobuz::path("/albums/0123456789012/tracks"),
                                      FakeHttpServer::Reply::json(QJsonObject{{"items", QJsonArray()}}));
        else
            FakeQobuzCatalogue::setStatus(fx.qobuz(), failing, 500);
        ProcCommon client(nullptr);
        QSignalSpy added(&client, &ProcCommon::completeReq_add_items_in_myPlaylist);
        client.request_add_album_in_myPlaylist("55", "0123456789012");
        QVERIFY(added.wait());
        // The caller gets the same single false whichever step failed.
        QCOMPARE(added.first().first().toBool(), false);
        QCOMPARE(fx.qobuz().requests("/playlist/addTracks").size(), addSent ? 1 : 0);
    }

    // A playlist is added from one page of at most 99 tracks, and no second page is asked for.
    void addPlaylistTakesFirst99()
    {
        ProcCommon client(nullptr);
        QSignalSpy added(&client, &ProcCommon::completeReq_add_items_in_myPlaylist);
        client.request_add_playlist_in_myPlaylist("55", "8");
        QVERIFY(added.wait());
        QCOMPARE(queryOf(lastTo("/playlists/8/items")), QString("offset=0&limit=99"));
        // Counts the ids in the comma-joined text: everything the page gave is passed on in a
        // single post.
        QCOMPARE(lastTo("/playlist/addTracks").form().queryItemValue("track_ids", QUrl::FullyDecoded).split(',').size(),
                 99);
    }

    void removeItemsAndDeletePlaylist()
    {
        ProcCommon client(nullptr);
        QSignalSpy removed(&client, &ProcCommon::completeReq_delete_items_in_myPlaylist);
        // The ids to remove are joined by a comma into the last path segment, so "2" and "5"
        // become items/2,5.
        client.request_delete_items_in_myPlaylist("55", {"2", "5"});
        QVERIFY(removed.wait());
        QCOMPARE(removed.first().first().toBool(), true);
        const FakeHttpServer::Request sent = lastTo("/playlists/55/items/2,5");
        QCOMPARE(sent.method, QByteArray("DELETE"));
        // This delete carries an If-None-Match header of *, and, unlike the request for album
        // track ids, no app id.
        QCOMPARE(sent.header("if-none-match"), QByteArray("*"));
        QVERIFY(sent.header("x-app-id").isEmpty());

        client.request_delete_myPlaylist("55", {});
        // Deleting the playlist is checked by its request alone; lastTo does the waiting.
        QCOMPARE(lastTo("/playlists/55").method, QByteArray("DELETE"));
    }

    // These helpers are static and send nothing: they turn a track's JSON into what other parts
    // need to open a page or show a menu.
    void outerServices()
    {
        const QJsonObject track = FakeQobuzCatalogue::item(Kind::Track, 2);
        QJsonObject withTextAlbum = track;
        // Replaces the track's album by one that has just a text id, to show that the id alone is
        // enough to open the album page.
        withTextAlbum.insert("album", QJsonObject{{"id", "0123456789012"}});
        const QJsonObject album = qobuz::ProcQobuz_forOuter::get_pageJson_albumDetail_ofTrack(withTextAlbum);
        QCOMPARE(album.value("pageCode").toString(), QString("Q_ALBUM_DETAIL"));
        // Compared as a JSON value, so the id must still be text; a number would not match.
        QCOMPARE(album.value("data").toObject().value("id"), QJsonValue("0123456789012"));
        // A missing title becomes an empty one and does not stop the page record from being built.
        QCOMPARE(album.value("data").toObject().value("title").toString(), QString());
        QCOMPARE(qobuz::ProcQobuz_forOuter::get_pageJson_artistDetail_ofTrack(track).value("pageCode").toString(),
                 QString("Q_ARTIST_DETAIL"));
        // Without an artist in the track there is no page to open, and an empty object says so.
        QVERIFY(qobuz::ProcQobuz_forOuter::get_pageJson_artistDetail_ofTrack(QJsonObject{{"id", 2}}).isEmpty());
        QCOMPARE(qobuz::ProcQobuz_forOuter::get_trackId(track), 2);
        // The menu header holds the id as text, while get_trackId gives it as a number.
        QCOMPARE(qobuz::ProcQobuz_forOuter::get_optHeaderData_ofTrack(track).data_pk, QString("2"));
    }

    void outerFavouriteState_data()
    {
        // The ids the fake reports as favourite tracks; the state asked for is whether track 2 is
        // among them.
        QTest::addColumn<QJsonArray>("ids");
        QTest::addColumn<bool>("on");
        QTest::newRow("among others") << QJsonArray{1, 2, 3} << true;
        QTest::newRow("empty") << QJsonArray() << false;
    }
    void outerFavouriteState()
    {
        QFETCH(QJsonArray, ids);
        QFETCH(bool, on);
        fx.qobuz().server().route(FakeQobuz::path("/users/7/favorites/ids"),
                                  FakeHttpServer::Reply::json(QJsonObject{{"TRACK", ids}}));
        // Passed to outer, which the test does not delete itself. It is declared first so that it
        // outlives the spy.
        QObject owner;
        auto *outer = new qobuz::ProcQobuz_forOuter(&owner);
        QSignalSpy state(outer, &qobuz::ProcQobuz_forOuter::completeReq_flagFav_onTrack);
        outer->request_flagFav_onTrack(FakeQobuzCatalogue::item(Kind::Track, 2));
        QVERIFY(state.wait());
        // The signal carries the track id before the state, so a receiver can tell which track the
        // answer is for.
        QCOMPARE(state.first().at(0).toInt(), 2);
        QCOMPARE(state.first().at(1).toBool(), on);
    }

    void outerFavouriteFlipWaitsForQobuz_data()
    {
        // The track starts as a favourite. Status 200 removes it and reports false; 500 leaves it
        // as it was and reports true.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reported");
        QTest::newRow("accepted") << 200 << false;
        QTest::newRow("refused") << 500 << true;
    }
    void outerFavouriteFlipWaitsForQobuz()
    {
        QFETCH(int, status);
        QFETCH(bool, reported);
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject(), status);
        // Opens a gap of 300 ms between the request's arrival and its answer, in which the early
        // check below can run.
        reply.delayMs = 300;
        fx.qobuz().server().route(FakeQobuz::path("/users/7/favorites/tracks/2"), reply);
        QObject owner;
        auto *outer = new qobuz::ProcQobuz_forOuter(&owner);
        QSignalSpy state(outer, &qobuz::ProcQobuz_forOuter::completeReq_flagFav_onTrack);
        // The flag is the state before the click, so true asks for removal, which the DELETE below
        // confirms.
        outer->clickedFavorite_track(true, FakeQobuzCatalogue::item(Kind::Track, 2));
        QVERIFY(fx.qobuz().waitFor("/users/7/favorites/tracks/2"));
        // The request has arrived but is not answered yet, so no new state may have been reported.
        QCOMPARE(state.count(), 0);
        QVERIFY(state.wait());
        QCOMPARE(fx.qobuz().requests("/users/7/favorites/tracks/2").first().method, QByteArray("DELETE"));
        QCOMPARE(state.first().at(1).toBool(), reported);
    }
};

LIRK_TEST(TestQobuzRequests)

#include "tst_qobuzrequests.moc"
