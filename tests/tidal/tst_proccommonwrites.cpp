// The TIDAL API client's writes against the fake TIDAL: favourites with
// their outcome, adding tracks, albums and whole playlists to an own
// playlist, deleting items and playlists.
#include "faketidal.h"
#include "testregistry.h"

#include "core/global.h"
#include "tidal/proccommon.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using tidal::ProcCommon;
using FT = FakeTidal;

namespace {

// Playlist items p_first .. p_last (ids), wrapped as TIDAL sends them.
QJsonArray playlistItems(int p_first, int p_last)
{
    // Both ends are included, so 1 to 99 gives 99 items. A p_last below p_first gives an empty
    // array.
    QJsonArray out;
    for (int id = p_first; id <= p_last; ++id)
        out.append(QJsonObject{{"item", FT::track(id)}, {"type", "track"}});
    return out;
}

// The expected counterpart of playlistItems(): the same inclusive range as plain text, so 1 to 3
// gives "1,2,3".
QString idRange(int p_first, int p_last)
{
    QStringList out;
    for (int id = p_first; id <= p_last; ++id)
        out << QString::number(id);
    return out.join(',');
}

} // namespace

// Writes report through signals, which QSignalSpy records. Its wait() returns true only for an
// emission that happens while it waits, so the tests that use it also require that the result
// comes from the event loop and not from inside the request call.
class TestTidalProcCommonWrites : public QObject {
    Q_OBJECT
private slots:
    // A fresh fake for each test and data row, so that last() and the request counts cannot pick
    // up anything from an earlier one.
    void init()
    {
        fake = std::make_unique<FakeTidal>();
        QVERIFY(fake->start());
    }
    void cleanup() { fake.reset(); }

    // The outcome signal carries two values: first the kind of change, so that one receiver can
    // serve all favourites, and then whether it was accepted.
    void addFavouriteTrack()
    {
        fake->route(FT::Api2, "/users/7/favorites/tracks", FT::Reply::json(QJsonObject()));
        ProcCommon proc(nullptr);
        QSignalSpy outcome(&proc, &ProcCommon::completeReq_changeFavorite);
        proc.request_add_favoriteTrack(123);
        QVERIFY(outcome.wait());
        const FakeHttpServer::Request req = fake->last(FT::Api2, "/users/7/favorites/tracks");
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.rawQuery, QString("countryCode=US"));
        QCOMPARE(req.body, QByteArray("trackIds=123"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tidal-access"));
        QCOMPARE(outcome.first().at(0).toInt(), int(ProcCommon::Favorite_Add_Track));
        QCOMPARE(outcome.first().at(1).toBool(), true);
    }

    void favouriteOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::newRow("accepted") << 200 << true;
        QTest::newRow("refused") << 401 << false;
    }
    void favouriteOutcome()
    {
        QFETCH(int, status);
        QFETCH(bool, ok);
        // Adding and deleting use different addresses: a delete names the playlist in the path, an
        // add posts it to the collection as "uuids" in the body. That is why both routes get the
        // same status.
        fake->route(FT::Api2, "/users/7/favorites/playlists/u-1", FT::Reply::json(QJsonObject(), status));
        fake->route(FT::Api2, "/users/7/favorites/playlists", FT::Reply::json(QJsonObject(), status));
        ProcCommon proc(nullptr);
        QSignalSpy outcome(&proc, &ProcCommon::completeReq_changeFavorite);
        proc.request_delete_favoritePlaylist("u-1");
        proc.request_add_favoritePlaylist("u-1");
        // Both requests are under way together and their replies may come in either order, so the
        // test waits for two outcomes and checks them without asking which is which.
        QTRY_COMPARE(outcome.count(), 2);
        for (const auto &args : outcome)
            QCOMPARE(args.at(1).toBool(), ok);
        QCOMPARE(fake->last(FT::Api2, "/users/7/favorites/playlists/u-1").method, QByteArray("DELETE"));
        QCOMPARE(fake->last(FT::Api2, "/users/7/favorites/playlists").body, QByteArray("uuids=u-1"));
    }

