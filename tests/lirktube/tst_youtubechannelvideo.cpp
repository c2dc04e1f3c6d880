// The channel-page crawler in a real off-screen web view against the
// loopback YouTube site: batches, refusals, failed loads, an empty page,
// a cancelled load and a crawler destroyed mid-crawl; the script results
// handled from chosen texts.
#include "testregistry.h"

#include "fakeyoutubesite.h"
#include "lirktube/youtubechannelvideo.h"
#include "webenginesandbox.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Crawler = YoutubeChannelVideo;

namespace {

// Runs the crawler against a local site and follows it by its signals and lastStatus. A crawl
// begins with getDataFirst, which loads the page and reports avatar, banner and the first batch of
// videos; getMoreData then continues from the videos already held. The status is Processing during
// a batch, Idle when more may follow, and End after the last batch, a failed load or a cancel.
// This constant is the longest wait for one such step; the waits return as soon as their condition
// holds.
const int CRAWL_WAIT_MS = 30000;

QString channelPage(const FakeYoutubeSite &p_site, const QString &p_id)
{
    // The site tells channels apart by the id in this path.
    return p_site.baseUrl() + "/channel/" + p_id + "/videos";
}

// The order in which the result signals came.
QStringList *recordOrder(Crawler &p_crawler, QStringList *p_order)
{
    // The lambdas hold only the pointer and have no receiver object, so the list has to stay valid
    // for as long as the crawler may signal.
    QObject::connect(&p_crawler, &Crawler::signal_getDone_avatarData, [p_order] { *p_order << "avatar"; });
    QObject::connect(&p_crawler, &Crawler::signal_getDone_bannerData, [p_order] { *p_order << "banner"; });
    QObject::connect(&p_crawler, &Crawler::signal_getDone_list_videoData,
                     [p_order](int p_start, const QJsonArray &p_videos) {
                         *p_order << QString("list %1 %2").arg(p_start).arg(p_videos.size());
                     });
    QObject::connect(&p_crawler, &Crawler::signal_noMoreData_list_video, [p_order] { *p_order << "noMore"; });
    return p_order;
}

} // namespace

class TestYoutubeChannelVideo : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeYoutubeSite> site;

