// The LirkTube video search against the fake search service: the results
// as tiles, the no-results view, the next page by the wheel, and replies
// of an earlier search dropped.
#include "testregistry.h"

#include "fakenewpipe.h"
#include "lirktube/lirktube_search.h"
#include "lirktubefixture.h"
#include "testkit.h"
#include "widget/framelirktube.h"

// Pages are driven as a user would, by search text and wheel, and judged by their tiles and by
// what the fake service received. Both the service and the member login are new for each test.
class TestLirkTubeSearch : public QObject
{
    Q_OBJECT
private:
    LirkTubeFixture::Services *services = nullptr;
    FakeNewpipe *newpipe = nullptr;

    // Needs at least one tile: with none, value(0) is null and the call on it would crash. Callers
    // therefore wait for the tile count first.
    QString firstTitle(LirkTube_Search &p_page)
    {
        return qobject_cast<FrameLirkTube *>(p_page.tiles().value(0))->getData().value("title").toString();
    }

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        newpipe = new FakeNewpipe;
        QVERIFY(newpipe->start());
        LirkTubeFixture::logIn();
    }
    // The member is logged out while the services still exist; deleteLater() calls left by the
    // page are carried out last.
    void cleanup()
    {
        FakeCloudMember::logOut();
        delete newpipe;
        delete services;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void resultBecomesATrack_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("views");
        QTest::addColumn<QString>("hit");
        QTest::addColumn<QString>("uploaderUrl");
        QTest::addColumn<QString>("channelId");
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Minutes are padded to two digits only
        // after an hour, as the next row's "1:05" shows, and views get thousands separators.
        QTest::newRow("hours") << 3725 << "1:02:05" << 1234 << "views 1,234"
                               << "https://www.youtube.com/channel/UC1" << "UC1";
        // A negative view count is shown as 0, and a channel address with nothing after its prefix
        // gives an empty id.
        QTest::newRow("minutes") << 65 << "1:05" << -5 << "views 0" << "https://www.youtube.com/channel/" << "";
        // An uploader without the address prefix is taken as the id itself.
        QTest::newRow("seconds") << 5 << "0:05" << 0 << "views 0" << "UC2" << "UC2";
        // A duration of zero gives an empty time rather than "0:00".
        QTest::newRow("none") << 0 << "" << 7 << "views 7" << "" << "";
    }
    void resultBecomesATrack()
    {
        QFETCH(int, duration);
        QFETCH(QString, time);
        QFETCH(int, views);
        QFETCH(QString, hit);
        QFETCH(QString, uploaderUrl);
        QFETCH(QString, channelId);
        // trackOf() is static, so the conversion is tested without a page or a request.
        const QJsonObject track = LirkTube_Search::trackOf(QJsonObject{{"name", "Song"},
                                                                       {"url", "https://www.youtube.com/watch?v=s1"},
                                                                       {"duration", duration},
                                                                       {"viewCount", views},
                                                                       {"thumbnailUrl", "http://127.0.0.1:1/t.jpg"},
                                                                       {"uploaderName", "Uploader"},
                                                                       {"uploaderUrl", uploaderUrl}});
        // Comparing whole objects also catches a key too many.
        QCOMPARE(track, (QJsonObject{{"title", "Song"},
                                     {"hit", hit},
                                     {"img", "http://127.0.0.1:1/t.jpg"},
                                     {"time", time},
                                     {"url", "https://www.youtube.com/watch?v=s1"},
                                     {"channelId", channelId},
                                     {"channelTitle", "Uploader"}}));
    }

    void searchShowsTilesOrNoResults()
    {
        newpipe->setPages("a+b&c", {FakeNewpipe::results(3)});
        LirkTube_Search page;
        // The spy has to exist before setSearchText(), which emits the title during the call; the
        // check below does not wait for it.
        QSignalSpy title(&page, &LirkTube_Search::signal_changedMenuName);
        page.setSearchText("a+b&c");
        QCOMPARE(title.value(0).value(0).toString(), QString("'a+b&c' Search result"));
        QVERIFY(newpipe->server().waitFor("/search"));
        const FakeHttpServer::Request sent = newpipe->server().last("/search");
        QCOMPARE(sent.method, QByteArray("GET"));
        // The '&' must have been encoded on the way: sent raw, it would end the value at "a+b".
        QCOMPARE(sent.query.queryItemValue("query", QUrl::FullyDecoded), QString("a+b&c"));
        QCOMPARE(sent.query.queryItemValue("type"), QString("music"));
        QVERIFY(!sent.headers.contains("authorization"));
        QTRY_COMPARE(page.tileCount(), 3);
        QVERIFY(!page.isShowingNoResults());
        QCOMPARE(firstTitle(page), QString("Song 1"));
        // Each tile asks the cloud for its video's record.
        QVERIFY(services->cloud.waitFor(FakeCloud::LegacyMod, "/playlist/track/get", 3));

        // No pages were set for this text, so the service has no results to give, and the three
        // earlier tiles must go.
        page.setSearchText("nothing");
        QTRY_VERIFY(page.isShowingNoResults());
        QCOMPARE(page.tileCount(), 0);
        page.setSearchText("a+b&c");
        // Checked without waiting: starting a search hides the no-results view before any reply is
        // in.
        QVERIFY(!page.isShowingNoResults());
        QTRY_COMPARE(page.tileCount(), 3);

        // A failed search ends in the same view as an empty one, even for a text that had results
        // a moment ago.
        newpipe->setFailing("/search", true);
        page.setSearchText("a+b&c");
        QTRY_VERIFY(page.isShowingNoResults());
    }

    void nextPagesNeedBothTokens()
    {
        // The second argument numbers the first song: songs 1 and 2, then 3 and 4, then 5.
        newpipe->setPages("ab", {FakeNewpipe::results(2), FakeNewpipe::results(2, 3), FakeNewpipe::results(1, 5)});
        LirkTube_Search page;
        page.setSearchText("ab");
        QTRY_COMPARE(page.tileCount(), 2);

        newpipe->setFailing("/more", true);
        // A negative delta turns the wheel down, which asks for the next page.
        TestKit::wheel(&page, -120);
        QVERIFY(newpipe->server().waitFor("/more"));
        const FakeHttpServer::Request more = newpipe->server().last("/more");
        QCOMPARE(more.query.queryItemValue("nextPageId"), QString("1"));
        QVERIFY(!more.query.queryItemValue("nextPageUrl").isEmpty());
        QCOMPARE(more.query.queryItemValue("query"), QString("ab"));
        QCOMPARE(more.query.queryItemValue("type"), QString("music"));
        // Leaves time for the failure to be handled; it must neither add tiles nor remove the two
        // present.
        QTest::qWait(100);
        QCOMPARE(page.tileCount(), 2);

        // The failed page is asked again; then the last one, which ends the paging.
        newpipe->setFailing("/more", false);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(page.tileCount(), 4);
        // The same id as in the failed request: the page moves on to the next tokens only after a
        // page has arrived.
        QCOMPARE(newpipe->server().last("/more").query.queryItemValue("nextPageId"), QString("1"));
        TestKit::wheel(&page, -120);
        // 2 + 2 + 1 tiles. Waiting here also makes sure the last page has been taken in before the
        // wheel turns again.
        QTRY_COMPARE(page.tileCount(), 5);
        TestKit::wheel(&page, -120);
        TestKit::wheel(&page, -120);
        QTest::qWait(150);
        // The failed request, its repeat and the last page make three; the two extra turns of the
        // wheel asked nothing.
        QCOMPARE(newpipe->server().count("/more"), 3);
    }

    void anEarlierSearchAddsNothing()
    {
        newpipe->setPages("ab", {FakeNewpipe::results(4)});
        newpipe->setPages("cd", {FakeNewpipe::results(2, 10)});
        newpipe->setDelay("/search", 400);
        LirkTube_Search page;
        page.setSearchText("ab");
        // The first request must have reached the service while the delay was set; lifting it
        // earlier could let "ab" be answered at once.
        QVERIFY(newpipe->server().waitFor("/search"));
        newpipe->setDelay("/search", 0);
        page.setSearchText("cd");
        QTRY_COMPARE(page.tileCount(), 2);
        // Longer than the 400 ms delay, so the late reply to "ab" has had its chance to add its
        // four tiles.
        QTest::qWait(600);
        QCOMPARE(page.tileCount(), 2);
        // The count alone does not tell whose tiles these are; song 10 exists only in the results
        // for "cd".
        QCOMPARE(firstTitle(page), QString("Song 10"));
    }
};

LIRK_TEST(TestLirkTubeSearch)

#include "tst_lirktubesearch.moc"
