// The LirkTube channel page: a channel crawled from the loopback YouTube
// site with its subscription from the fake cloud, paging, reopening, a
// second channel opened during the first one's batch; refused ids, play
// commands and banners from chosen crawler results.
#include "testregistry.h"

#include "core/linker.h"
#include "fakeyoutubesite.h"
#include "lirktube/lirktube_channel.h"
#include "login/webpagenotice.h"
#include "lirktubefixture.h"
#include "testkit.h"
#include "toastprobe.h"
#include "webenginesandbox.h"
#include "widget/framelirktube.h"
#include "core/data_lt_track.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QWheelEvent>

#include <memory>

#include <unistd.h>

namespace {

// Only an upper bound: the QTRY macros go on as soon as their condition holds, so a passing run
// doesn't spend it.
const int PAGE_CRAWL_WAIT_MS = 30000;
// The name under which the fake device records a play request; waitFor() and last() look it up by
// this.
const QString PLAY = QStringLiteral("youtubePlay.playlist.add");

// One wheel turn over the page, handled before this returns because sendEvent() doesn't queue. A
// negative p_delta turns the wheel down, towards more videos.
void turnWheel(QWidget *p_page, int p_delta)
{
    const QPoint at(10, 10);
    // The pixel delta is left empty and only the angle delta is set, as from a plain mouse wheel;
    // 120 is one notch.
    QWheelEvent event(at, p_page->mapToGlobal(at), QPoint(), QPoint(0, p_delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(p_page, &event);
}

// The channels the tiles' videos came from, by their titles ("<channel> video <n>").
QStringList channelsOf(const LirkTube_Channel &p_page)
{
    // section() keeps what stands before the first " video ", so "Channel UC_b video 7" gives
    // "Channel UC_b".
    QStringList channels;
    for (FrameLirkTube *tile : p_page.tiles())
        channels << tile->getTrack()->getTitle().section(" video ", 0, 0);
    // Thirty tiles of one channel shrink to one entry, so a single tile left over from another
    // channel shows up as a second entry.
    channels.removeDuplicates();
    return channels;
}

// One video as the crawler reports it, to be emitted by hand. The play command takes its title and
// thumbnail from here, but its video id from p_url, not from p_id.
QJsonObject crawled(const QString &p_id, const QString &p_url)
{
    return QJsonObject{{"url", p_url},
                       {"img", "http://127.0.0.1:9/vi/" + p_id + "/hqdefault.jpg"},
                       {"time", "3:10"},
                       {"title", "Title " + p_id},
                       {"hit", "5 views"},
                       {"days", "2 days ago"}};
}

// The warnings logged while it lives, each passed on as before.
class WarningWatch {
public:
    // The handler is a bare function pointer without an object, hence the static members. Only one
    // watch may live at a time: a nested one would store collect() as its own predecessor, and
    // collect() would then call itself without end.
    WarningWatch() { s_previous = qInstallMessageHandler(collect); }
    ~WarningWatch() { qInstallMessageHandler(s_previous); }
    // Stays filled after the watch is gone, so a test clears it before it builds a watch.
    static QStringList s_seen;

private:
    static void collect(QtMsgType p_type, const QMessageLogContext &p_context, const QString &p_text)
    {
        // Other message types are passed on below but not recorded.
        if (p_type == QtWarningMsg)
            s_seen << p_text;
        if (s_previous)
            s_previous(p_type, p_context, p_text);
    }
    static QtMessageHandler s_previous;
};
QStringList WarningWatch::s_seen;
QtMessageHandler WarningWatch::s_previous = nullptr;

} // namespace

// Each test builds its page on its own stack, so the page is gone before cleanup() takes down the
// servers it talks to.
class TestLirkTubeChannel : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<LirkTubeFixture::Services> services;
    std::unique_ptr<FakeYoutubeSite> site;
    FakeCloud &cloud() { return services->cloud; }
    // Counts only the questions about a subscription. Changes to one go to LegacyMod under other
    // paths and are counted where they matter.
    int cloudSubscriptionAsks() { return cloud().requests(FakeCloud::LegacyModBeta, "/user/subscribe/get").size(); }

private slots:
    void initTestCase()
    {
        WebEngineSandbox::prepare();
    }
    // Services::start() points the YouTube addresses at a closed port, so the site starts after
    // it; the other way round would overwrite an address the site had set.
    void init()
    {
        services = std::make_unique<LirkTubeFixture::Services>();
        QVERIFY(services->start());
        FakeCloudTube::installSubscriptions(cloud());
        site = std::make_unique<FakeYoutubeSite>();
        QVERIFY(site->start());
        LirkTubeFixture::logIn();
    }
    // Logs out while the cloud still stands, then runs the pending deleteLater() calls, which
    // would otherwise wait for an event loop, so that no such object outlives the servers it may
    // use.
    void cleanup()
    {
        FakeCloudMember::logOut();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        site.reset();
        services.reset();
    }

    // One page goes through loading, paging, a refused unsubscribe and reopening. Each part starts
    // from what the one before left, such as the 45 tiles and the "Subscribed" button, so the
    // parts can't be reordered freely.
    void aChannelItsSubscriptionAndPaging()
    {
        FakeYoutubeSite::Channel ex = FakeYoutubeSite::sampleChannel("UC_x");
        ex.title = "Ex";
        site->setChannel("UC_x", ex);
        // Being in this list is what makes the button read "Subscribed"; a channel missing from it
        // gets "Subscribe".
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{FakeCloudTube::channel("UC_x", "Ex")});
        // Set up ahead of time, but it touches only the cancel path, so loading the page goes as
        // usual until the button is clicked.
        FakeCloudTube::setRefusal(cloud(), "/user/subscribe/cancel", FakeCloudTube::Declined);
        QSignalSpy backgrounds(Linker::getInstance(), &Linker::signal_changeLirkTubeBG);

        LirkTube_Channel page;
        page.resize(1400, 900);
        page.show();
        page.setData(QJsonObject{{"channel_id", "UC_x"}});
        QVERIFY(site->server().waitFor("/channel/UC_x/videos"));
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/user/subscribe/get"));
        QCOMPARE(services->form(FakeCloud::LegacyModBeta, "/user/subscribe/get", "channel_id"), QString("UC_x"));
        QCOMPARE(services->form(FakeCloud::LegacyModBeta, "/user/subscribe/get", "username"), QString("member"));
        QTRY_VERIFY_WITH_TIMEOUT(page.subscribeButton()->isVisibleTo(&page), PAGE_CRAWL_WAIT_MS);
        QCOMPARE(page.subscribeButton()->text(), QString("Subscribed"));

        QTRY_COMPARE_WITH_TIMEOUT(page.tiles().size(), 30, PAGE_CRAWL_WAIT_MS);
        QVERIFY(page.content()->isVisible());
        QCOMPARE(page.channelName(), QString("Ex"));
        QCOMPARE(page.subscriberText(), QString("12.3K subscribers"));
        QCOMPARE(page.tiles().at(0)->getTrack()->getChannelTitle(), QString("Ex"));
        QCOMPARE(page.bannerUrl(), QUrl(site->baseUrl() + "/banner/UC_x/2.png"));
        // The banner picture is fetched separately from the tiles and may come after them, hence
        // the wait.
        QTRY_VERIFY(!backgrounds.isEmpty());
        QCOMPARE(backgrounds.last().at(0).value<QPixmap>().size(), QSize(1060, 175));

        // (Before any toast: an open toast takes the wheel.) Turning the wheel up, or again before the batch came, asks nothing.
        QSignalSpy batches(page.getCrawler(), &YoutubeChannelVideo::signal_forDebug_start_getListVideoData);
        // Upwards first: were it to start a batch, the count below would already be 1 before the
        // wheel is turned down.
        turnWheel(&page, 120);
        QCOMPARE(batches.size(), 0);
        turnWheel(&page, -120);
        turnWheel(&page, -120);
        // No event loop runs between the two turns, so the second surely finds the first one's
        // batch still open.
        QCOMPARE(batches.size(), 1);
        // The new batch is added behind the first: 30 tiles grow to 45, and index 44 holds "Ex
        // video 45".
        QTRY_COMPARE_WITH_TIMEOUT(page.tiles().size(), 45, PAGE_CRAWL_WAIT_MS);
        QCOMPARE(page.tiles().at(44)->getTrack()->getTitle(), QString("Ex video 45"));

        // Shown at once, back with a message when the cloud refuses.
        page.subscribeButton()->click();
        // Compared without waiting: the cloud's answer can't have been handled yet, so this is the
        // text the click itself set.
        QCOMPARE(page.subscribeButton()->text(), QString("Subscribe"));
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/user/subscribe/cancel"));
        QCOMPARE(services->form(FakeCloud::LegacyMod, "/user/subscribe/cancel", "channel_id"), QString("UC_x"));
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{"Unable to change subscription information."});
        // By the time the message is up the old text must be back, so this isn't waited for.
        QCOMPARE(page.subscribeButton()->text(), QString("Subscribed"));

