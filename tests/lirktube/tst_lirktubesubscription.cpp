// The LirkTube subscriptions tab against the fake cloud: its rows, a row
// opening the channel, a cancel asked first and the list asked again.
#include "testregistry.h"

#include "dialoghook.h"
#include "lirktube/lirktube_subscription.h"
#include "lirktubefixture.h"
#include "toastprobe.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using FakeCloudTube::channel;

// Each test sets up the cloud's list first, then lets a page ask for it, and checks both the rows
// shown and the requests that reached the cloud.
class TestLirkTubeSubscription : public QObject
{
    Q_OBJECT
private:
    LirkTubeFixture::Services *services = nullptr;
    // Valid only from init() to cleanup(), like the services behind it.
    FakeCloud &cloud() { return services->cloud; }
    // Finds the button by its object name inside the row; a row without one gives null, which the
    // callers do not expect.
    QPushButton *cancelOf(QPushButton *p_row) { return p_row->findChild<QPushButton *>("btn_subscribe"); }

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        // Has to come before a page asks, so that the cloud can answer the subscription paths.
        FakeCloudTube::installSubscriptions(cloud());
        LirkTubeFixture::logIn();
        // The hook's state is shared by all tests. cancellingTheOnlySubscription() reads the first
        // dialog seen, so dialogs of an earlier test must be gone.
        DialogHook::reset();
    }
    void cleanup()
    {
        FakeCloudMember::logOut();
        delete services;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void rowsAndARowOpensItsChannel()
    {
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{channel("UC_a", "Alpha"), channel("UC_b", "Beta")});
        LirkTube_Subscription page;
        page.requestSubscriptions();
        QTRY_COMPARE(page.rows().size(), 2);
        QVERIFY(page.isShowingList());
        QCOMPARE(services->form(FakeCloud::LegacyModBeta, "/user/subscribe/get", "username"), QString("member"));
        QCOMPARE(page.rows().at(1)->height(), 70);

        // The signal is read right after the click without waiting, so the spy must be connected
        // beforehand.
        QSignalSpy spy(&page, &LirkTube_Subscription::signal_clickedChannel);
        page.rows().at(1)->click();
        // The second row is clicked so that a page always reporting the first channel would fail.
        QCOMPARE(spy.at(0).at(0).toJsonObject(),
                 (QJsonObject{{"viewAllMode", "sub_channel"}, {"title", "Beta"}, {"channel_id", "UC_b"}}));

        // Every request starts from an empty list.
        page.requestSubscriptions();
        // The count includes the first request, so this waits for the second. Its reply must leave
        // two rows, not four.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/user/subscribe/get", 2));
        QTRY_COMPARE(page.rows().size(), 2);
    }

    // A channel's title comes from the cloud: markup in it is shown as its characters.
    void aChannelTitleIsShownAsTyped()
    {
        // Tags, an ampersand and quotes together, so that a label treating the title as rich text
        // would drop or change some of it.
        const QString title = "<b>Alpha</b> & <a href=\"x\">friends</a>";
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{channel("UC_a", title)});
        LirkTube_Subscription page;
        page.requestSubscriptions();
        QTRY_COMPARE(page.rows().size(), 1);
        QLabel *shown = nullptr;
        // text() returns the string as it was set, whatever the label's format, so this finds the
        // label but does not prove how it is drawn; the format check after it does.
        for (QLabel *label : page.rows().at(0)->findChildren<QLabel *>())
            if (label->text() == title)
                shown = label;
        QVERIFY(shown);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
    }

    // The page asks whoever is logged in; the cloud keeps a list for
    // members only, so a guest's tab is empty.
    void onlyAMemberHasSubscriptions_data()
    {
        QTest::addColumn<bool>("flagMember");
        QTest::addColumn<int>("rows");
        QTest::newRow("member") << true << 2;
        QTest::newRow("guest") << false << 0;
    }
    void onlyAMemberHasSubscriptions()
    {
        QFETCH(bool, flagMember);
        QFETCH(int, rows);
        // init() has already logged the member in, so the guest row has to undo that before the
        // page asks.
        if (!flagMember)
            FakeCloudMember::logOut();
        // The cloud holds two channels in both rows of the table; a guest's empty tab therefore
        // comes from the missing member, not from missing data.
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{channel("UC_a", "Alpha"), channel("UC_b", "Beta")});
        LirkTube_Subscription page;
        page.requestSubscriptions();
        // A member's list is complete once the rows are there; the message below concerns the
        // guest alone.
        if (flagMember) {
            QTRY_COMPARE(page.rows().size(), rows);
            return;
        }
        // The list page is the one shown before any reply.
        QTRY_VERIFY(!page.isShowingList());
        QCOMPARE(page.message(), QString("No subscription list found."));
        QCOMPARE(page.rows().size(), rows);
    }

    void emptyAndFailedLists_data()
    {
        QTest::addColumn<bool>("failure");
        QTest::addColumn<QString>("message");
        // Both cases leave the list page; only the message tells an empty list from a failed
        // request.
        QTest::newRow("empty") << false << "No subscription list found.";
        QTest::newRow("failure") << true << "Unable to get the subscription list.";
    }
    void emptyAndFailedLists()
    {
        QFETCH(bool, failure);
        QFETCH(QString, message);
        if (failure)
            FakeCloudTube::setRefusal(cloud(), "/user/subscribe/get", FakeCloudTube::Failure);
        LirkTube_Subscription page;
        page.requestSubscriptions();
        QTRY_VERIFY(!page.isShowingList());
        QCOMPARE(page.message(), message);
        // A later list with rows shows them again.
        FakeCloudTube::setRefusal(cloud(), "/user/subscribe/get", FakeCloudTube::Answer);
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{channel("UC_a", "Alpha")});
        page.requestSubscriptions();
        // The list was hidden before, so this waits for the new reply, and the row must already be
        // there when the list appears.
        QTRY_VERIFY(page.isShowingList());
        QCOMPARE(page.rows().size(), 1);
    }

    void cancellingTheOnlySubscription()
    {
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{channel("UC_a", "Alpha")});
        LirkTube_Subscription page;
        page.requestSubscriptions();
        QTRY_COMPARE(page.rows().size(), 1);

        // The answer is set before the click that opens the dialog.
        DialogHook::answerNext(DialogHook::Reject);
        cancelOf(page.rows().at(0))->click();
        // Gives a cancel request sent despite the rejection time to arrive before it is counted as
        // absent.
        QTest::qWait(150);
        QCOMPARE(cloud().requests(FakeCloud::LegacyMod, "/user/subscribe/cancel").size(), 0);
        QCOMPARE(DialogHook::seen().value(0).className, QString("DialogConfirm"));
        QVERIFY(DialogHook::seen().value(0).text.contains("Are you sure you want to cancel your subscription?"));

        // The row is still there after the rejection and can be clicked again, this time with
        // consent.
        DialogHook::answerNext(DialogHook::Accept);
        cancelOf(page.rows().at(0))->click();
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/user/subscribe/cancel"));
        QCOMPARE(services->form(FakeCloud::LegacyMod, "/user/subscribe/cancel", "channel_id"), QString("UC_a"));
        QCOMPARE(services->form(FakeCloud::LegacyMod, "/user/subscribe/cancel", "username"), QString("member"));
        // The page does not just drop the row: after an accepted cancel it asks the cloud for the
        // list again, the second request in all.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/user/subscribe/get", 2));
        // The label holds that text from the start: wait for the list to go.
        QTRY_VERIFY(!page.isShowingList());
        QCOMPARE(page.message(), QString("No subscription list found."));
    }

    void aRefusedCancelKeepsTheList()
    {
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{channel("UC_a", "Alpha")});
        // Only the cancel is refused; the list itself can still be fetched.
        FakeCloudTube::setRefusal(cloud(), "/user/subscribe/cancel", FakeCloudTube::Declined);
        LirkTube_Subscription page;
        page.requestSubscriptions();
        QTRY_COMPARE(page.rows().size(), 1);
        DialogHook::answerNext(DialogHook::Accept);
        cancelOf(page.rows().at(0))->click();
        // The refusal is reported in a toast, and waiting for it shows that the reply has been
        // handled before the checks below.
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{"Unable to change subscription information."});
        // The one request is the initial load: a refused cancel does not ask for the list again.
        QCOMPARE(cloud().requests(FakeCloud::LegacyModBeta, "/user/subscribe/get").size(), 1);
        QCOMPARE(page.rows().size(), 1);
    }

    void anEarlierListIsDropped()
    {
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{channel("UC_a", "Alpha"), channel("UC_b", "Beta")});
        // Holds back only the first reply. The delay may be lifted only after that request has
        // reached the cloud, hence the wait before it.
        FakeCloudTube::setDelay(cloud(), "/user/subscribe/get", 400);
        LirkTube_Subscription page;
        page.requestSubscriptions();
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/user/subscribe/get"));
        FakeCloudTube::setDelay(cloud(), "/user/subscribe/get", 0);
        FakeCloudTube::setSubscriptions(cloud(), QJsonArray{channel("UC_c", "Gamma")});
        page.requestSubscriptions();
        // The first list has two channels and the second one, so a single row already points to
        // the second reply.
        QTRY_COMPARE(page.rows().size(), 1);
        // Outlasts the 400 ms delay, so that the first reply arrives before the final checks and
        // would show if it were still used.
        QTest::qWait(600);
        QCOMPARE(page.rows().size(), 1);
        QCOMPARE(page.rows().at(0)->property("channel_id").toString(), QString("UC_c"));
    }
};

LIRK_TEST(TestLirkTubeSubscription)

#include "tst_lirktubesubscription.moc"
