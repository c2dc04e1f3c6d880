// The channel page: its texts, the device's subscribe toggle, the episodes
// of the catalogue and playing one of them.
#include "testregistry.h"

#include "core/linker.h"
#include "fakedeviceplaystate.h"
#include "handrunservices.h"
#include "podcast/podcast_channel.h"
#include "podcastfixture.h"
#include "toastprobe.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using FakeDevicePodcast::subscribeItem;
using FakeDevicePodcast::subscribeList;

namespace {

// Builds an equal object for the same id, so a test can compare what the page sent with a fresh
// copy.
QJsonObject channelNumbered(int p_id)
{
    return FakeRestPodcast::channel(p_id);
}

} // namespace

// Drives a shown channel page against two fakes: the catalogue (rest), which gives the episodes,
// and the device, which keeps subscriptions and plays. A test first sets what the fakes will
// answer, then calls setData, which fills the labels at once and sends the requests. The answers
// arrive through the event loop, so results that depend on them are checked with QTRY macros or
// after waitFor. Plain compares right after a call check what the page does before an answer. init
// and cleanup give each test its own fixture and page, so request counts start at zero.
class TestPodcastChannel : public QObject
{
    Q_OBJECT
private:
    PodcastFixture *fx = nullptr;
    Podcast_Channel *page = nullptr;

