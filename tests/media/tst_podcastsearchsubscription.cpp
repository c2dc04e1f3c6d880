// The iTunes search page and the device's subscriptions page.
#include "testregistry.h"

#include "core/linker.h"
#include "dialoghook.h"
#include "podcast/podcast_search.h"
#include "podcast/podcast_subscription.h"
#include "podcastfixture.h"
#include "toastprobe.h"
#include "core/data_pc_channel.h"
#include "widget/framepodcast.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using FakeDevicePodcast::subscribeItem;
using FakeDevicePodcast::subscribeList;

namespace {

// A channel as the device lists it once subscribed, with both flags true. Sent back unchanged it
// asks for a cancel, since the flags tell the state before the change.
QJsonObject keptChannel(int p_id)
{
    QJsonObject channel = FakeRestPodcast::channel(p_id);
    channel["isInit"] = true;
    channel["isSubScribe"] = true;
    return channel;
}

// Collects the row buttons by object name, in list order. The tests call it anew for each click,
// as a reload can change which channel stands at an index.
QList<QPushButton *> rowsOf(Podcast_Subscription &p_page)
{
    return p_page.findChildren<QPushButton *>("wg_total");
}

} // namespace

// Tests the two pages on their own, without the section around them. Most pages live on the stack
// and so end before cleanup removes the servers. Search goes to the fake iTunes, subscriptions to
// the fake device, and DialogHook answers the question asked before a cancel.
class TestPodcastSearchSubscription : public QObject
{
    Q_OBJECT
private:
    PodcastFixture *fx = nullptr;

private slots:
    void init()
    {
        // The hook's state is shared by all tests, so answers and dialogs left from an earlier one
        // are cleared first.
        DialogHook::reset();
        fx = new PodcastFixture;
        QVERIFY(fx->start());
        QJsonArray found = PodcastFixture::channels(1, 3);
        QJsonObject odd = found.at(2).toObject();
        // The third channel loses the word "Channel" from its name, so a search for it finds two
        // of the three. The new name holds the characters that the term test needs.
        odd["collectionName"] = QStringLiteral("a,b &#c/+ talk");
        found[2] = odd;
        fx->itunes.setChannels(found);
    }
    void cleanup()
    {
        delete fx;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void searchPostsAnEmptyFormWithTheFixedQuery()
    {
        Podcast_Search page;
        // Connected before setData, which sends the new title at once, before any answer.
        QSignalSpy title(&page, &Podcast_Search::signal_changedMenuName);
        page.setData("Channel");
        QCOMPARE(title.size(), 1);
        QCOMPARE(title.at(0).at(0).toString(), QString("'Channel' Search Results"));
        QVERIFY(fx->itunes.waitFor());
        const FakeHttpServer::Request sent = fx->itunes.last();
        QCOMPARE(sent.method, QByteArray("POST"));
        // It is a POST, yet everything it asks for stands in the query.
        QVERIFY(sent.body.isEmpty());
        QVERIFY(sent.header("Authorization").isEmpty());
        // Compared as raw text, so the order and spelling of the fixed parts count too.
        QCOMPARE(sent.rawQuery, QString("term=Channel&limit=20&entry=podcasts&media=podcast&country=kr"));
        QTRY_COMPARE(page.tileCount(), 2);
        QVERIFY(!page.isNoResultShown());
        QCOMPARE(PodcastFixture::tileNames(&page), (QStringList{"Channel 1", "Channel 2"}));
        // The search service's numeric ids become the text the device keeps.
        QCOMPARE(page.findChildren<FramePodcast *>().at(1)->getData()->getCollectionId(), QString("2"));
    }

    // These characters have a meaning in a query: "&" ends a value, "#" starts the fragment, "+"
    // can be read as a blank, and "%41" is an encoded "A". Each has to be escaped so that the term
    // arrives as typed.
    void reservedCharactersStayInsideTheTerm_data()
    {
        QTest::addColumn<QString>("term");
        QTest::newRow("comma blank amp hash") << "a,b &#c";
        QTest::newRow("slash plus") << "c/+ talk";
        QTest::newRow("percent") << "%41b";
        QTest::newRow("equals question") << "x=1?y";
    }
    void reservedCharactersStayInsideTheTerm()
    {
        QFETCH(QString, term);
        Podcast_Search page;
        page.setData(term);
        QVERIFY(fx->itunes.waitFor());
        QCOMPARE(fx->itunes.lastTerm(), term);
        const QUrlQuery query(fx->itunes.last().rawQuery);
        // The five parts are term, limit, entry, media and country. An unescaped "&" would add a
        // part, and an unescaped "#" would cut off those after it; "country" is the last, so
        // finding it shows the query is whole.
        QCOMPARE(query.queryItems().size(), 5);
        QCOMPARE(query.queryItemValue("country"), QString("kr"));
    }

    // The notice appears for a search with no match and for one that failed, and it goes away when
    // a new search starts, not when its answer comes.
    void noResultsShowTheNoticeUntilTheNextSearch()
    {
        Podcast_Search page;
        page.resize(800, 600);
        page.show();
        page.setData("nothing here");
        QTRY_VERIFY(page.isNoResultShown());
        QCOMPARE(page.tileCount(), 0);

        // The 300 ms delay leaves a gap in which the next check sees the page still waiting; with
        // a quick answer it would prove nothing.
        fx->itunes.setReply(FakeRest::delayed(FakeHttpServer::Reply::json(QJsonObject{{"results", PodcastFixture::channels(1, 2)}}), 300));
        page.setData("Channel");
        QVERIFY(!page.isNoResultShown());
        QTRY_COMPARE(page.tileCount(), 2);
        QVERIFY(!page.isNoResultShown());

        fx->itunes.setReply(FakeHttpServer::Reply::withStatus(503));
        page.setData("Channel");
        QTRY_VERIFY(page.isNoResultShown());
    }

    // The first answer comes after the second and differs from it in number and names: five
    // channels from 1 on against two from 50 on.
    void onlyTheLatestSearchIsShown()
    {
        fx->itunes.server().route(FakeItunes::path(), [](const FakeHttpServer::Request &p_request) {
            const bool flagFirst = QUrlQuery(p_request.rawQuery).queryItemValue("term") == "first";
            const QJsonObject reply{{"results", PodcastFixture::channels(flagFirst ? 1 : 50, flagFirst ? 5 : 2)}};
            return FakeRest::delayed(FakeHttpServer::Reply::json(reply), flagFirst ? 400 : 0);
        });
        Podcast_Search page;
        page.setData("first");
        // Makes sure the first search is really under way before the second replaces it.
        QVERIFY(fx->itunes.waitFor());
        page.setData("second");
        QTRY_COMPARE(page.tileCount(), 2);
        // Longer than the 400 ms delay, so the late answer has arrived and must have been dropped.
        QTest::qWait(600);
        QCOMPARE(PodcastFixture::tileNames(&page), (QStringList{"Channel 50", "Channel 51"}));
    }

    void subscriptionsListTheDevicesChannels()
    {
        FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{keptChannel(4), keptChannel(9)});
        Podcast_Subscription page;
        page.requestData(true);
        QVERIFY(fx->device.waitFor(subscribeList));
        QCOMPARE(fx->device.last(subscribeList).json(), QJsonObject());
        QTRY_COMPARE(page.rowCount(), 2);
        QCOMPARE(page.shownMessage(), QString());

        // A row does not open the channel itself; it sends a move request through the Linker.
        QSignalSpy moved(Linker::getInstance(), &Linker::signal_clickedMovePage);
        rowsOf(page).at(1)->click();
        QCOMPARE(moved.size(), 1);
        // The channel is passed on complete, as the device sent it, flags included.
        QCOMPARE(moved.at(0).at(0).toJsonObject(),
                 (QJsonObject{{"pageCode", "PC_SUB_CHANNEL"}, {"data", keptChannel(9)}}));

        // Each visit asks again.
        FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{keptChannel(4)});
        page.requestData(true);
        QTRY_COMPARE(page.rowCount(), 1);
    }

    // An empty list has its own message, while the other three count as failures. In "no status" a
    // channel is listed, yet without "status" the answer is not accepted.
    void listMessages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << 0 << "There is no subscription list.";
        QTest::newRow("no list") << 1 << "Could not get subscription list.";
        QTest::newRow("no status") << 2 << "Could not get subscription list.";
        QTest::newRow("failed") << 3 << "Could not get subscription list.";
    }
    void listMessages()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const QJsonObject status{{"outs", "OK"}};
        // The order must match the "kind" numbers in the rows above.
        const FakeHttpServer::Reply replies[] = {
            FakeHttpServer::Reply::json(QJsonObject{{"status", status}, {"subScribeArr", QJsonArray()}}),
            FakeHttpServer::Reply::json(QJsonObject{{"status", status}}),
            FakeHttpServer::Reply::json(QJsonObject{{"subScribeArr", QJsonArray{keptChannel(1)}}}),
            FakeHttpServer::Reply::withStatus(500)};
        const FakeHttpServer::Reply reply = replies[kind];
        fx->device.route(subscribeList, reply);
        Podcast_Subscription page;
        page.requestData(true);
        QTRY_COMPARE(page.shownMessage(), message);
        QCOMPARE(page.rowCount(), 0);

        // A later visit that finds channels shows the list again.
        FakeDevicePodcast::install(fx->device);
        FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{keptChannel(2)});
        page.requestData(true);
        QTRY_COMPARE(page.rowCount(), 1);
        QCOMPARE(page.shownMessage(), QString());
    }

    // A refused question leaves everything as it was; an accepted one sends the change and then
    // asks for the list again.
    void cancelAsksThenSendsAndReloads()
    {
        FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{keptChannel(4)});
        Podcast_Subscription page;
        page.requestData(true);
        QTRY_COMPARE(page.rowCount(), 1);

        // The answer must be set before the click, because the click does not return until the
        // dialog is closed.
        DialogHook::answerNext(DialogHook::Reject);
        rowsOf(page).at(0)->findChild<QPushButton *>("btn_subscribe")->click();
        QCOMPARE(DialogHook::seen().size(), 1);
        QVERIFY(DialogHook::seen().at(0).text.contains("Are you sure you want to cancel your subscription?"));
        // Time for a wrongly sent request to arrive before the count is checked.
        QTest::qWait(100);
        QCOMPARE(fx->device.requests(subscribeItem).size(), 0);
        QCOMPARE(page.rowCount(), 1);

        DialogHook::answerNext(DialogHook::Accept);
        rowsOf(page).at(0)->findChild<QPushButton *>("btn_subscribe")->click();
        QVERIFY(fx->device.waitFor(subscribeItem));
        // The stored channel goes back as it was listed, both flags still true, which the device
        // takes as a cancel.
        QCOMPARE(fx->device.last(subscribeItem).json(), keptChannel(4));
        // The last one gone: the reload shows the message.
        QTRY_COMPARE(page.shownMessage(), QString("There is no subscription list."));
        // One request for the first load and one for the reload after the cancel.
        QCOMPARE(fx->device.requests(subscribeList).size(), 2);
    }

    // The rows reloaded while the question is open (a visit of the tab)
    // now start with another channel: the one asked about is cancelled.
    void aReloadWhileAskingCancelsTheChannelAsked()
    {
        FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{keptChannel(4), keptChannel(5)});
        Podcast_Subscription page;
        page.requestData(true);
        QTRY_COMPARE(page.rowCount(), 2);
        bool flagReloaded = false;
        // Runs while the dialog is open. Capturing by reference works because the click below
        // returns only after the dialog is closed, while these locals still exist.
        DialogHook::answerNext([&](QDialog *p_open) {
            FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{keptChannel(3), keptChannel(4), keptChannel(5)});
            page.requestData(true);
            // The dialog is accepted only after the third row is there, so the answer surely meets
            // the new list.
            flagReloaded = QTest::qWaitFor([&] { return page.rowCount() == 3; });
            p_open->accept();
        });
        rowsOf(page).at(1)->findChild<QPushButton *>("btn_subscribe")->click();
        QVERIFY(flagReloaded);
        QVERIFY(fx->device.waitFor(subscribeItem));
        // Row 1 was channel 5 when asked and is channel 4 after the reload; going by the index
        // would cancel the wrong one.
        QCOMPARE(fx->device.last(subscribeItem).json(), keptChannel(5));
    }

    // A page that goes away while asking (its section closed) sends nothing
    // and touches nothing of its own.
    void aPageGoneWhileAskingSendsNothing()
    {
        FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{keptChannel(4)});
        // The page has a parent so that deleting the holder takes it along, as closing its section
        // would.
        auto *holder = new QWidget;
        auto *page = new Podcast_Subscription(holder);
        page->requestData(true);
        QTRY_COMPARE(page->rowCount(), 1);
        // Deletes the page inside its own click. Code after the dialog must check that the page
        // still exists before using it, and from here on the test itself must not touch "page".
        DialogHook::answerNext([holder](QDialog *) { delete holder; });
        rowsOf(*page).at(0)->findChild<QPushButton *>("btn_subscribe")->click();
        QTest::qWait(100);
        QCOMPARE(fx->device.requests(subscribeItem).size(), 0);
    }

    // A failed cancel shows a toast and keeps the list already shown, without asking the device
    // for it again.
    void aRefusedCancelKeepsTheRows()
    {
        FakeDevicePodcast::setSubscriptions(fx->device, QJsonArray{keptChannel(4), keptChannel(5)});
        fx->device.route(subscribeItem, FakeHttpServer::Reply::withStatus(500));
        Podcast_Subscription page;
        page.resize(800, 600);
        page.show();
        page.requestData(true);
        QTRY_COMPARE(page.rowCount(), 2);
        DialogHook::answerNext(DialogHook::Accept);
        rowsOf(page).at(1)->findChild<QPushButton *>("btn_subscribe")->click();
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{"You cannot cancel your subscription."});
        // Row 1 is the second channel, id 5, sent as text.
        QCOMPARE(fx->device.last(subscribeItem).json().value("collectionId"), QJsonValue("5"));
        QCOMPARE(page.rowCount(), 2);
        QCOMPARE(fx->device.requests(subscribeList).size(), 1);
        // An index outside the list sends nothing.
        page.requestCancelSubscribe(2);
        // With two rows the valid indexes are 0 and 1, so 2 and -1 lie just outside at either end.
        page.requestCancelSubscribe(-1);
        QTest::qWait(100);
        // Still the one refused request from above.
        QCOMPARE(fx->device.requests(subscribeItem).size(), 1);
    }
};

LIRK_TEST(TestPodcastSearchSubscription)
#include "tst_podcastsearchsubscription.moc"