        // Reopened: from the top, nothing crawled, its banner again.
        const int shownBanners = backgrounds.size();
        page.setData(QJsonObject{{"channel_id", "UC_x"}});
        // Compared straight after setData(), with no event loop in between, so the banner has to
        // come from what the page already holds and not from a new fetch.
        QCOMPARE(backgrounds.size(), shownBanners + 1);
        QCOMPARE(backgrounds.last().at(0).value<QPixmap>().size(), QSize(1060, 175));
        QVERIFY(page.content()->isVisible());
        QCOMPARE(page.tiles().size(), 45);
        // The subscription is asked again on reopening, although the videos are not. Waiting for
        // this second request also gives a stray crawl time to show in the count below.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/user/subscribe/get", 2));
        QCOMPARE(site->pageRequests("UC_x"), 1);
    }

    // The channel's name stands beside the subscription button, wrapped
    // where it is long, and the button stays on the page; building and
    // filling the page sets no invalid size.
    void theNameBesideTheButton_data()
    {
        // The rows are named after the window, but the column is the width of the page, 240 less:
        // 1024 gives 784 and 1600 gives 1360.
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        const QString longName = "A channel whose name runs far longer than the room left beside the button";
        QTest::newRow("long, 1024 wide window") << longName << 784;
        QTest::newRow("long, 1600 wide window") << longName + " " + longName << 1360;
        QTest::newRow("long Korean, 1024 wide window")
            << QString::fromUtf8("아주 긴 이름을 가진 채널입니다 구독 버튼 옆의 자리보다 훨씬 긴 이름") << 784;
        QTest::newRow("short, 1024 wide window") << "Ex" << 784;
    }
    void theNameBesideTheButton()
    {
        QFETCH(QString, title);
        QFETCH(int, width);
        FakeYoutubeSite::Channel ex = FakeYoutubeSite::sampleChannel("UC_x");
        ex.title = title;
        site->setChannel("UC_x", ex);
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{FakeCloudTube::channel("UC_x", "Ex")});
        WarningWatch::s_seen.clear();
        // Built before the page, so that warnings from the page's construction are caught as well
        // as those from filling it.
        WarningWatch warnings;

        LirkTube_Channel page;
        page.resize(width, 700);
        page.show();
        page.setData(QJsonObject{{"channel_id", "UC_x"}});
        QTRY_COMPARE_WITH_TIMEOUT(page.tiles().size(), 30, PAGE_CRAWL_WAIT_MS);
        QTRY_VERIFY(page.subscribeButton()->isVisible());
        QCOMPARE(page.channelName(), title);

        QLabel *name = page.titleLabel();
        QPushButton *button = page.subscribeButton();
        QTRY_VERIFY(name->isVisible());
        // The whole name is drawn, once the layout has settled: its wrapped
        // lines fit the label.
        QTRY_VERIFY(name->heightForWidth(name->width()) <= name->height());
        // Both rectangles are brought into the page's coordinates; the widgets' own geometry is
        // relative to their parents and could not be compared if those differ.
        const QRect nameRect(name->mapTo(&page, QPoint()), name->size());
        const QRect buttonRect(button->mapTo(&page, QPoint()), button->size());
        QVERIFY2(!nameRect.intersects(buttonRect),
                 qPrintable(QString("name right %1, button left %2").arg(nameRect.right()).arg(buttonRect.left())));
        QVERIFY(page.rect().contains(buttonRect));
        // Part of Qt's own warning for a negative minimum or maximum size. Other warnings don't
        // fail the test.
        const QStringList invalid = WarningWatch::s_seen.filter("Negative sizes");
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid.join('\n')));
    }

    // A guest is not asked about, nor offered, a subscription: nothing is
    // stored in the cloud under an empty user name.
    void aGuestIsOfferedNoSubscription()
    {
        // init() has logged the member in; this has to be undone before the page is built and asks
        // for its channel.
        FakeCloudMember::logOut();
        site->setChannel("UC_x", FakeYoutubeSite::sampleChannel("UC_x"));
        LirkTube_Channel page;
        page.resize(1400, 900);
        page.show();
        page.setData(QJsonObject{{"channel_id", "UC_x"}});
        QVERIFY(site->server().waitFor("/channel/UC_x/videos"));
        QTRY_COMPARE_WITH_TIMEOUT(page.tiles().size(), 30, PAGE_CRAWL_WAIT_MS);
        // Nothing signals that a request was not made, so a fixed wait gives a late one time to
        // arrive before the count.
        QTest::qWait(100);
        QCOMPARE(cloudSubscriptionAsks(), 0);
        QVERIFY(!page.subscribeButton()->isVisibleTo(&page));
        // Emitted directly to reach whatever is connected to the button although it is hidden: the
        // handler itself must turn a guest away.
        emit page.subscribeButton()->clicked();
        QTest::qWait(100);
        QCOMPARE(cloud().requests(FakeCloud::LegacyMod, "/user/subscribe/new").size(), 0);
    }

    void aSecondChannelDuringTheFirstBatch()
    {
        // A's batch of 30 waits for videos that never come.
        FakeYoutubeSite::Channel a = FakeYoutubeSite::sampleChannel("UC_a");
        // Fewer than the 30 a batch wants, so the crawler reports a partial result and keeps the
        // batch open.
        a.videos = 10;
        site->setChannel("UC_a", a);
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{FakeCloudTube::channel("UC_a", "A")});
        // Holds back A's answer so that it is still on its way when B is opened.
        FakeCloudTube::setDelay(cloud(), "/user/subscribe/get", 600);

        LirkTube_Channel page;
        page.show();
        QSignalSpy partial(page.getCrawler(), &YoutubeChannelVideo::signal_forDebug_crawling_partial_vidioData);
        page.setData(QJsonObject{{"channel_id", "UC_a"}});
        // Waits until A's batch has really begun; opening B any earlier would not test a switch in
        // the middle of one.
        QTRY_COMPARE_WITH_TIMEOUT(partial.size(), 1, PAGE_CRAWL_WAIT_MS);
        FakeCloudTube::setDelay(cloud(), "/user/subscribe/get", 0);
        page.setData(QJsonObject{{"channel_id", "UC_b"}});

        QTRY_COMPARE_WITH_TIMEOUT(page.tiles().size(), 30, PAGE_CRAWL_WAIT_MS);
        QCOMPARE(channelsOf(page), QStringList{"Channel UC_b"});
        QCOMPARE(page.channelName(), QString("Channel UC_b"));
        // A is in the subscription list and B is not, so a late answer for A taken as B's would
        // turn this text into "Subscribed".
        QTRY_VERIFY(page.subscribeButton()->isVisibleTo(&page));
        QCOMPARE(page.subscribeButton()->text(), QString("Subscribe"));
        // Past the time A's retries and A's subscription answer would take.
        QTest::qWait(2500);
        // Still exactly 30: videos of A arriving late would raise the count or add a second
        // channel name.
        QCOMPARE(page.tiles().size(), 30);
        QCOMPARE(channelsOf(page), QStringList{"Channel UC_b"});
        QCOMPARE(page.subscribeButton()->text(), QString("Subscribe"));
    }

    // As uid 0 with the sandbox on the web engine cannot run: the notice
    // stands in the channel's place, and the site is never asked.
    void aNoticeWhereWebPagesCannotRun()
    {
        if (::geteuid() != 0)
            QSKIP("needs uid 0, as scripts/test gives it");
        // Declared before the page, so it is destroyed after it and holds for the page's whole
        // life.
        WebEngineSandbox::SandboxOn sandbox;
        LirkTube_Channel page;
        page.resize(1000, 700);
        page.show();
        page.setData(QJsonObject{{"channel_id", "UC_x"}});
        auto *notice = page.findChild<QLabel *>("webPageNotice");
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text(), WebPageNotice::text());
        // isVisible() is also true for a label lying outside its parent's area, so its place is
        // checked too.
        QVERIFY(notice->geometry().intersects(page.rect()));
        // The wheel asks for nothing more, and reopening shows the notice again.
        turnWheel(&page, -120);
        page.setData(QJsonObject{{"channel_id", "UC_x"}});
        QVERIFY(notice->isVisible());
        QTest::qWait(300);
        QCOMPARE(site->server().requests().size(), 0);
        // Not even an idle web view may have been built, since the engine cannot run here.
        QVERIFY(page.findChildren<QWebEngineView *>().isEmpty());
        QVERIFY(ToastProbe::texts(&page).isEmpty());
        QVERIFY(page.content()->isHidden());
    }

    // Set into /channel/<id>/videos, "a/../b" would lead to /channel/b/videos, and "UC_x?x=1"
    // would push "/videos" into the query. The 65 letters hold no odd character, so only their
    // number is wrong.
    void refusedChannelIds_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::newRow("no id") << QJsonObject();
        QTest::newRow("a path") << QJsonObject{{"channel_id", "a/../b"}};
        QTest::newRow("a query") << QJsonObject{{"channel_id", "UC_x?x=1"}};
        QTest::newRow("too long") << QJsonObject{{"channel_id", QString(65, 'a')}};
    }
    void refusedChannelIds()
    {
        QFETCH(QJsonObject, data);
        LirkTube_Channel page;
        page.show();
        page.setData(data);
        // Not waited for: the refusal comes within setData(), before anything is sent.
        QCOMPARE(ToastProbe::texts(&page), QStringList{"Unable to load the channel."});
        QVERIFY(page.content()->isHidden());
        QTest::qWait(200);
        QCOMPARE(site->server().requests().size(), 0);
        QCOMPARE(cloudSubscriptionAsks(), 0);
    }

    void playCommandsOfTheGrid()
    {
        LirkTube_Channel page;
        page.show();
        // Nothing to play: the device's queue stays as it is.
        TestKit::buttonOf(&page, "Play All")->click();
        QCOMPARE(ToastProbe::texts(&page), QStringList{"There is no video to play."});

        page.setData(QJsonObject{{"channel_id", "UC_p"}});
        YoutubeChannelVideo *crawler = page.getCrawler();
        // setData() gives the page its channel id and starts a real crawl; that is stopped here,
        // so the results emitted below are the only ones the grid gets.
        crawler->cancelRequest();
        emit crawler->signal_getDone_avatarData(QJsonObject{{"title", "Pe"}});
        emit crawler->signal_getDone_list_videoData(
            0, QJsonArray{crawled("v1", "https://youtube.com/watch?v=v1"), crawled("v2", "https://youtube.com/v2")});
        QCOMPARE(page.tiles().size(), 2);
        QVERIFY(page.content()->isVisible());

        TestKit::buttonOf(&page, "Play All")->click();
        QVERIFY(services->device.waitFor(PLAY));
        const FakeHttpServer::Request sent = services->device.last(PLAY);
        // The device's token travels in the body as lirkToken, not in a header.
        QVERIFY(!sent.headers.contains("authorization"));
        QJsonObject body = sent.json();
        QCOMPARE(body.value("youtubePlayType").toInt(), 12);
        QCOMPARE(body.value("shuffle").toInt(), 0);
        QCOMPARE(body.value("lirkToken").toString(), services->device.token());
        const QJsonArray videos = body.value("youtube").toArray();
        QCOMPARE(videos.size(), 2);
        // Put together from three sources: the channel id from setData(), the channel name from
        // the avatar result, the rest from the crawled video. Its time, views and age are not
        // sent.
        QCOMPARE(videos.at(0).toObject(), (QJsonObject{{"id", "v1"},
                                                       {"channelId", "UC_p"},
                                                       {"channelName", "Pe"},
                                                       {"thumbnailUrl", "http://127.0.0.1:9/vi/v1/hqdefault.jpg"},
                                                       {"title", "Title v1"}}));
        QCOMPARE(videos.at(1).toObject().value("id").toString(), QString(""));

        TestKit::buttonOf(&page, "Shuffle Play")->click();
        // Waits for the second command, as last() could otherwise still return the one from "Play
        // All".
        QVERIFY(services->device.waitFor(PLAY, 2));
        body = services->device.last(PLAY).json();
        QCOMPARE(body.value("shuffle").toInt(), 1);
        // The list goes out in the same order as before; only the shuffle flag differs.
        QCOMPARE(body.value("youtube").toArray(), videos);
    }

    // SITE stands for the site's address, which isn't known here: the rows are made before init()
    // starts the site. An empty "fetched" means the address must be refused.
    void banners_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("fetched");
        QTest::addColumn<bool>("picture");
        QTest::newRow("two slashes") << "//127.0.0.1:9/b.jpg" << "https://127.0.0.1:9/b.jpg" << false;
        QTest::newRow("undecodable") << "SITE/banner/UC_broken/2.png" << "SITE/banner/UC_broken/2.png" << false;
        QTest::newRow("a picture") << "SITE/banner/UC_fine/2.png" << "SITE/banner/UC_fine/2.png" << true;
        QTest::newRow("a file") << "file:///etc/passwd" << "" << false;
    }
    void banners()
    {
        QFETCH(QString, url);
        QFETCH(QString, fetched);
        QFETCH(bool, picture);
        FakeYoutubeSite::Channel broken = FakeYoutubeSite::sampleChannel("UC_broken");
        broken.flagBrokenBanner = true;
        site->setChannel("UC_broken", broken);
        url.replace("SITE", site->baseUrl());
        fetched.replace("SITE", site->baseUrl());

        LirkTube_Channel page;
        QSignalSpy backgrounds(Linker::getInstance(), &Linker::signal_changeLirkTubeBG);
        // Hands the page a banner address without setData(), so no crawl runs and every background
        // counted here comes from this address.
        emit page.getCrawler()->signal_getDone_bannerData(QJsonObject{{"url", url}});
        QCOMPARE(page.bannerUrl(), QUrl(fetched));
        if (fetched.isEmpty()) {
            QTest::qWait(200);
            QCOMPARE(backgrounds.size(), 0);
            return;
        }
        QTRY_COMPARE(backgrounds.size(), 1);
        // A banner that can't be fetched or decoded still sends one background, with a null
        // picture; a refused address sends none.
        QCOMPARE(backgrounds.at(0).at(0).value<QPixmap>().isNull(), !picture);
    }
};

LIRK_TEST(TestLirkTubeChannel)

#include "tst_lirktubechannel.moc"