    // Finds the button by object name; renaming it in the page makes this return null, and the
    // tests use the result unchecked.
    QPushButton *subscribeButton() const { return page->findChild<QPushButton *>("btn_subscribe"); }
    QListWidget *episodeList() const { return page->findChild<QListWidget *>("listWidget_episodes"); }
    // Reads the map an item carries under Qt::UserRole. item() is null for a row outside the list,
    // so wait for the count before asking for a row.
    QVariantMap episodeRow(int p_row) const { return episodeList()->item(p_row)->data(Qt::UserRole).toMap(); }

private slots:
    // The fixture has to run before the page exists, as the page talks to its servers. The fixed
    // size and show() give the list a real layout, which the mouse tests need for their item
    // positions.
    void init()
    {
        fx = new PodcastFixture;
        QVERIFY(fx->start());
        page = new Podcast_Channel;
        page->resize(1200, 900);
        page->show();
    }
    // The page goes before the servers it talks to. Objects released with deleteLater wait for an
    // event loop, so their deletion is forced here and none of them lives on into the next test.
    void cleanup()
    {
        delete page;
        delete fx;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A text of digits alone counts as seconds: 3725 is 1 * 3600 + 2 * 60 + 5, so "01:02:05".
    // Under an hour the hours are left out, and zero gives an empty text. A text with colons loses
    // only a leading "00" hour, and anything else passes unchanged.
    void duration_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hours") << "3725" << "01:02:05";
        QTest::newRow("minutes") << "125" << "02:05";
        QTest::newRow("seconds") << "59" << "00:59";
        QTest::newRow("zero") << "0" << "";
        // 360000 / 3600 is 100 hours: the hours grow to three digits and do not wrap at 24 as a
        // time of day would.
        QTest::newRow("long hours") << "360000" << "100:00:00";
        QTest::newRow("zero hours cut") << "00:12:34" << "12:34";
        QTest::newRow("hours kept") << "01:12:34" << "01:12:34";
        QTest::newRow("short kept") << "12:34" << "12:34";
        QTest::newRow("letters") << "12 min" << "12 min";
        QTest::newRow("empty") << "" << "";
    }
    void duration()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Podcast_Channel::formatDuration(text), shown);
    }

    // The result is the date, a blank and the weekday. When no date can be read both sides are
    // empty and the blank alone remains, hence " " for the last two rows.
    void releaseDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("feed form") << "Tue, 01 Dec 2020 10:00:00 +0000" << "2020.12.01 Tuesday";
        // The day stays as the feed wrote it: moving 23:59 GMT to a local time further east would
        // give Monday the 7th. A one-digit day is padded to two.
        QTest::newRow("feed one digit") << "Sun, 6 Dec 2020 23:59:00 GMT" << "2020.12.06 Sunday";
        // This text names no weekday, so "Tuesday" has to be worked out from the date.
        QTest::newRow("dotted") << "2020.12.01" << "2020.12.01 Tuesday";
        // The feed form also splits into six parts at its blanks, so the number of parts alone
        // must not make a text a date.
        QTest::newRow("six parts no date") << "a b c d e f" << " ";
        QTest::newRow("empty") << "" << " ";
    }
    void releaseDate()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Podcast_Channel::formatReleaseDate(text), shown);
    }

    void showsTheChannelAndItsEpisodes()
    {
        // The catalogue must hold the episodes before setData, because that call sends the request
        // for them.
        FakeRestPodcast::setEpisodes(fx->rest, "7",
                                     QJsonArray{FakeRestPodcast::episode(71, "3725", "Tue, 01 Dec 2020 10:00:00 +0000"),
                                                FakeRestPodcast::episode(72, "00:12:34", "2020.12.01")});
        page->setData(channelNumbered(7));
        // No waiting here: title and host come from the object handed to setData, not from an
        // answer.
        QCOMPARE(page->findChild<QLabel *>("lb_title")->text(), QString("Channel 7"));
        QCOMPARE(page->findChild<QLabel *>("lb_artist")->text(), QString("Host 7"));
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::episodes));
        const FakeHttpServer::Request sent = fx->rest.last(FakeRestPodcast::episodes);
        // The channel id travels as text, and the token is the one of the connected device even
        // though the request goes to the catalogue.
        QCOMPARE(sent.json(), (QJsonObject{{"collectID", "7"}, {"lirkToken", fx->device.token()}}));
        QVERIFY(sent.header("Authorization").isEmpty());
        QTRY_COMPARE(episodeList()->count(), 2);
        // The whole map is compared, so a key added to or missing from the row fails too. "index"
        // is the row counted from 0, while "collectionID" is the episode's own id, 71.
        QCOMPARE(episodeRow(0),
                 (QVariantMap{{"index", 0}, {"collectionID", 71}, {"duration", "01:02:05"}, {"title", "Episode 71"},
                              {"url", "http://127.0.0.1/audio/71.mp3"}, {"date", "2020.12.01 Tuesday"}}));
        QCOMPARE(episodeRow(1).value("duration").toString(), QString("12:34"));
        QCOMPARE(episodeRow(1).value("index").toInt(), 1);
    }

    // The stored id must equal the channel's in type as well as in value. The number 7 does not
    // match the text "7", so that row shows "Subscribe" just as a different id does.
    void subscribedWhenTheDeviceKeepsTheIdAsText_data()
    {
        // A QJsonValue column keeps the type of the id; a QString column would make the first two
        // rows the same.
        QTest::addColumn<QJsonValue>("keptId");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text id") << QJsonValue("7") << "Subscribing";
        QTest::newRow("number id") << QJsonValue(7) << "Subscribe";
        QTest::newRow("other id") << QJsonValue("8") << "Subscribe";
    }
    void subscribedWhenTheDeviceKeepsTheIdAsText()
    {
        QFETCH(QJsonValue, keptId);
        QFETCH(QString, shown);
        // Only the id differs from the channel shown, so nothing else can decide the outcome.
        QJsonObject kept = channelNumbered(7);
        kept["collectionId"] = keptId;
        FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{kept});
        page->setData(channelNumbered(7));
        // The button stays hidden until the device's list is read, because until then its text
        // could be wrong. No event loop has run since setData, so the answer cannot have arrived
        // yet.
        QVERIFY(subscribeButton()->isHidden());
        QVERIFY(fx->device.waitFor(subscribeList));
        QCOMPARE(fx->device.last(subscribeList).json(), QJsonObject());
        // isHidden() gives the button's own state, whatever its parents show.
        QTRY_VERIFY(!subscribeButton()->isHidden());
        QCOMPARE(subscribeButton()->text(), shown);
    }

    // The two flags describe the subscription before the click, not the one wanted: both are false
    // when subscribing and both true when cancelling. The button text runs ahead of them and
    // changes before the device has answered.
    void aClickFlipsAtOnceAndSendsTheStateBeforeIt()
    {
        page->setData(channelNumbered(7));
        QTRY_VERIFY(!subscribeButton()->isHidden());
        QCOMPARE(subscribeButton()->text(), QString("Subscribe"));

        subscribeButton()->click();
        QCOMPARE(subscribeButton()->text(), QString("Subscribing"));
        QVERIFY(fx->device.waitFor(subscribeItem));
        QJsonObject expected = channelNumbered(7);
        expected["isInit"] = false;
        expected["isSubScribe"] = false;
        QCOMPARE(fx->device.last(subscribeItem).json(), expected);
        // The fake device acts on the flags it receives: sent as false, the channel is added; sent
        // as true further down, it is removed.
        QTRY_COMPARE(FakeDevicePodcast::subscriptions(fx->device).size(), 1);

        // The fake may hold the change before the page has read its answer, and a click
        // before that answer is ignored: click until one takes, then only one more went out.
        QTRY_VERIFY((subscribeButton()->click(), subscribeButton()->text() == QString("Subscribe")));
        QVERIFY(fx->device.waitFor(subscribeItem, 2));
        // Exactly two requests: the clicks made while the first answer was pending sent nothing.
        QCOMPARE(fx->device.requests(subscribeItem).size(), 2);
        QCOMPARE(fx->device.last(subscribeItem).json().value("isInit"), QJsonValue(true));
        QCOMPARE(fx->device.last(subscribeItem).json().value("isSubScribe"), QJsonValue(true));
        QTRY_COMPARE(FakeDevicePodcast::subscriptions(fx->device).size(), 0);
        // Leaves time for the second answer, which must neither turn the text back nor raise a
        // toast.
        QTest::qWait(100);
        QCOMPARE(subscribeButton()->text(), QString("Subscribe"));
        QVERIFY(ToastProbe::texts(page).isEmpty());
    }

    // Shows that one change at a time is under way. The refusal is held back for 300 ms, so the
    // second click surely falls before it.
    void aSecondClickWaitsForTheFirstAnswer()
    {
        page->setData(channelNumbered(7));
        QTRY_VERIFY(!subscribeButton()->isHidden());
        fx->device.route(subscribeItem, FakeRest::delayed(FakeHttpServer::Reply::withStatus(500), 300));
        subscribeButton()->click();
        subscribeButton()->click();
        // Had the second click counted, the text would have flipped twice and read "Subscribe"
        // here.
        QCOMPARE(subscribeButton()->text(), QString("Subscribing"));
        QTRY_COMPARE(ToastProbe::texts(page), QStringList{"Subscription information cannot be changed."});
        QCOMPARE(subscribeButton()->text(), QString("Subscribe"));
        // The ignored click is not queued either: nothing goes out once the answer is in.
        QCOMPARE(fx->device.requests(subscribeItem).size(), 1);

        // Answered: the next click goes out again.
        FakeDevicePodcast::install(fx->device);
        subscribeButton()->click();
        // The count runs from the start of the test, so 2 means the refused request and this one.
        QVERIFY(fx->device.waitFor(subscribeItem, 2));
        QTRY_COMPARE(FakeDevicePodcast::subscriptions(fx->device).size(), 1);
    }

    // "kind" is the position in the reply array of the test below, so the rows and that array must
    // keep the same order.
    void aRefusedChangeGoesBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("status 500") << 0;
        QTest::newRow("no status") << 1;
        QTest::newRow("dropped") << 2;
    }
    // Three failures must end alike: an error status, a JSON answer without "status", and a
    // connection dropped with no answer. In each the text flips on the click, goes back, and one
    // toast tells why.
    void aRefusedChangeGoesBack()
    {
        QFETCH(int, kind);
        const FakeHttpServer::Reply replies[] = {FakeHttpServer::Reply::withStatus(500),
                                                 FakeHttpServer::Reply::json(QJsonObject{{"code", "E"}}),
                                                 FakeHttpServer::Reply::drop()};
        const FakeHttpServer::Reply reply = replies[kind];
        page->setData(channelNumbered(7));
        QTRY_VERIFY(!subscribeButton()->isHidden());
        fx->device.route(subscribeItem, reply);
        subscribeButton()->click();
        QCOMPARE(subscribeButton()->text(), QString("Subscribing"));
        QTRY_COMPARE(subscribeButton()->text(), QString("Subscribe"));
        QCOMPARE(ToastProbe::texts(page), QStringList{"Subscription information cannot be changed."});
    }

    // Without the device's list the page cannot know which state to show or to send, so the button
    // never appears. The episodes come from the catalogue and are shown all the same.
    void noSubscriptionListLeavesTheButtonHidden()
    {
        FakeRestPodcast::setEpisodes(fx->rest, "7", QJsonArray{FakeRestPodcast::episode(1, "60", "2020.12.01")});
        // The answer has a "status" but no "subScribeArr", so a missing list counts as a failure
        // and not as an empty one.
        fx->device.route(subscribeList, FakeHttpServer::Reply::json(QJsonObject{{"status", QJsonObject()}}));
        page->setData(channelNumbered(7));
        QTRY_COMPARE(ToastProbe::texts(page), QStringList{"Subscription information cannot be verified."});
        QVERIFY(subscribeButton()->isHidden());
        QTRY_COMPARE(episodeList()->count(), 1);
    }

    void anEpisodeClickPlaysItOnTheDevice()
    {
        FakeRestPodcast::setEpisodes(fx->rest, "7",
                                     QJsonArray{FakeRestPodcast::episode(1, "60", "2020.12.01"),
                                                FakeRestPodcast::episode(2, "60", "2020.12.01"),
                                                FakeRestPodcast::episode(3, "60", "2020.12.01")});
        page->setData(channelNumbered(7));
        QTRY_COMPARE(episodeList()->count(), 3);
        QListWidget *list = episodeList();
        // visualItemRect gives viewport coordinates, so the mouse events go to the viewport and
        // not to the list itself.
        const QRect third = list->visualItemRect(list->item(2));
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
        QVERIFY(fx->device.waitFor(FakeDevicePodcast::play));
        // The device gets the whole channel and the row as text counted from 0, so the third
        // episode is "2". The episode's own address is not sent.
        QCOMPARE(fx->device.last(FakeDevicePodcast::play).json(),
                 (QJsonObject{{"channel", channelNumbered(7)}, {"currentPosition", "2"},
                              {"lirkToken", fx->device.token()}}));
        // An accepted play shows nothing; the wait gives a wrong toast time to appear.
        QTest::qWait(100);
        QVERIFY(ToastProbe::texts(page).isEmpty());

        // The same click is refused this time. The list has not changed, so the rectangle taken
        // above still fits.
        fx->device.route(FakeDevicePodcast::play, FakeHttpServer::Reply::withStatus(500));
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
        QTRY_COMPARE(ToastProbe::texts(page), QStringList{"Content cannot be played."});
    }

    // The hand-run device finds the catalogue's episodes: the one clicked is
    // what it then plays, with the channel's name and artwork.
    void theHandRunDevicePlaysTheEpisodeClicked()
    {
        FakeRestPodcast::setEpisodes(fx->rest, "7",
                                     QJsonArray{FakeRestPodcast::episode(1, "60", "2020.12.01"),
                                                FakeRestPodcast::episode(2, "01:02:05", "2020.12.01")});
        HandrunServices::shareEpisodes(fx->device, fx->rest);
        // The device starts out with music playing, so "POD" below can only come from the click.
        setNowPlaying(fx->device, QJsonObject{{"playType", "MUSIC"}, {"titleName", "Track 1"}, {"isPlaying", true}});
        // Its artwork on a closed port: only its address matters here.
        const QJsonObject channel = FakeRestPodcast::channel(7, "http://127.0.0.1:9");
        page->setData(channel);
        QTRY_COMPARE(episodeList()->count(), 2);
        QListWidget *list = episodeList();
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QVERIFY(fx->device.waitFor(FakeDevicePodcast::play));
        const QJsonObject playing = nowPlaying(fx->device);
        QCOMPARE(playing.value("playType").toString(), QString("POD"));
        QCOMPARE(playing.value("titleName").toString(), QString("Episode 2"));
        QCOMPARE(playing.value("artistName").toString(), channel.value("collectionName").toString());
        // The thumbnail is an array, and its first entry is the channel's large artwork.
        QCOMPARE(playing.value("thumbnail").toArray().at(0).toString(),
                 channel.value("artworkUrl600").toString());
        // The device counts in milliseconds: "01:02:05" is 3725 seconds, so "3725000".
        QCOMPARE(playing.value("duration").toString(), QString("3725000"));
        QCOMPARE(playing.value("curPosition").toString(), QString("0"));
    }

    // The first round answers quickly and brings the page to a known state, "Subscribing" with its
    // button shown. The second asks for channel 7 again, then moves on to channel 8 while the
    // answers for 7 are still held back.
    void anotherChannelHidesTheButtonAndDropsTheOldAnswers()
    {
        FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{channelNumbered(7)});
        FakeRestPodcast::setEpisodes(fx->rest, "7", QJsonArray{FakeRestPodcast::episode(1, "60", "2020.12.01")});
        FakeRestPodcast::setEpisodes(fx->rest, "8",
                                     QJsonArray{FakeRestPodcast::episode(81, "60", "2020.12.01"),
                                                FakeRestPodcast::episode(82, "60", "2020.12.01")});
        page->setData(channelNumbered(7));
        QTRY_VERIFY(!subscribeButton()->isHidden());
        QCOMPARE(subscribeButton()->text(), QString("Subscribing"));

        // Channel 7's answers come late; channel 8's at once. The late list
        // names channel 8, so taking it for channel 8 would show "Subscribing".
        auto calls = std::make_shared<int>(0);
        // The handler is called after this point, so it takes the device by address and the
        // counter by shared pointer; copies of the handler then count together.
        FakeDevice *device = &fx->device;
        fx->device.route(subscribeList, [calls, device](const FakeHttpServer::Request &) {
            const QJsonObject status{{"outs", "OK"}};
            // Counting starts with this route, so call 1 is the repeated setData for channel 7,
            // not the one above.
            if (++*calls == 1)
                return FakeRest::delayed(FakeHttpServer::Reply::json(QJsonObject{
                                             {"status", status}, {"subScribeArr", QJsonArray{channelNumbered(8)}}}),
                                         400);
            // The device still keeps only channel 7, so this answer leaves channel 8 at
            // "Subscribe".
            return FakeHttpServer::Reply::json(
                QJsonObject{{"status", status}, {"subScribeArr", FakeDevicePodcast::subscriptions(*device)}});
        });
        fx->rest.route(FakeRestPodcast::episodes, [](const FakeHttpServer::Request &p_request) {
            const QString id = p_request.json().value("collectID").toString();
            const QJsonArray one{FakeRestPodcast::episode(1, "60", "2020.12.01")};
            const QJsonArray two{FakeRestPodcast::episode(81, "60", "2020.12.01"),
                                 FakeRestPodcast::episode(82, "60", "2020.12.01")};
            // The id in the request decides here, so the order of arrival does not matter.
            return id == "7" ? FakeRest::delayed(FakeRest::answer(one), 400) : FakeRest::answer(two);
        });
        page->setData(channelNumbered(7));
        QVERIFY(subscribeButton()->isHidden());
        // The request for channel 7 must have reached the device before channel 8 is set, or the
        // late answer would go to the wrong channel. The first round already made one, hence 2.
        QVERIFY(fx->device.waitFor(subscribeList, 2));
        page->setData(channelNumbered(8));
        QVERIFY(subscribeButton()->isHidden());
        QTRY_VERIFY(!subscribeButton()->isHidden());
        QCOMPARE(subscribeButton()->text(), QString("Subscribe"));
        QTRY_COMPARE(episodeList()->count(), 2);
        // Longer than the 400 ms delay, so both late answers have come by now. Taking them would
        // show "Subscribing" and a single episode.
        QTest::qWait(600);
        QCOMPARE(subscribeButton()->text(), QString("Subscribe"));
        QCOMPARE(episodeList()->count(), 2);
        QCOMPARE(episodeRow(0).value("collectionID").toInt(), 81);
    }

    // The page loads the artwork and hands the picture on through the Linker signal, which the spy
    // stands in for the section to catch.
    void theLoadedArtworkShowsTheBand()
    {
        fx->device.server().route("/podcast/7_600.png", FakeHttpServer::Reply::file(QStringLiteral(":/images/def_mus_300.png"), "image/png"));
        QJsonObject channel = channelNumbered(7);
        channel["artworkUrl600"] = fx->device.server().baseUrl() + "/podcast/7_600.png";
        // The spy is set up before setData, so a signal sent early is not missed.
        QSignalSpy band(Linker::getInstance(), &Linker::signal_showPodcastBG);
        page->setData(channel);
        QTRY_COMPARE(band.size(), 1);
        // A null pixmap would mean the answer arrived but could not be read as a picture.
        QVERIFY(!band.at(0).at(0).value<QPixmap>().isNull());

        // Only http and https pictures are fetched.
        channel["artworkUrl600"] = QStringLiteral("file:///etc/hostname");
        page->setData(channel);
        // The signal count can only prove that nothing came after some time has passed.
        QTest::qWait(200);
        QCOMPARE(band.size(), 1);
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this .cpp; without
// it the meta-object is missing at link time.
LIRK_TEST(TestPodcastChannel)
#include "tst_podcastchannel.moc"
