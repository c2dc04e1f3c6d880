// The LirkTube collection tab against the fake cloud: nothing without a
// member, the three first-ten requests with one, their replies in each
// row, and a later request of a row outliving the earlier one's reply.
#include "testregistry.h"

#include "core/linker.h"
#include "lirktube/lirktube_collection.h"
#include "lirktube/lirktubehomesection.h"
#include "lirktubefixture.h"

#include <QPushButton>
#include <QSignalSpy>

// Checks the collection tab through what it sends and what its rows show. Every test gets its own
// fake cloud and a logged-in member from init(), sets the cloud's answers first, then builds a
// page and, where requests matter, calls refreshData(). The waits come in two stages: a request
// reaching the cloud, then the row taking the reply, since the first says nothing about the
// second. The login is shared state outside the cloud object, so cleanup() ends it separately.
class TestLirkTubeCollection : public QObject
{
    Q_OBJECT
private:
    // Created by init() and deleted by cleanup(), which run around every test function and every
    // data row, so request counts start from zero each time.
    LirkTubeFixture::Services *services = nullptr;
    FakeCloud &cloud() { return services->cloud; }
    // Adds up the page's three own requests, each under the base it is sent to. The same path
    // under another base would not be counted.
    int sent() const
    {
        return services->cloud.requests(FakeCloud::LegacyMod, "/playlist/track/fetch").size()
               + services->cloud.requests(FakeCloud::LegacyModBeta, "/playlist/fetch").size()
               + services->cloud.requests(FakeCloud::LegacyV3Beta, "/playlist/friend").size();
    }

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        LirkTubeFixture::logIn();
    }
    void cleanup()
    {
        // Deleting the services does not end the login, which is kept outside them; without this
        // the next test would inherit it.
        FakeCloudMember::logOut();
        delete services;
        // Objects released with deleteLater() normally wait for an event loop. Delivering their
        // deletion here keeps them from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void withoutMemberOnlyThePrompt()
    {
        // Undoes the login made by init(), and does so before the page exists, so that the page
        // never sees a member.
        FakeCloudMember::logOut();
        LirkTube_Collection page;
        page.refreshData();
        QVERIFY(page.isShowingLoginPrompt());
        // An absent request cannot be waited for. The pause gives one sent by mistake the time to
        // arrive; without it the count of 0 would hold even with a request on its way.
        QTest::qWait(150);
        QCOMPARE(sent(), 0);
    }

    void theThreeFirstTenRequests()
    {
        // Twelve favourites against ten expected tiles make the limit visible. The other rows get
        // three and two, so a reply landing in the wrong row changes a count.
        FakeCloudTubeMember::setPlaylistTracks(cloud(), 0, FakeCloudTube::videos(12));
        FakeCloudTube::setMyPlaylists(cloud(), FakeCloudTube::playlists(3));
        FakeCloudTube::setFriendPlaylists(cloud(), FakeCloudTube::playlists(2, 20));
        LirkTube_Collection page;
        page.refreshData();
        QVERIFY(!page.isShowingLoginPrompt());
        // The three go out together and may arrive in any order.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyV3Beta, "/playlist/friend"));
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch"));
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/playlist/fetch"));

        // The favourites' request is the first track fetch: the playlist
        // tiles fetch their own tracks once their rows' replies are in.
        const auto tracks = cloud().requests(FakeCloud::LegacyMod, "/playlist/track/fetch").first();
        // The range travels on the URL while the playlist number is in the form body, so the two
        // are read in different ways. Playlist "0" stands for the favourites.
        QCOMPARE(tracks.query.toString(), QString("range_start=0&range_end=10"));
        QCOMPARE(FakeCloudTubeMember::formValue(tracks, "playlistno"), QString("0"));
        const auto mine = cloud().last(FakeCloud::LegacyModBeta, "/playlist/fetch");
        QCOMPARE(mine.query.toString(), QString("range_start=0&range_end=10"));
        QCOMPARE(services->form(FakeCloud::LegacyModBeta, "/playlist/fetch", "type"), QString("youtube"));
        QCOMPARE(services->form(FakeCloud::LegacyModBeta, "/playlist/fetch", "username"), QString("member"));
        // The friends' request has a JSON body and pages instead of a range: page 0 of size 10 is
        // the same first ten.
        QCOMPARE(cloud().last(FakeCloud::LegacyV3Beta, "/playlist/friend").json(),
                 (QJsonObject{{"type", "youtube"}, {"page", 0}, {"size", 10}}));

        // The requests have arrived by now, but their replies may not have been taken in, hence
        // the retrying compares.
        QTRY_COMPARE(page.section(LirkTube_Collection::Favorites)->tileCount(), 10);
        QTRY_COMPARE(page.section(LirkTube_Collection::MyPlaylists)->tileCount(), 3);
        QTRY_COMPARE(page.section(LirkTube_Collection::Friends)->tileCount(), 2);
    }

    // Each row replaces the reply of one path and names the section that should react. "tiles"
    // tells which view the section ends in, not whether it holds a tile: the count is 0 in every
    // row.
    void repliesInTheRows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("tiles");
        QTest::newRow("no favourites") << "/playlist/track/fetch" << QJsonObject{{"totalcount", 0}, {"tracks", QJsonArray()}}
                                       << int(LirkTube_Collection::Favorites)
                                       << "There is no favorite video on LirkTube." << false;
        // The count says 4 but the "tracks" key is absent. The expected text is that of an empty
        // list, so the count alone does not make the row treat itself as filled.
        QTest::newRow("a count, no tracks") << "/playlist/track/fetch" << QJsonObject{{"totalcount", 4}}
                                            << int(LirkTube_Collection::Favorites)
                                            << "There is no favorite video on LirkTube." << false;
        QTest::newRow("no playlists") << "/playlist/fetch" << QJsonObject{{"playlists", QJsonArray()}}
                                      << int(LirkTube_Collection::MyPlaylists) << "There is no My Playlist." << false;
        // Both playlists are of type "music" and get no tile. As the list itself was not empty,
        // the row still switches to its tiles view, and the message column is not looked at.
        QTest::newRow("playlists of another type")
            << "/playlist/fetch" << QJsonObject{{"playlists", FakeCloudTube::playlists(2, 1, "music")}}
            << int(LirkTube_Collection::MyPlaylists) << QString() << true;
        // A missing "playlists" key is reported as a failed lookup, unlike the empty array above,
        // which means there are none.
        QTest::newRow("playlists missing") << "/playlist/fetch" << QJsonObject{{"totalcount", 2}}
                                           << int(LirkTube_Collection::MyPlaylists)
                                           << "Unable to verify My Playlist Information." << false;
        QTest::newRow("no friends") << "/playlist/friend" << QJsonObject{{"totalcount", 0}}
                                    << int(LirkTube_Collection::Friends) << "There is no Friends Playlist." << false;
        // The friends' row goes by "totalcount" first: 0 means none, a missing count is an error
        // even beside an empty list, and 3 without a list leaves the waiting text in place.
        QTest::newRow("friends counted, none sent") << "/playlist/friend" << QJsonObject{{"totalcount", 3}}
                                                    << int(LirkTube_Collection::Friends) << "Gathering Information"
                                                    << false;
        QTest::newRow("friends without a count") << "/playlist/friend" << QJsonObject{{"playlists", QJsonArray()}}
                                                 << int(LirkTube_Collection::Friends)
                                                 << "Unable to verify My Friends Playlist Information." << false;
    }
    void repliesInTheRows()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, reply);
        QFETCH(int, section);
        QFETCH(QString, message);
        QFETCH(bool, tiles);
        // The path selects the base. The last branch takes whatever is left, so a table row with a
        // further path needs a branch of its own here.
        const FakeCloud::Base base = path == "/playlist/track/fetch" ? FakeCloud::LegacyMod
                                     : path == "/playlist/fetch"     ? FakeCloud::LegacyModBeta
                                                                     : FakeCloud::LegacyV3Beta;
        // Has to be in place before refreshData(), as the first request already gets this reply.
        cloud().route(base, path, FakeHttpServer::Reply::json(reply));
        LirkTube_Collection page;
        page.refreshData();
        QVERIFY(cloud().waitFor(base, path));
        LirkTubeHomeSection *row = page.section(LirkTube_Collection::Section(section));
        if (tiles) {
            QTRY_VERIFY(row->isShowingTiles());
        } else {
            QTRY_COMPARE(row->message(), message);
            // The expected text may be standing there before the reply is in, as "Gathering
            // Information" does on a waiting row. Looking again after a pause shows that the reply
            // did not change it.
            QTest::qWait(100);
            QCOMPARE(row->message(), message);
            QVERIFY(!row->isShowingTiles());
        }
        QCOMPARE(row->tileCount(), 0);
    }

    void aLaterRequestOutlivesTheEarlierReply()
    {
        FakeCloudTubeMember::setPlaylistTracks(cloud(), 0, FakeCloudTube::videos(8));
        // Holds the first reply, with eight videos, back for 400 ms. The later one brings two, so
        // the tile count tells which reply the row took.
        FakeCloudTube::setDelay(cloud(), "/playlist/track/fetch", 400);
        LirkTube_Collection page;
        page.refreshData();
        // The answers may change only after the first request is in. Otherwise it could get the
        // quick two-video answer itself, and no late reply would exist.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch"));
        FakeCloudTube::setDelay(cloud(), "/playlist/track/fetch", 0);
        FakeCloudTubeMember::setPlaylistTracks(cloud(), 0, FakeCloudTube::videos(2));
        emit Linker::getInstance()->signal_favoriteTrackChanged();
        QTRY_COMPARE(page.section(LirkTube_Collection::Favorites)->tileCount(), 2);
        // Longer than the 400 ms delay, so the eight-video reply has had time to arrive before the
        // count is checked again.
        QTest::qWait(600);
        QCOMPARE(page.section(LirkTube_Collection::Favorites)->tileCount(), 2);
        // Only the favourites were asked again.
        QCOMPARE(cloud().requests(FakeCloud::LegacyModBeta, "/playlist/fetch").size(), 1);
    }

    void viewAllOfEachRow_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("track") << int(LirkTube_Collection::Favorites) << "favoriteTrack" << "Track";
        QTest::newRow("mine") << int(LirkTube_Collection::MyPlaylists) << "myPlayList" << "My Playlist";
        QTest::newRow("friends") << int(LirkTube_Collection::Friends) << "friendPlayList" << "Friends Playlist";
    }
    // refreshData() is not called: the buttons work without a reply. click() runs its handlers
    // before returning, so the signal is counted without waiting.
    void viewAllOfEachRow()
    {
        QFETCH(int, section);
        QFETCH(QString, type);
        QFETCH(QString, title);
        LirkTube_Collection page;
        QSignalSpy spy(&page, &LirkTube_Collection::signal_clickedViewAll);
        page.section(LirkTube_Collection::Section(section))->viewAllButton()->click();
        QCOMPARE(spy.size(), 1);
        // The whole object is compared, so an extra or missing key fails too. "index" is 0 for all
        // three rows; "type" is what tells them apart.
        QCOMPARE(spy.at(0).at(0).toJsonObject(), (QJsonObject{{"viewAllMode", "viewAll_home_playList"},
                                                               {"index", 0},
                                                               {"type", type},
                                                               {"title", title}}));
    }
};

LIRK_TEST(TestLirkTubeCollection)

#include "tst_lirktubecollection.moc"