    // The positions go into the path joined by a comma in the order given. A client that sorted
    // them would ask for 0,3 and miss the route.
    void deleteItemsKeepsTheOrder()
    {
        fake->route(FT::Api2, "/playlists/U/items/3,0", FT::Reply::json(QJsonObject()));
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::completeReq_delete_items_in_myPlaylist);
        proc.request_delete_items_in_myPlaylist("U", {"3", "0"});
        QVERIFY(done.wait());
        const FakeHttpServer::Request req = fake->last(FT::Api2, "/playlists/U/items/3,0");
        QCOMPARE(req.method, QByteArray("DELETE"));
        QCOMPARE(req.header("If-None-Match"), QByteArray("*"));
        QCOMPARE(done.first().first().toBool(), true);
    }

    void deleteItemsRefusesWhatIsNoPosition()
    {
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::completeReq_delete_items_in_myPlaylist);
        // One entry that is no position refuses the whole call, the valid "1" included, so a list
        // is never deleted in part.
        proc.request_delete_items_in_myPlaylist("U", {"1", "../x"});
        // Nothing is sent here, yet wait() must still see the signal, so the refusal too has to be
        // emitted after the call has returned.
        QVERIFY(done.wait());
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(fake->server().requests().size(), 0);
    }

    // The client works in two steps: it reads the album's tracks, then posts their ids to the
    // playlist in one request, and reports once the second step is answered.
    void addAlbumInReplyOrder()
    {
        // The ids are out of numeric order, so sorting them anywhere on the way would change the
        // body.
        const QJsonArray tracks{FT::track(30), FT::track(10), FT::track(20)};
        fake->route(FT::Api2, "/albums/9/tracks", FT::Reply::json(FT::listReply(tracks, 0, 3, 3)));
        fake->route(FT::Api2, "/playlists/U/items", FT::Reply::json(QJsonObject()));
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::completeReq_add_items_in_myPlaylist);
        proc.request_add_album_in_myPlaylist("U", 9);
        QVERIFY(done.wait());
        const FakeHttpServer::Request req = fake->last(FT::Api2, "/playlists/U/items");
        QCOMPARE(req.method, QByteArray("POST"));
        // In the form body the commas are escaped as %2C. The next check decodes the value and
        // finds the plain list again.
        QCOMPARE(req.body, QByteArray("toIndex=0&itemIds=30%2C10%2C20"));
        QCOMPARE(req.form().queryItemValue("itemIds", QUrl::FullyDecoded), QString("30,10,20"));
        QCOMPARE(req.header("If-None-Match"), QByteArray("*"));
        QCOMPARE(done.first().first().toBool(), true);
    }

    // Every item of a long playlist arrives, page by page.
    void addLongPlaylistPagesThroughAll()
    {
        // Computes each page from the request's own query, so the client's paging decides what it
        // gets. With a limit of 99, offset 0 gives ids 1 to 99 and offset 99 gives 100 to 120.
        fake->route(FT::Api2, "/playlists/SRC/items", [](const FakeHttpServer::Request &p_request) {
            const int offset = p_request.query.queryItemValue("offset").toInt();
            const int limit = p_request.query.queryItemValue("limit").toInt();
            // The second page would run to 99 + 99 = 198; the cap keeps it at the 120 items that
            // exist.
            const int last = qMin(offset + limit, 120);
            return FT::Reply::json(FT::listReply(playlistItems(offset + 1, last), offset, limit, 120));
        });
        fake->route(FT::Api2, "/playlists/U/items", FT::Reply::json(QJsonObject()));
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::completeReq_add_items_in_myPlaylist);
        proc.request_add_playlist_in_myPlaylist("U", "SRC");
        QVERIFY(done.wait());
        const auto pages = fake->requests(FT::Api2, "/playlists/SRC/items");
        // After the first page 0 + 99 is short of 120, so a second is asked for; 99 + 99 is past
        // it, so there is no third.
        QCOMPARE(pages.size(), 2);
        // This internal request puts the offset before the limit, the other way round from the
        // list requests that callers make.
        QCOMPARE(pages.at(0).rawQuery, QString("countryCode=US&offset=0&limit=99"));
        QCOMPARE(pages.at(1).query.queryItemValue("offset"), QString("99"));
        // A single post holds the ids of both pages in order, so the client gathers everything
        // before it writes.
        QCOMPARE(fake->last(FT::Api2, "/playlists/U/items").form().queryItemValue("itemIds", QUrl::FullyDecoded), idRange(1, 120));
    }

    // Each row breaks the chain at another link: reading the ids, finding any among them, and
    // adding them. Only the last row gets as far as the post.
    void failedAddChains_data()
    {
        QTest::addColumn<int>("idsStatus");
        QTest::addColumn<bool>("emptyIds");
        QTest::addColumn<int>("addStatus");
        QTest::addColumn<bool>("addSent");
        QTest::newRow("ids fail") << 500 << false << 200 << false;
        QTest::newRow("no ids") << 200 << true << 200 << false;
        QTest::newRow("add fails") << 200 << false << 500 << true;
    }
    void failedAddChains()
    {
        QFETCH(int, idsStatus);
        QFETCH(bool, emptyIds);
        QFETCH(int, addStatus);
        QFETCH(bool, addSent);
        const QJsonObject ids = emptyIds ? QJsonObject() : FT::listReply(QJsonArray{FT::track(1)}, 0, 1, 1);
        // In the "ids fail" row the body still holds a usable track next to the status 500, so the
        // client has to go by the status and not by what it can parse.
        fake->route(FT::Api2, "/albums/9/tracks", FT::Reply::json(ids, idsStatus));
        fake->route(FT::Api2, "/playlists/U/items", FT::Reply::json(QJsonObject(), addStatus));
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::completeReq_add_items_in_myPlaylist);
        proc.request_add_album_in_myPlaylist("U", 9);
        QVERIFY(done.wait());
        // However the chain ends, the caller hears of it exactly once.
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(fake->requests(FT::Api2, "/playlists/U/items").size(), addSent ? 1 : 0);
    }

    // Unlike deleting items, deleting the whole playlist sends no If-None-Match; a header that is
    // absent reads as an empty value.
    void deleteOwnPlaylist()
    {
        fake->route(FT::Api2, "/playlists/U", FT::Reply::json(QJsonObject()));
        ProcCommon proc(nullptr);
        proc.request_delete_my_playlist("U", QJsonObject{{"index", 2}});
        QVERIFY(fake->waitFor(FT::Api2, "/playlists/U"));
        QCOMPARE(fake->last(FT::Api2, "/playlists/U").method, QByteArray("DELETE"));
        QCOMPARE(fake->last(FT::Api2, "/playlists/U").header("If-None-Match"), QByteArray());
    }

private:
    std::unique_ptr<FakeTidal> fake;
};

LIRK_TEST(TestTidalProcCommonWrites)

#include "tst_proccommonwrites.moc"
