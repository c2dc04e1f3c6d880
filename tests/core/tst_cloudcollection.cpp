// The requests of the member's cloud collection: the base each one goes to,
// its path and page, its body and id; and what makes each reply a success.
#include "testregistry.h"

#include "core/cloudapi.h"
#include "core/global.h"

#include <QtTest>

// Lets a Request be stored in a QVariant, which the data table's addColumn and QFETCH need. It has
// to stand at global scope, before the type is first used that way.
Q_DECLARE_METATYPE(CloudApi::Request)

class TestCloudCollection : public QObject {
    Q_OBJECT

    const QString v3 = QStringLiteral("http://127.0.0.3:5000/legacy/v3");
    // Differs from v3 only in its path, so a request built on the wrong base fails the URL
    // comparison.
    const QString v3beta = QStringLiteral("http://127.0.0.3:5000/beta/legacy/v3");

private slots:
    // Runs before any data table is filled. That order matters, because the rows call the CloudApi
    // builders directly and these take the base and device identity from global.
    void initTestCase()
    {
        global.api_legacyV3 = v3;
        global.api_legacyV3_beta = v3beta;
        // The identity goes in as deviceIP and deviceID and comes out in each request body as
        // local_ip and mac_address.
        global.device.setData(QJsonObject{{"deviceIP", "127.0.0.5"}, {"deviceID", "AA"}});
    }

    // Each row pairs a finished request with the id, URL and extra body keys expected of it. Ids
    // are not unique: 99 serves the favourite tracks and both single-playlist requests, and 97
    // serves the friends' playlists and the star.
    void requests_data()
    {
        QTest::addColumn<CloudApi::Request>("request");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QJsonObject>("keys"); // besides the device identity
        // Its mac_address differs from the device's AA, so the body shows that the track's value
        // stays inside the tracks array.
        const QJsonObject track{{"id", 7}, {"url", "/mnt/a.flac"}, {"mac_address", "BB"}};

        // The favourite tracks are fetched as playlist 0, with pages counted from 0.
        QTest::newRow("favourite tracks") << CloudApi::favoriteTracksFirst() << 99
                                          << v3beta + "/playlist/0?page=0&size=5" << QJsonObject{{"permission", "1"}};
        QTest::newRow("my playlists") << CloudApi::myPlaylistsFirst() << 98 << v3 + "/playlist?page=0&size=10"
                                      << QJsonObject();
        QTest::newRow("friends' playlists")
            << CloudApi::friendPlaylistsFirst() << 97 << v3beta + "/playlist/friend?page=0&size=10"
            << QJsonObject{{"permission", "1"}, {"type", "music"}};
        QTest::newRow("own playlist") << CloudApi::ownPlaylistWithTracks(12) << 99
                                      << v3 + "/playlist/12?page=0&size=30" << QJsonObject{{"permission", "1"}};
        QTest::newRow("friend's playlist") << CloudApi::friendPlaylistWithTracks(12) << 99
                                           << v3 + "/playlist/friend/12?page=0&size=20"
                                           << QJsonObject{{"permission", "1"}};
        QTest::newRow("playlist favourite off") << CloudApi::playlistFavorite(12, false) << 96
                                                << v3 + "/playlist/12/favorite" << QJsonObject{{"favorite", false}};
        // The playlist id travels in the body as the text "12", while the star is a number. JSON
        // comparison tells the two types apart.
        QTest::newRow("playlist star") << CloudApi::playlistStar(12, 4) << 97 << v3 + "/playlist/star"
                                       << QJsonObject{{"id", "12"}, {"star", 4}};
        // The flag picks the path, add or delete, and is repeated in the body. The single track is
        // wrapped in an array.
        QTest::newRow("track favourite on")
            << CloudApi::trackFavorite(track, true) << 92 << v3 + "/track/favorite/add"
            << QJsonObject{{"favorite", true}, {"tracks", QJsonArray{track}}};
        QTest::newRow("track favourite off")
            << CloudApi::trackFavorite(track, false) << 92 << v3 + "/track/favorite/delete"
            << QJsonObject{{"favorite", false}, {"tracks", QJsonArray{track}}};
    }
    void requests()
    {
        QFETCH(CloudApi::Request, request);
        QFETCH(int, id);
        QFETCH(QString, url);
        QFETCH(QJsonObject, keys);
        QCOMPARE(request.id, id);
        QCOMPARE(request.url.toString(QUrl::FullyEncoded), url);
        // Starts from the identity shared by all rows and adds the row's own keys. The whole
        // object is compared, so an unexpected extra key fails as well.
        QJsonObject body{{"local_ip", "127.0.0.5"}, {"mac_address", "AA"}};
        for (auto it = keys.begin(); it != keys.end(); ++it)
            body.insert(it.key(), it.value());
        QCOMPARE(request.body, body);
    }

    // The four bool columns are the answers expected from the four checks, in the order they are
    // called below. No reply here passes more than one of them.
    void successTests_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("playlist");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("result");
        // An empty playlist object is enough: the check does not ask for any content.
        QTest::newRow("playlist") << QJsonObject{{"flagOk", true}, {"playlist", QJsonObject()}} << true << false
                                  << false << false;
        // A count of 0 is still a success, so an empty collection is not mistaken for a failed
        // request.
        QTest::newRow("empty list") << QJsonObject{{"flagOk", true}, {"totalcount", 0}} << false << true << false
                                    << false;
        QTest::newRow("status OK") << QJsonObject{{"flagOk", true}, {"status", "OK"}} << false << false << true
                                   << false;
        QTest::newRow("status fail") << QJsonObject{{"flagOk", true}, {"status", "fail"}} << false << false << false
                                     << false;
        QTest::newRow("result Success") << QJsonObject{{"flagOk", true}, {"result", "Success"}} << false << false
                                        << false << true;
        // Has a key for each of the four checks, yet flagOk being false makes all of them fail.
        QTest::newRow("failed exchange")
            << QJsonObject{{"flagOk", false}, {"playlist", QJsonObject()}, {"totalcount", 3}, {"status", "ok"},
                           {"result", "success"}}
            << false << false << false << false;
        // A status that is an object is rejected, even though it holds the text ok inside.
        QTest::newRow("status not a text") << QJsonObject{{"flagOk", true}, {"status", QJsonObject{{"outs", "ok"}}}}
                                           << false << false << false << false;
    }
    // Runs all four checks on every reply, so a row also proves which ones must refuse it.
    void successTests()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(bool, playlist);
        QFETCH(bool, list);
        QFETCH(bool, status);
        QFETCH(bool, result);
        QCOMPARE(CloudApi::isPlaylistReply(reply), playlist);
        QCOMPARE(CloudApi::isPlaylistListReply(reply), list);
        QCOMPARE(CloudApi::isStatusOk(reply), status);
        QCOMPARE(CloudApi::isResultSuccess(reply), result);
    }
};

LIRK_TEST(TestCloudCollection)
#include "tst_cloudcollection.moc"
