// The LirkTube view-all list against the fake cloud and device: each
// type's request, paging by the wheel and by itself, the play bar and the
// device play, and replies of an earlier list dropped.
#include "testregistry.h"

#include "core/linker.h"
#include "lirktube/lirktube_viewall.h"
#include "lirktubefixture.h"
#include "testkit.h"
#include "widget/framelirktube.h"
#include "widget/framelirktubeplaylist.h"
#include "core/data_lt_playlist.h"

#include <QPushButton>
#include <QSet>

using FakeCloudTube::menuEntry;

// Drives the view-all page through setData with a JSON object naming the list type, then checks
// two sides: the requests recorded by the fake cloud and device, and the tiles and play bar on the
// page. What the cloud is to answer is set before setData, because that call starts the loading.
// Request indexes in a test count from its own start, as init makes new services for each test.
// Login state and the menu number are global, so they are reset around the tests. Tests that
// expect nothing to happen wait a while first and count afterwards.
class TestLirkTubeViewAll : public QObject
{
    Q_OBJECT
private:
    // Owned by the test object: init creates it and cleanup deletes it. A new instance for each
    // test means no recorded request carries over.
    LirkTubeFixture::Services *services = nullptr;
    FakeCloud &cloud() { return services->cloud; }
    QList<FakeHttpServer::Request> trackRequests()
    {
        return cloud().requests(FakeCloud::LegacyMod, "/playlist/track/fetch");
    }
    // QList::value gives a default request when p_index is past the end, so a request that never
    // came does not trip the range assertion that at() has.
    QString trackForm(int p_index, const QString &p_key)
    {
        return FakeCloudTubeMember::formValue(trackRequests().value(p_index), p_key);
    }
    // Turns the wheel down once and waits a little for what it sent.
    void wheelDown(LirkTube_ViewAll &p_page)
    {
        TestKit::wheel(&p_page, -120);
        // The pause also serves turns that should send nothing: without it a count taken right
        // after the turn would pass before a wrong request could arrive.
        QTest::qWait(150);
    }

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        FakeCloudMember::logOut();
        // videoTypesAsk sets this number to 41, and it outlives the page and the services, so each
        // test starts from 0.
        global.tube_menuNo.no = 0;
    }
    void cleanup()
    {
        FakeCloudMember::logOut();
        delete services;
        // Objects handed to deleteLater during the test are destroyed here, so that none lives on
        // into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // With 45 videos the page takes 30, fails once, then takes the other 15. The requests are thus
    // 0 to 30, a failed one, and 30 to 60, after which 45 tiles match the total and the wheel asks
    // for nothing.
    void commonPagesByTheWheelUpToTheTotal()
    {
        FakeCloudTubeMember::setPlaylistTracks(cloud(), 12, FakeCloudTube::videos(45));
        LirkTube_ViewAll page;
        // The index goes out as the playlist number, here 12.
        page.setData(QJsonObject{{"type", "common"}, {"index", 12}, {"title", "Ignored"}});
        QTRY_COMPARE(page.tileCount(), 30);
        QCOMPARE(trackRequests().at(0).rawQuery, QString("range_start=0&range_end=30"));
        QCOMPARE(trackForm(0, "playlistno"), QString("12"));
        QVERIFY(page.isPlayBarShown());

        // A failed batch: the next turn asks for it again.
        FakeCloudTube::setRefusal(cloud(), "/playlist/track/fetch", FakeCloudTube::Failure);
        wheelDown(page);
        QTRY_COMPARE(trackRequests().size(), 2);
        // The request is counted when it reaches the cloud, which can be before the page has
        // handled the reply. This pause lets the failure arrive before the wheel turns again.
        QTest::qWait(100);
        FakeCloudTube::setRefusal(cloud(), "/playlist/track/fetch", FakeCloudTube::Answer);
        wheelDown(page);
        QTRY_COMPARE(page.tileCount(), 45);
        QCOMPARE(trackRequests().size(), 3);
        // The start is still 30, the number of tiles shown, so the failed batch did not move the
        // position on.
        QCOMPARE(trackRequests().at(2).rawQuery, QString("range_start=30&range_end=60"));
        wheelDown(page);
        wheelDown(page);
        QCOMPARE(trackRequests().size(), 3);
    }

    // Two forms of request are covered. An empty rangeStart means the range travels in the query
    // string, and an empty query means it travels in the form. The favourites use the first, the
    // other three rows the second.
    void videoTypesAsk_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("flagMember");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("playlistno");
        QTest::addColumn<QString>("rangeStart");
        QTest::newRow("favourite videos") << "favoriteTrack" << false << "range_start=0&range_end=30" << "0" << "";
        QTest::newRow("best") << "best" << false << "" << "41" << "0";
        QTest::newRow("top ten") << "top10" << false << "" << "41" << "0";
        QTest::newRow("recent") << "recentPlay" << true << "" << LirkTubeFixture::RECENT_PLAYLIST << "0";
    }
    void videoTypesAsk()
    {
        QFETCH(QString, type);
        QFETCH(bool, flagMember);
        QFETCH(QString, query);
        QFETCH(QString, playlistno);
        QFETCH(QString, rangeStart);
        // The menu number 41 differs from the index 3 given below, so the expected "41" shows that
        // best and top ten take their playlist from the menu number and not from the index.
        global.tube_menuNo.no = 41;
        // The recent list asks nothing for a guest, so the login has to come before setData.
        if (flagMember)
            LirkTubeFixture::logIn();
        // Sixty videos leave more to fetch after the first 25, so the wheel turn below has a
        // reason to ask again.
        FakeCloudTubeMember::setPlaylistTracks(cloud(), playlistno.toInt(), FakeCloudTube::videos(60));
        LirkTube_ViewAll page;
        page.setData(QJsonObject{{"type", type}, {"index", 3}});
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch"));
        QCOMPARE(trackRequests().at(0).rawQuery, query);
        QCOMPARE(trackForm(0, "playlistno"), playlistno);
        QCOMPARE(trackForm(0, "range_start"), rangeStart);
        QVERIFY(page.isPlayBarShown());
        if (rangeStart.isEmpty())
            return;
        // The paged types go on from the videos received, always to "25".
        QCOMPARE(trackForm(0, "range_end"), QString("25"));
        // The next start is the number of videos received, so the first batch must be in before
        // the wheel turns.
        QTRY_COMPARE(page.tileCount(), 25);
        wheelDown(page);
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch", 2));
        QCOMPARE(trackForm(1, "range_start"), QString("25"));
        QCOMPARE(trackForm(1, "range_end"), QString("25"));

        // Opened again, it starts over.
        page.setData(QJsonObject{{"type", type}});
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch", 3));
        QCOMPARE(trackForm(2, "range_start"), QString("0"));
    }

    void memberTypesWaitForAMember_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("playBar");
        QTest::newRow("recent") << "recentPlay" << true;
        QTest::newRow("my playlists") << "myPlayList" << false;
        QTest::newRow("friends") << "friendPlayList" << false;
    }
    // For a guest these types send no request at all, yet the play bar already follows the type:
    // shown for the recent videos, hidden for the two kinds of playlist list.
    void memberTypesWaitForAMember()
    {
        QFETCH(QString, type);
        QFETCH(bool, playBar);
        LirkTube_ViewAll page;
        page.setData(QJsonObject{{"type", type}});
        QTest::qWait(150);
        // Counts all requests to the server and not one path, so a request of some other kind
        // would fail the test too.
        QCOMPARE(cloud().server().requests().size(), 0);
        QCOMPARE(page.isPlayBarShown(), playBar);
    }

    // The position counts entries received, not tiles shown. Entries 1 to 30 hold 7 music ones and
    // give 23 tiles; entries 31 to 40 hold 3 and give 7 more, 30 in all. The third request starts
    // at 40, gets nothing, and that empty batch ends the paging although the claimed total of 70
    // is not reached.
    void ownPlaylistsGoOnByThemselvesAndEnd()
    {
        LirkTubeFixture::logIn();
        // 40 entries, one in four of another type, while the cloud claims 70.
        QJsonArray all;
        for (int no = 1; no <= 40; ++no)
            all.append(FakeCloudTube::playlist(no, no % 4 == 0 ? "music" : "youtube"));
        FakeCloudTube::setMyPlaylists(cloud(), all);
        FakeCloudTube::setMyPlaylistsTotal(cloud(), 70);
        LirkTube_ViewAll page;
        page.setData(QJsonObject{{"type", "myPlayList"}});
        QTRY_COMPARE(cloud().requests(FakeCloud::LegacyModBeta, "/playlist/fetch").size(), 3);
        // Gives a fourth request time to show up before the count is taken as final.
        QTest::qWait(200);
        const QList<FakeHttpServer::Request> asked = cloud().requests(FakeCloud::LegacyModBeta, "/playlist/fetch");
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.at(1).rawQuery, QString("range_start=30&range_end=60"));
        // Starting at 30, the number of tiles, would fetch entries 31 to 40 a second time.
        QCOMPARE(asked.at(2).rawQuery, QString("range_start=40&range_end=70"));
        QCOMPARE(FakeCloudTubeMember::formValue(asked.at(0), "type"), QString("youtube"));
        QCOMPARE(FakeCloudTubeMember::formValue(asked.at(0), "username"), QString("member"));
        QCOMPARE(page.tileCount(), 30);
        // A playlist shown twice would leave the tile count at 30 but make this set smaller.
        QSet<int> numbers;
        for (QWidget *tile : page.tiles())
            numbers.insert(qobject_cast<FrameLirkTubePlayList *>(tile)->getPlayList()->getNo());
        QCOMPARE(numbers.size(), 30);
        QVERIFY(!page.isPlayBarShown());
        wheelDown(page);
        QCOMPARE(cloud().requests(FakeCloud::LegacyModBeta, "/playlist/fetch").size(), 3);

        // A playlist change loads the list anew.
        FakeCloudTube::setMyPlaylistsTotal(cloud(), -1);
        FakeCloudTube::setMyPlaylists(cloud(), FakeCloudTube::playlists(2));
        // The count drops from 30 to 2, so the reload replaces the old tiles and does not append
        // to them.
        emit Linker::getInstance()->signal_myPlaylistChanged();
        QTRY_COMPARE(page.tileCount(), 2);
    }

    // The index has two uses here. For "explore" it picks the section; for the "recommend" rows it
    // only chooses how many playlists the cloud offers, 3 for index 0 and 14 otherwise.
    void recommendedAndOtherTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<bool>("playBar");
        QTest::newRow("three recommended") << "recommend" << 0 << 3 << false;
        // Fourteen are offered and ten shown, so this list stops at ten.
        QTest::newRow("fourteen recommended") << "recommend" << 1 << 10 << false;
        // Index 1 means the second playlist section. The keyword section between the two is not
        // counted, or this row would find no videos.
        QTest::newRow("second explore section") << "explore" << 1 << 2 << true;
        QTest::newRow("no explore section") << "explore" << -1 << 0 << true;
        QTest::newRow("unknown") << "elsewhere" << 0 << 0 << false;
    }
    void recommendedAndOtherTypes()
    {
        QFETCH(QString, type);
        QFETCH(int, index);
        QFETCH(int, tiles);
        QFETCH(bool, playBar);
        const int recommended = index == 0 ? 3 : 14;
        // The first home entry is empty, so the tiles of the "recommend" rows can only come from
        // the second one.
        FakeCloudTube::setMenu(cloud(), "lirktube_home",
                               QJsonArray{menuEntry("Lirk Tube Best", QJsonArray()),
                                          menuEntry("Lirk Cafe Recommended Music", FakeCloudTube::playlists(recommended))});
        QJsonObject first = menuEntry("First", QJsonArray{QJsonObject{{"tracks", FakeCloudTube::videos(3)}}});
        first.insert("type", "lirkPlaylist");
        // These videos are numbered from 10, so the title "Video 10" below tells this section from
        // the first one.
        QJsonObject second = menuEntry("Second", QJsonArray{QJsonObject{{"tracks", FakeCloudTube::videos(2, 10)}}});
        // Written in capitals, unlike the first section's type: the match must ignore case for
        // this section to count.
        second.insert("type", "LIRKPLAYLIST");
        QJsonObject keyword{{"type", "keyword"}, {"nm", "Genres"}};
        FakeCloudTube::setMenu(cloud(), "lirktube_explore", QJsonArray{first, keyword, second});
        LirkTube_ViewAll page;
        page.setData(QJsonObject{{"type", type}, {"index", index}});
        // Rows that expect no tiles would pass the next check at once, so wrong tiles get time to
        // appear first.
        QTest::qWait(200);
        QTRY_COMPARE(page.tileCount(), tiles);
        QCOMPARE(page.isPlayBarShown(), playBar);
        if (type == "elsewhere")
            QCOMPARE(cloud().server().requests().size(), 0);
        if (type == "explore" && tiles > 0) {
            QCOMPARE(qobject_cast<FrameLirkTube *>(page.tiles().at(0))->getData().value("title").toString(),
                     QString("Video 10"));
            // Their own records are the member's: a guest's tiles ask none.
            QVERIFY(cloud().requests(FakeCloud::LegacyMod, "/playlist/track/get").isEmpty());
        }
    }

    // An explore section without videos offers no play, and a press sends
    // the device nothing.
    void emptySectionPlaysNothing()
    {
        QJsonObject empty = menuEntry("Empty", QJsonArray{QJsonObject{{"tracks", QJsonArray()}}});
        empty.insert("type", "lirkPlaylist");
        FakeCloudTube::setMenu(cloud(), "lirktube_explore", QJsonArray{empty});
        LirkTube_ViewAll page;
        page.setData(QJsonObject{{"type", "explore"}, {"index", 0}});
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/menu/get"));
        // waitFor returns once the request is in; the page still needs a moment to handle the
        // reply.
        QTest::qWait(100);
        QCOMPARE(page.tileCount(), 0);
        for (const QString &text : {"Play all", "Shuffle Play"}) {
            QPushButton *button = TestKit::buttonOf(&page, text);
            QVERIFY(button);
            QVERIFY2(!button->isEnabled(), qPrintable(text));
            // A click() on a disabled button does nothing, so the signal is emitted directly. That
            // reaches the page's own handling of a press and shows that it sends nothing either.
            emit button->clicked();
        }
        QTest::qWait(100);
        QCOMPARE(services->device.requests("youtubePlay.playlist.add").size(), 0);
    }

    void playAllSendsTheViewAllItems()
    {
        QJsonArray videos = FakeCloudTube::videos(2, 1, FakeCloudTube::thumbnail(cloud(), "v"));
        QJsonObject liked = videos.at(0).toObject();
        liked.insert("favorites", "1");
        // toObject returned a copy, so the changed video has to be put back into the array.
        videos.replace(0, liked);
        FakeCloudTubeMember::setPlaylistTracks(cloud(), 0, videos);
        LirkTube_ViewAll page;
        page.setData(QJsonObject{{"type", "favoriteTrack"}});
        QTRY_COMPARE(page.tileCount(), 2);
        TestKit::buttonOf(&page, "Play all")->click();
        QVERIFY(services->device.waitFor("youtubePlay.playlist.add"));
        const FakeHttpServer::Request sent = services->device.last("youtubePlay.playlist.add");
        QVERIFY(!sent.headers.contains("authorization"));
        const QJsonObject body = sent.json();
        QCOMPARE(body.value("lirkToken").toString(), services->device.token());
        QCOMPARE(body.value("shuffle").toInt(), 0);
        QCOMPARE(body.value("youtubePlayType").toInt(), 12);
        const QJsonArray items = body.value("youtube").toArray();
        QCOMPARE(items.size(), 2);
        // The whole object is compared, so a missing, extra or differently typed field fails. Only
        // the first video was marked with favorites "1", which must come out as the boolean true.
        QCOMPARE(items.at(0).toObject(),
                 (QJsonObject{{"channelId", "UCv1"},
                              {"channelName", "Channel 1"},
                              {"duration", "3:05"},
                              {"id", "v1"},
                              {"isFavorite", true},
                              {"isLiveStream", false},
                              {"thumbnailUrl", FakeCloudTube::thumbnail(cloud(), "v")},
                              {"thumbsUpPercentage", 0},
                              {"title", "Video 1"},
                              {"viewsCount", "1000"}}));
        QCOMPARE(items.at(1).toObject().value("isFavorite").toBool(), false);
        // The same page sends the list a second time, and only now with shuffle set to 1.
        TestKit::buttonOf(&page, "Shuffle Play")->click();
        QVERIFY(services->device.waitFor("youtubePlay.playlist.add", 2));
        QCOMPARE(services->device.last("youtubePlay.playlist.add").json().value("shuffle").toInt(), 1);
    }

    // The first list's reply is held back for 400 ms while a second list is opened and filled. Its
    // five videos must then be dropped, leaving the two of playlist 13.
    void anEarlierListsReplyAddsNothing()
    {
        FakeCloudTubeMember::setPlaylistTracks(cloud(), 12, FakeCloudTube::videos(5));
        FakeCloudTubeMember::setPlaylistTracks(cloud(), 13, FakeCloudTube::videos(2, 20));
        FakeCloudTube::setDelay(cloud(), "/playlist/track/fetch", 400);
        LirkTube_ViewAll page;
        page.setData(QJsonObject{{"type", "common"}, {"index", 12}});
        // The delay may only be lifted once the first request has arrived, or that request could
        // be answered at once and no late reply would exist.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch"));
        FakeCloudTube::setDelay(cloud(), "/playlist/track/fetch", 0);
        page.setData(QJsonObject{{"type", "common"}, {"index", 13}});
        QTRY_COMPARE(page.tileCount(), 2);
        // Longer than the 400 ms delay, so the late reply has come by the time the tiles are
        // counted again.
        QTest::qWait(600);
        QCOMPARE(page.tileCount(), 2);
        QCOMPARE(qobject_cast<FrameLirkTube *>(page.tiles().at(0))->getData().value("title").toString(),
                 QString("Video 20"));
    }
};

LIRK_TEST(TestLirkTubeViewAll)

#include "tst_lirktubeviewall.moc"