private slots:
    void initTestCase()
    {
        // Runs once, before any test creates a crawler with its web view.
        WebEngineSandbox::prepare();
    }
    void init()
    {
        site = std::make_unique<FakeYoutubeSite>();
        QVERIFY(site->start());
    }
    void cleanup()
    {
        // Objects waiting for deletion go first, while the site they may be loading from still
        // runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        site.reset();
    }

    // Walks through a whole crawl of 45 videos in batches of 30 and 15, with the calls that are
    // refused before, during and after it.
    void fortyFiveVideosInTwoBatches()
    {
        FakeYoutubeSite::Channel channel = FakeYoutubeSite::sampleChannel("UC_x");
        channel.title = "Ex";
        site->setChannel("UC_x", channel);
        Crawler crawler;
        QSignalSpy errors(&crawler, &Crawler::signal_occurError);
        QSignalSpy lists(&crawler, &Crawler::signal_getDone_list_videoData);
        QSignalSpy avatars(&crawler, &Crawler::signal_getDone_avatarData);
        QSignalSpy banners(&crawler, &Crawler::signal_getDone_bannerData);
        QStringList order;
        recordOrder(crawler, &order);

        crawler.getMoreData_youtubeChannel_video(30);
        // takeFirst also empties the spy, so the error counts below start again from 0.
        QCOMPARE(errors.takeFirst().at(0).value<Crawler::ErrorType>(), Crawler::Needed_Call_GetFirstData);

        crawler.getDataFirst_youtubeChannel_video(channelPage(*site, "UC_x"), 30);
        // The status changes inside the call, before anything has loaded, and so the two calls
        // that follow are already refused.
        QCOMPARE(crawler.lastStatus(), Crawler::CrawlingStatus::Processing);
        crawler.getDataFirst_youtubeChannel_video(channelPage(*site, "UC_other"), 30);
        crawler.getMoreData_youtubeChannel_video(30);
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors.at(0).at(0).value<Crawler::ErrorType>(), Crawler::CrawlerProcessing);
        QCOMPARE(errors.at(1).at(0).value<Crawler::ErrorType>(), Crawler::CrawlerProcessing);

        QTRY_COMPARE_WITH_TIMEOUT(lists.size(), 1, CRAWL_WAIT_MS);
        QCOMPARE(order, (QStringList{"avatar", "banner", "list 0 30"}));
        // Thirty of 45 videos are in, so the crawl rests and getMoreData is allowed.
        QCOMPARE(crawler.lastStatus(), Crawler::CrawlingStatus::Idle);
        // The refused call was not queued either: its page is never loaded.
        QCOMPARE(site->pageRequests("UC_other"), 0);

        const QJsonObject avatar = avatars.at(0).at(0).toJsonObject();
        QCOMPARE(avatar, (QJsonObject{{"url", site->baseUrl() + "/avatar/UC_x/176.png"},
                                      {"width", 176},
                                      {"height", 176},
                                      {"title", "Ex"},
                                      {"cntSubscriber", "12.3K subscribers"}}));
        QCOMPARE(banners.at(0).at(0).toJsonObject().value("url").toString(), site->baseUrl() + "/banner/UC_x/2.png");
        QCOMPARE(crawler.getOutput_banner().value("width").toInt(), 3180);

        const QJsonArray first = lists.at(0).at(1).toJsonArray();
        // The authority holds host and port. The watch links are built as https with this host,
        // although the local site itself is reached through its base URL.
        const QString host = QUrl(site->baseUrl()).authority();
        QCOMPARE(first.at(0).toObject(), (QJsonObject{{"url", "https://" + host + "/watch?v=UC_x-1"},
                                                      {"img", site->baseUrl() + "/vi/UC_x-1/hqdefault.jpg"},
                                                      {"time", "2:12"},
                                                      {"title", "Ex video 1"},
                                                      {"hit", "1000 views"},
                                                      {"days", "1 days ago"}}));
        // Indexes count from 0 and the site's videos from 1, so index 29 is video 30.
        QCOMPARE(first.at(29).toObject().value("url").toString(), "https://" + host + "/watch?v=UC_x-30");

        QSignalSpy noMore(&crawler, &Crawler::signal_noMoreData_list_video);
        crawler.getMoreData_youtubeChannel_video(30);
        QTRY_COMPARE_WITH_TIMEOUT(lists.size(), 2, CRAWL_WAIT_MS);
        // The start tells the receiver where the batch belongs in the whole list: after the 30
        // videos sent before.
        QCOMPARE(lists.at(1).at(0).toInt(), 30);
        const QJsonArray second = lists.at(1).at(1).toJsonArray();
        QCOMPARE(second.size(), 15);
        QCOMPARE(second.at(14).toObject().value("title").toString(), QString("Ex video 45"));
        QCOMPARE(noMore.size(), 1);
        // Skips the avatar, the banner and the first list. The short batch is delivered before the
        // end is announced.
        QCOMPARE(order.mid(3), (QStringList{"list 30 15", "noMore"}));
        QCOMPARE(crawler.lastStatus(), Crawler::CrawlingStatus::End);

        // The end is the end: later calls start nothing and refuse nothing.
        QSignalSpy starts(&crawler, &Crawler::signal_forDebug_start_getListVideoData);
        crawler.getMoreData_youtubeChannel_video(30);
        // No start and no new error: after the end the call is silently ignored, unlike the calls
        // made too early or during a batch.
        QCOMPARE(starts.size(), 0);
        QCOMPARE(errors.size(), 2);

        // Thirty are asked for from index 40, but only videos 41 to 45 exist, so the range is cut
        // to 5.
        QCOMPARE(crawler.getOutput_videoList(40, 30).size(), 5);
        QCOMPARE(crawler.getOutput_videoList(40, 30).at(0).toObject().value("title").toString(),
                 QString("Ex video 41"));
        // A start equal to the number of videos gives an empty array.
        QVERIFY(crawler.getOutput_videoList(45, 5).isEmpty());
        const QJsonObject all = crawler.getOutputAll_first();
        // QJsonObject returns its keys sorted, so this order does not depend on how they were
        // inserted.
        QCOMPARE(all.keys(), (QStringList{"avater", "banner", "video_list"}));
        QCOMPARE(all.value("video_list").toArray().size(), 45);
        QCOMPARE(all.value("avater").toObject(), avatar);
    }

    // A page slower to scroll than the pause between passes: each pass
    // waits for the scroll before it, so every batch comes once, with each
    // video once and in the page's order.
    void aSlowScrollCrawlsEachVideoOnce()
    {
        FakeYoutubeSite::Channel channel = FakeYoutubeSite::sampleChannel("UC_s");
        // Each scroll now takes 700 ms to bring its videos, longer than the crawler's pause
        // between passes.
        channel.scrollMs = 700;
        site->setChannel("UC_s", channel);
        Crawler crawler;
        QStringList order;
        recordOrder(crawler, &order);
        crawler.getDataFirst_youtubeChannel_video(channelPage(*site, "UC_s"), 30);
        QTRY_VERIFY_WITH_TIMEOUT(order.contains("list 0 30"), CRAWL_WAIT_MS);
        crawler.getMoreData_youtubeChannel_video(30);
        QTRY_VERIFY_WITH_TIMEOUT(order.contains("noMore"), CRAWL_WAIT_MS);
        // Past the time a second chain's scroll and pass would take.
        QTest::qWait(2000);
        // A second chain of passes running alongside would add another list entry or a second
        // "noMore".
        QCOMPARE(order, (QStringList{"avatar", "banner", "list 0 30", "list 30 15", "noMore"}));
        const QJsonArray videos = crawler.getOutputAll_first().value("video_list").toArray();
        QCOMPARE(videos.size(), 45);
        // Comparing each title with its index finds repeated, missing and misplaced videos, which
        // the count alone would not.
        for (int i = 0; i < videos.size(); ++i)
            QCOMPARE(videos.at(i).toObject().value("title").toString(), QString("Channel UC_s video %1").arg(i + 1));
    }

    void aFailedLoadEndsTheRequest()
    {
        // Listening and then closing gives a local port on which nothing answers, so the load
        // fails without leaving the machine. The URL is taken while the server is still open.
        FakeHttpServer closed;
        QVERIFY(closed.listen());
        const QString closedUrl = closed.baseUrl() + "/channel/UC_x/videos";
        closed.close();

        Crawler crawler;
        QSignalSpy errors(&crawler, &Crawler::signal_occurError);
        QSignalSpy lists(&crawler, &Crawler::signal_getDone_list_videoData);
        crawler.getDataFirst_youtubeChannel_video(closedUrl, 30);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, CRAWL_WAIT_MS);
        QCOMPARE(errors.at(0).at(0).value<Crawler::ErrorType>(), Crawler::FailedLoadingURL);
        // A failed load ends the crawl instead of leaving it in Processing, where the next
        // getDataFirst would be refused.
        QCOMPARE(crawler.lastStatus(), Crawler::CrawlingStatus::End);

        // The same crawler accepts a new first request after the failure. No channel was set for
        // this id, and the site still serves one with enough videos for a full batch.
        crawler.getDataFirst_youtubeChannel_video(channelPage(*site, "UC_y"), 30);
        QTRY_COMPARE_WITH_TIMEOUT(lists.size(), 1, CRAWL_WAIT_MS);
        QCOMPARE(lists.at(0).at(1).toJsonArray().size(), 30);
        QCOMPARE(errors.size(), 1);
    }

    // A page without videos cannot fill a batch, so the crawler retries a fixed number of times,
    // then reports an empty list and the end.
    void anEmptyPageEndsAfterEightPasses()
    {
        FakeYoutubeSite::Channel channel = FakeYoutubeSite::sampleChannel("UC_e");
        channel.videos = 0;
        channel.bannerThumbnails = 3;
        site->setChannel("UC_e", channel);
        Crawler crawler;
        QSignalSpy retries(&crawler, &Crawler::signal_forDebug_processing_list_videoData);
        QSignalSpy banners(&crawler, &Crawler::signal_getDone_bannerData);
        QStringList order;
        recordOrder(crawler, &order);
        crawler.getDataFirst_youtubeChannel_video(channelPage(*site, "UC_e"), 30);
        QTRY_VERIFY_WITH_TIMEOUT(order.contains("noMore"), CRAWL_WAIT_MS);
        // The empty batch is still reported, as "list 0 0", so a receiver gets its list signal
        // before the end.
        QCOMPARE(order, (QStringList{"avatar", "banner", "list 0 0", "noMore"}));
        // The first pass and seven timed retries.
        QCOMPARE(retries.size(), 7);
        // The signal carries the number of the retry, so the last one brings 7.
        QCOMPARE(retries.last().at(0).toInt(), 7);
        // Three banner pictures are not enough for one.
        QCOMPARE(banners.at(0).at(0).toJsonObject(), QJsonObject());
        // The signal carried an empty object, but the stored banner keeps its three fields with
        // empty values, and readers find the same keys in both cases.
        QCOMPARE(crawler.getOutput_banner(), (QJsonObject{{"url", ""}, {"width", 0}, {"height", 0}}));
        QCOMPARE(crawler.lastStatus(), Crawler::CrawlingStatus::End);
    }

    void aCancelledLoadReportsNothingToTheNext()
    {
        FakeYoutubeSite::Channel slow = FakeYoutubeSite::sampleChannel("UC_slow");
        // Keeps the page unanswered for 3 seconds, so that the cancel falls in the middle of the
        // load.
        slow.delayMs = 3000;
        site->setChannel("UC_slow", slow);
        Crawler crawler;
        QSignalSpy errors(&crawler, &Crawler::signal_occurError);
        QStringList order;
        recordOrder(crawler, &order);
        crawler.getDataFirst_youtubeChannel_video(channelPage(*site, "UC_slow"), 30);
        // Without this wait the cancel could come before the request had even left.
        QVERIFY(site->server().waitFor("/channel/UC_slow/videos"));
        crawler.cancelRequest();
        // The cancel takes effect at once, so the next getDataFirst is accepted without waiting
        // for the old load.
        QCOMPARE(crawler.lastStatus(), Crawler::CrawlingStatus::End);
        crawler.getDataFirst_youtubeChannel_video(channelPage(*site, "UC_fast"), 30);
        QTRY_VERIFY_WITH_TIMEOUT(order.contains("list 0 30"), CRAWL_WAIT_MS);
        // The title and the first video must be the second channel's, which shows that nothing of
        // the slow page was taken over.
        QCOMPARE(crawler.getOutput_avatar().value("title").toString(), QString("Channel UC_fast"));
        QCOMPARE(crawler.getOutput_videoList(0, 1).at(0).toObject().value("title").toString(),
                 QString("Channel UC_fast video 1"));
        QCOMPARE(crawler.lastStatus(), Crawler::CrawlingStatus::Idle);
        // A load stopped by cancelRequest is not reported as FailedLoadingURL.
        QCOMPARE(errors.size(), 0);
    }

    // Has no comparison after the delete: the test passes if the timers and script callbacks of
    // the dead crawler do no harm.
    void aDestroyedCrawlerGetsNothing()
    {
        FakeYoutubeSite::Channel few = FakeYoutubeSite::sampleChannel("UC_few");
        // Five videos are fewer than the 30 asked for, so the crawler goes on retrying after the
        // first pass and is busy when it is deleted.
        few.videos = 5;
        site->setChannel("UC_few", few);
        // Made with new, so that the test chooses the moment of destruction.
        auto *crawler = new Crawler;
        QSignalSpy partial(crawler, &Crawler::signal_forDebug_crawling_partial_vidioData);
        crawler->getDataFirst_youtubeChannel_video(channelPage(*site, "UC_few"), 30);
        // Its timed retries are under way when it goes.
        QTRY_COMPARE_WITH_TIMEOUT(partial.size(), 1, CRAWL_WAIT_MS);
        delete crawler;
        // Leaves time for a timer or script result that was still pending to come due.
        QTest::qWait(1200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An empty "stored" marks a text that must be refused. Valid JSON is not enough: the array is
    // refused as well, because only an object can hold the fields.
    void scriptResultsFromTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("stored");
        QTest::newRow("failed script") << QString() << QJsonObject();
        QTest::newRow("no JSON") << "undefined" << QJsonObject();
        QTest::newRow("an array") << "[1,2]" << QJsonObject();
        QTest::newRow("an object") << "{\"url\":\"http://127.0.0.1/a.png\",\"width\":5}"
                                   << QJsonObject{{"url", "http://127.0.0.1/a.png"}, {"width", 5}};
    }
    void scriptResultsFromTexts()
    {
        QFETCH(QString, text);
        QFETCH(QJsonObject, stored);
        Crawler crawler;
        QSignalSpy avatars(&crawler, &Crawler::signal_getDone_avatarData);
        QSignalSpy banners(&crawler, &Crawler::signal_getDone_bannerData);
        // The handlers are called directly with the text, so no page is loaded.
        crawler.handleAvatarResult(text);
        crawler.handleBannerResult(text);
        // The signal comes for refused texts too, with an empty object, so a receiver waiting for
        // it is not left hanging.
        QCOMPARE(avatars.at(0).at(0).toJsonObject(), stored);
        QCOMPARE(banners.at(0).at(0).toJsonObject(), stored);
        if (stored.isEmpty()) {
            // A refused text leaves the stored values at their defaults, with all fields present.
            QCOMPARE(crawler.getOutput_avatar(), (QJsonObject{{"url", ""}, {"width", 0}, {"height", 0},
                                                              {"title", ""}, {"cntSubscriber", ""}}));
            QCOMPARE(crawler.getOutput_banner(), (QJsonObject{{"url", ""}, {"width", 0}, {"height", 0}}));
        } else {
            // An accepted object replaces the defaults as a whole: the fields missing from the
            // text, such as height, are missing here too.
            QCOMPARE(crawler.getOutput_avatar(), stored);
            QCOMPARE(crawler.getOutputAll_first().value("banner").toObject(), stored);
        }
    }

    void theScriptsNameTheConfiguredHosts()
    {
        global.youtube_siteUrl = "https://www.site.invalid";
        // The closing slash must go, since the path that the script appends begins with one;
        // otherwise the picture URLs would have two.
        global.youtube_thumbnailUrl = "http://thumbs.invalid/";
        const QString script = Crawler::definitionScript();
        QVERIFY(script.contains("\"https://\" + \"site.invalid\" + link"));
        QVERIFY(script.contains("\"http://thumbs.invalid\" + \"/vi/\""));
        // The name is passed as the failure message, so a failed check says which function is not
        // in the script.
        for (const char *name : {"function getAvatar()", "function getBanner()", "function getVideo(a)",
                                 "function scrollBottom()"})
            QVERIFY2(script.contains(name), name);
    }
};

LIRK_TEST(TestYoutubeChannelVideo)

#include "tst_youtubechannelvideo.moc"
