// Every LirkTube request as it reaches the fake cloud, the search service
// and the device: where it goes, what it carries, and which ones wait for
// a member.
#include "testregistry.h"

#include "core/appsettings.h"
#include "core/httpresult.h"
#include "core/networkhttp.h"
#include "lirktube/lirktuberequests.h"
#include "lirktubefixture.h"

#include <QSettings>

#include <functional>

using namespace LirkTubeRequests;

namespace {

// The first four values name base paths on the one fake cloud server, so only the path tells them
// apart; Newpipe and Device are servers of their own and use their paths unprefixed.
enum Where { V3, V3Beta, Mod, ModBeta, Newpipe, Device };

// One expected request. make is a function rather than a finished Request because the _data slots
// build this table before init() has run; the call then happens inside the test, once language,
// member and device are set up.
struct Case {
    const char *name;
    std::function<Request()> make;
    Where where;
    // A query given here must arrive exactly as written, while a path without one demands an empty
    // raw query (except for Newpipe, whose query is checked through form).
    QString path;     // below the base, query included
    // Values are written decoded, and their order counts, since the lists are compared item by
    // item.
    QStringList form; // "key=value" of the body (POST) or the URL (GET)
    // Emptiness selects the check: an empty object means the body is read as a form.
    QJsonObject json; // a JSON body; empty for forms
    // True when a guest must not be able to send the request. Carrying a username does not imply
    // it: "playlist record" sends one and is still open to guests.
    bool flagMemberOnly;
};

// Holds '+', '&' and '=' on purpose. Sent unencoded, the '&' would cut the value after "a+b" and
// the '+' would be read as a space, so a row using it passes only if the value was
// percent-encoded.
const QString PLAYURL = QStringLiteral("https://www.youtube.com/watch?v=a+b&c");

QList<Case> cases()
{
    // The name that the fixture's login is expected to put into forms.
    const QString user = QStringLiteral("username=member");
    const QString recent = "playlistno=" + LirkTubeFixture::RECENT_PLAYLIST;
    // The language differs by row: init() stores "en", which "menu detail" must carry, while "home
    // menu" expects "ko" regardless and "explore menu" expects no language at all. In "friends,
    // second page" the URL and the JSON body hold different page and size values, and both are
    // checked as they stand.
    return {
        {"home menu", [] { return homeMenu(95); }, Mod, "/menu/get", {"name=lirktube_home", "lang=ko"}, {}, false},
        {"explore menu", [] { return exploreMenu(99); }, ModBeta, "/menu/get", {"name=lirktube_explore"}, {}, false},
        {"menu detail", [] { return menuDetail(99, "keyword", "K pop"); }, ModBeta, "/menu/get",
         {"name=lirktube_home", "lang=en", "submenu=keyword/K pop"}, {}, false},
        {"tracks, range on the URL", [] { return playlistTracks(93, 12, 30, 60); }, Mod,
         "/playlist/track/fetch?range_start=30&range_end=60", {"playlistno=12"}, {}, false},
        {"tracks, range in the body", [] { return playlistTracksInBody(95, 41, 25, 25); }, Mod,
         "/playlist/track/fetch", {"range_start=25", "range_end=25", "playlistno=41"}, {}, false},
        {"recent tracks", [] { return recentTracks(99, 0, 10); }, Mod, "/playlist/track/fetch",
         {"range_start=0", "range_end=10", recent}, {}, true},
        {"my playlists, JSON", [] { return myPlaylistsJson(98); }, V3, "/playlist", {},
         QJsonObject{{"local_ip", "127.0.0.1"}, {"mac_address", "DEV-1"}, {"type", "youtube"}}, true},
        {"my playlists, range", [] { return myPlaylistsRange(97, 30, 60); }, ModBeta,
         "/playlist/fetch?range_start=30&range_end=60", {"type=youtube", user}, {}, true},
        {"playlist record", [] { return playlistRecord(99, 5); }, Mod, "/playlist/fetch",
         {"no=5", "star_fav=1", user}, {}, false},
        {"friends, first ten", [] { return friendPlaylistsFirst(98); }, V3Beta, "/playlist/friend", {},
         QJsonObject{{"type", "youtube"}, {"page", 0}, {"size", 10}}, true},
        {"friends, second page", [] { return friendPlaylistsPage(96, 30); }, V3, "/playlist/friend?page=1&size=30", {},
         QJsonObject{{"type", "youtube"}, {"page", 0}, {"size", 100}}, true},
        {"friends of the home page", [] { return homeFriendPlaylists(97); }, Mod, "/user/friend/fetch", {user}, {}, true},
        {"new playlist", [] { return newPlaylist(88, "Mine & yours", PLAYURL); }, ModBeta, "/playlist/new",
         {"title=Mine & yours", "type=youtube", user, "playurl=" + PLAYURL}, {}, false},
        {"add to playlist", [] { return addToPlaylist(89, 7, PLAYURL); }, ModBeta, "/playlist/track/insert",
         {"playlistno=7", "playurl=" + PLAYURL, user}, {}, false},
        {"video favourite", [] { return videoFavorite(92, PLAYURL); }, ModBeta, "/playlist/track/favorites",
         {"playurl=" + PLAYURL}, {}, false},
        {"playlist stars", [] { return playlistStar(97, 5, 3); }, ModBeta, "/playlist/star/modify",
         {"no=5", user, "star=3"}, {}, false},
        {"subscriptions", [] { return subscriptions(99); }, ModBeta, "/user/subscribe/get", {user}, {}, false},
        {"one subscription", [] { return channelSubscription(98, "UC1"); }, ModBeta, "/user/subscribe/get",
         {"channel_id=UC1", user}, {}, true},
        {"subscribe", [] { return subscribe(97, "UC1", false); }, Mod, "/user/subscribe/new", {"channel_id=UC1", user},
         {}, true},
        {"cancel", [] { return subscribe(97, "UC1", true); }, Mod, "/user/subscribe/cancel", {"channel_id=UC1", user},
         {}, true},
        {"video search", [] { return videoSearch(99, "a+b&c"); }, Newpipe, "/search", {"query=a+b&c", "type=music"}, {},
         false},
        {"more results", [] { return moreResults(98, "ab", "https://next.invalid/?p=2", "id 2"); }, Newpipe, "/more",
         {"query=ab", "type=music", "nextPageUrl=https://next.invalid/?p=2", "nextPageId=id 2"}, {}, false},
        {"play videos", [] { return playVideos(95, QJsonArray{QJsonObject{{"id", "v1"}}}, true); }, Device,
         "/youtubePlay.playlist.add", {},
         QJsonObject{{"youtubePlayType", 12}, {"shuffle", 1}, {"lirkToken", "TOKEN"},
                     {"youtube", QJsonArray{QJsonObject{{"id", "v1"}}}}},
         false},
    };
}

// "k=v" of every item of a form text, decoded as a server reads it.
QStringList formItems(const QByteArray &p_text)
{
    QStringList items;
    // Splitting comes before decoding, so an encoded "%26" stays inside its value instead of
    // starting a new pair.
    for (QByteArray pair : p_text.split('&')) {
        // Splitting an empty text still gives one empty part; skipping it makes an empty form an
        // empty list.
        if (pair.isEmpty())
            continue;
        // '+' has to become a space before percent-decoding. The other way round, "a%2Bb" would
        // first turn into "a+b" and then wrongly into "a b".
        pair.replace('+', ' ');
        // Only the first '=' separates key from value; later ones belong to the value.
        const int equals = pair.indexOf('=');
        items << QUrl::fromPercentEncoding(pair.left(equals)) + "="
                     + QUrl::fromPercentEncoding(pair.mid(equals + 1));
    }
    return items;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row meets new servers whose
// request counts start at zero.
class TestLirkTubeRequests : public QObject
{
    Q_OBJECT
private:
    LirkTubeFixture::Services *services = nullptr;
    FakeHttpServer *newpipe = nullptr;

    // Usable only between init() and cleanup(), as the servers exist only then.
    FakeHttpServer &serverOf(Where p_where)
    {
        if (p_where == Newpipe)
            return *newpipe;
        if (p_where == Device)
            return services->device.server();
        return services->cloud.server();
    }
    QString pathOf(Where p_where, const QString &p_path)
    {
        // Newpipe and Device are left out, so their paths come back unchanged.
        static const QHash<int, FakeCloud::Base> bases{
            {V3, FakeCloud::LegacyV3}, {V3Beta, FakeCloud::LegacyV3Beta},
            {Mod, FakeCloud::LegacyMod}, {ModBeta, FakeCloud::LegacyModBeta}};
        return bases.contains(p_where) ? FakeCloud::path(bases.value(p_where), p_path) : p_path;
    }

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        // These two values come back in the expected bodies: "TOKEN" as lirkToken in "play
        // videos", "DEV-1" as mac_address in "my playlists, JSON".
        services->device.state()["deviceLirkToken"] = "TOKEN";
        services->device.state()["deviceID"] = "DEV-1";
        services->device.pointGlobal();
        newpipe = new FakeHttpServer;
        QVERIFY(newpipe->listen());
        // Any path gets an empty JSON object, so that search requests are answered too and the
        // test's wait for the callback can end.
        newpipe->setFallback([](const FakeHttpServer::Request &) { return FakeHttpServer::Reply::json(QJsonObject{}); });
        global.api_newpipe = newpipe->baseUrl();
        // Settings outlast the test, so cleanup() removes this key again.
        QSettings(AppSettings::organizationName, AppSettings::applicationName).setValue(AppSettings::key_lang, "en");
        LirkTubeFixture::logIn();
    }
    void cleanup()
    {
        QSettings(AppSettings::organizationName, AppSettings::applicationName).remove(AppSettings::key_lang);
        FakeCloudMember::logOut();
        delete newpipe;
        delete services;
        // Carries out pending deleteLater() calls now, so that no object of this row lives on into
        // the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void eachRequestArrivesAsBuilt_data()
    {
        // A row carries only its position in cases(); the test builds the table again and picks
        // the same entry, which relies on the fixed order.
        QTest::addColumn<int>("index");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all.at(i).name) << i;
    }
    void eachRequestArrivesAsBuilt()
    {
        QFETCH(int, index);
        const Case c = cases().at(index);
        const Request request = c.make();
        QCOMPARE(request.flagMemberOnly, c.flagMemberOnly);

        FakeHttpServer &server = serverOf(c.where);
        const QString path = pathOf(c.where, c.path);
        // The server files requests under the bare path, so the query is cut off before waiting or
        // looking up.
        const QString pathOnly = path.section('?', 0, 0);
        bool flagAnswered = false;
        QVERIFY(send(this, request, [&](const HttpResult &) { flagAnswered = true; }));
        QVERIFY(server.waitFor(pathOnly));
        // Arrival at the server does not mean the reply has been handled. Waiting for the callback
        // also keeps it from writing to flagAnswered after this function has returned.
        QTRY_VERIFY(flagAnswered);
        const FakeHttpServer::Request got = server.last(pathOnly);
        // For "/playlist/track/fetch?range_start=30&range_end=60" this is
        // "range_start=30&range_end=60".
        const QString rawQuery = path.contains('?') ? path.section('?', 1) : QString();
        // The search service is asked by GET, so the form items travel in the URL and the body
        // must be empty.
        if (c.where == Newpipe) {
            QCOMPARE(got.method, QByteArray("GET"));
            QCOMPARE(formItems(got.rawQuery.toUtf8()), c.form);
            QVERIFY(got.body.isEmpty());
        } else {
            QCOMPARE(got.method, QByteArray("POST"));
            QCOMPARE(got.rawQuery, rawQuery);
            if (c.json.isEmpty()) {
                QVERIFY(got.header("Content-Type").startsWith("application/x-www-form-urlencoded"));
                QCOMPARE(formItems(got.body), c.form);
            } else {
                QVERIFY(got.header("Content-Type").startsWith("application/json"));
                // Objects are compared, so the order of keys in the JSON text does not matter,
                // unlike that of form items.
                QCOMPARE(got.json(), c.json);
            }
        }
        // A logged-in member's token goes with each cloud request, even those open to guests, but
        // must not reach the search service or the device.
        const QByteArray authorization = got.header("Authorization");
        if (c.where == Newpipe || c.where == Device)
            QVERIFY(authorization.isEmpty());
        else
            QCOMPARE(authorization, "Bearer " + LirkTubeFixture::memberToken().toUtf8());
    }

    // A guest sends only what needs no member, and without any Authorization.
    void aGuestSendsNoMemberRequest_data() { eachRequestArrivesAsBuilt_data(); }
    void aGuestSendsNoMemberRequest()
    {
        QFETCH(int, index);
        const Case c = cases().at(index);
        // Undoes the login of init() before the request is built, so that neither building nor
        // sending sees a member.
        FakeCloudMember::logOut();
        const Request request = c.make();
        QCOMPARE(isSendable(request), !c.flagMemberOnly);
        FakeHttpServer &server = serverOf(c.where);
        const QString pathOnly = pathOf(c.where, c.path).section('?', 0, 0);
        // send() has to agree with isSendable(): a null result means nothing was started.
        NetworkHttp *http = send(this, request, [](const HttpResult &) {});
        QCOMPARE(http != nullptr, !c.flagMemberOnly);
        if (c.flagMemberOnly) {
            // A request that must not happen gives nothing to wait for, so a short pause lets a
            // stray one show up before counting.
            QTest::qWait(50);
            QCOMPARE(server.count(pathOnly), 0);
            return;
        }
        QVERIFY(server.waitFor(pathOnly));
        QVERIFY(!server.last(pathOnly).headers.contains("authorization"));
    }

    void moreResultsNeedBothTokens_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("sendable");
        // Each token is left out in turn, so a check of just one of them would fail a row.
        QTest::newRow("both") << "u" << "i" << true;
        QTest::newRow("no url") << "" << "i" << false;
        QTest::newRow("no id") << "u" << "" << false;
    }
    void moreResultsNeedBothTokens()
    {
        QFETCH(QString, url);
        QFETCH(QString, id);
        QFETCH(bool, sendable);
        QCOMPARE(isSendable(moreResults(98, "ab", url, id)), sendable);
    }

    void videoId_data()
    {
        QTest::addColumn<QString>("playurl");
        QTest::addColumn<QString>("id");
        QTest::newRow("watch") << "https://www.youtube.com/watch?v=abc" << "abc";
        // Stopping at the first "v=" would give "1&u=watch?v=two"; the expected "two" follows the
        // last one.
        QTest::newRow("the last marker") << "https://x.invalid/r?v=1&u=watch?v=two" << "two";
        // Without a marker the whole text is returned, not an empty string.
        QTest::newRow("none") << "https://x.invalid/clip" << "https://x.invalid/clip";
    }
    void videoId()
    {
        QFETCH(QString, playurl);
        QFETCH(QString, id);
        QCOMPARE(LirkTubeRequests::videoId(playurl), id);
    }
};

LIRK_TEST(TestLirkTubeRequests)

#include "tst_lirktuberequests.moc"
