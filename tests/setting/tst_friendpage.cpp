// The friends page against the fake cloud: which list each tab asks for,
// the rows it builds, what a row's button sends and what its answer does,
// the search, and answers that come after the page moved on.
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudfriends.h"
#include "fakecloudmember.h"
#include "home/homemain.h"
#include "home/sectionbottom.h"
#include "setting/friendprofileitem.h"
#include "setting/loginnotice.h"
#include "setting/settingfriendpage.h"
#include "setting/settingmain.h"
#include "widget/coverfetcher.h"
#include "widget/topmenubar.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace FriendFake = FakeCloudFriends;

namespace {

const QString FRIENDS_MEMBER = QStringLiteral("ann");
const QString FRIENDS_TOKEN = QStringLiteral("friends-token");
const QString FRIEND_PATH = QStringLiteral("/user/friend/");

// Joins the common prefix and the last part of an address: "fetch" becomes "/user/friend/fetch".
// Tests name requests by that last part.
QString friendPath(const QString &p_tail)
{
    return FRIEND_PATH + p_tail;
}

// Decodes percent signs fully, so the value can be compared with the text as typed. A missing key
// gives an empty string, the same as a key without a value.
QString formOf(const FakeHttpServer::Request &p_request, const QString &p_key)
{
    return p_request.form().queryItemValue(p_key, QUrl::FullyDecoded);
}

// Names run from "Person 0" up to one less than the count, so each row can be told apart when a
// check reports it.
QJsonArray manyPeople(int p_count)
{
    QJsonArray people;
    for (int i = 0; i < p_count; ++i)
        people.append(FriendFake::person(QStringLiteral("Person %1").arg(i), QStringLiteral("Listens a lot")));
    return people;
}

} // namespace

// Each test gets its own cloud with filled lists, a signed-in member and a page on the screen that
// has not been told which tab to open. setDataABSPage starts the first request; from then on tests
// press what a user would press, and compare the rows on the current tab with the requests the
// cloud has recorded. Rows are built when an answer arrives, so they are polled for.
class TestFriendPage : public QObject {
    Q_OBJECT
private:
    FakeCloud *cloud = nullptr;
    SettingFriendPage *page = nullptr;

    // The tabs are numbered by their place in this stack: 0 friends, 1 received, 2 sent, 3 search.
    QStackedWidget *tabs() const { return page->findChild<QStackedWidget *>(); }
    TopMenuBar *tabBar() const { return page->findChild<TopMenuBar *>(); }
    QLineEdit *searchField() const { return page->findChild<QLineEdit *>(); }

    // The rows the current tab shows, top first.
    QList<FriendProfileItem *> shownRows() const
    {
        QList<FriendProfileItem *> rows;
        // Asks for isHidden and not isVisible, so a row counts unless it was hidden itself; the
        // state of the widgets around it plays no part.
        for (FriendProfileItem *row : tabs()->currentWidget()->findChildren<FriendProfileItem *>())
            if (!row->isHidden())
                rows << row;
        // findChildren follows the object tree and not the screen, so the rows are put in order by
        // their top edge.
        std::sort(rows.begin(), rows.end(), [](FriendProfileItem *a, FriendProfileItem *b) { return a->y() < b->y(); });
        return rows;
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (FriendProfileItem *row : shownRows())
            names << row->getName();
        return names;
    }
    // Gives null while no such row is shown, so a test can poll it until the list has been built.
    FriendProfileItem *shownRow(const QString &p_name) const
    {
        for (FriendProfileItem *row : shownRows())
            if (row->getName() == p_name)
                return row;
        return nullptr;
    }
    // Counts what the cloud has received so far under this address, answered or not. A check for 0
    // or 1 therefore needs a wait for some later event before it.
    int sent(const QString &p_tail) const { return cloud->requests(FakeCloud::LegacyMod, friendPath(p_tail)).size(); }
    FakeHttpServer::Request last(const QString &p_tail) const
    {
        return cloud->last(FakeCloud::LegacyMod, friendPath(p_tail));
    }
    // The rows of the current tab cut by the edge of their scroll area, by name.
    QStringList cutRows() const
    {
        // Reads the current tab alone, as each tab has a scroll area of this name.
        auto *area = tabs()->currentWidget()->findChild<QScrollArea *>("scrollArea_in");
        const QRect viewport = area->viewport()->rect();
        QStringList cut;
        for (FriendProfileItem *row : shownRows()) {
            // The row's corner is moved into the viewport's coordinates, so the scroll position is
            // already part of the result.
            const QRect at(row->mapTo(area->viewport(), QPoint(0, 0)), row->size());
            // A row is cut when it is partly inside. In a viewport 300 high, a row of 80 at 260 is
            // cut, one at 220 is whole, and one at 300 is out of sight and does not count.
            if (at.intersects(viewport) && !viewport.contains(at))
                cut << row->getName();
        }
        return cut;
    }
    // Every request of the page has been answered and read.
    bool settled() const { return page->findChildren<NetworkHttp *>().isEmpty(); }

private slots:
    void init()
    {
        cloud = new FakeCloud;
        QVERIFY(cloud->start());
        FakeCloudMember::serveMember(*cloud, FRIENDS_MEMBER, FRIENDS_TOKEN, QJsonObject(), QJsonArray());
        FriendFake::install(*cloud);
        // No name appears in two of these lists, so the names on a tab tell which list filled it.
        // Those with an introduction and those without are mixed on purpose of covering both kinds
        // of row.
        FriendFake::setList(*cloud, FriendFake::Friends, {FriendFake::person("Marta", "Jazz trio records"), FriendFake::person("Olek")});
        FriendFake::setList(*cloud, FriendFake::Received, {FriendFake::receivedFrom("Hana", "Choirs"), FriendFake::receivedFrom("Jonas")});
        FriendFake::setList(*cloud, FriendFake::Sent, {FriendFake::sentTo("Lucia", "Opera")});
        FriendFake::setList(*cloud, FriendFake::Suggested, {FriendFake::person("Nina Park", "Folk"), FriendFake::person("Theo")});
        FriendFake::setList(*cloud, FriendFake::People, {FriendFake::person("Ninako"), FriendFake::person("Zed")});
        // The member is signed in before the page is built, so the page starts without its login
        // notice.
        FakeCloudMember::logIn(FRIENDS_MEMBER, FRIENDS_TOKEN);
        page = new SettingFriendPage;
        page->resize(900, 700);
        page->show();
    }
    void cleanup()
    {
        // The page goes before the cloud: its open requests are its children and end with it, so
        // none is left waiting for a server that has gone.
        delete page;
        page = nullptr;
        delete cloud;
        FakeCloudMember::logOut();
        TestKit::flushDeletes();
    }

    void entryOpensTheTabAndAsksItsList_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("names");
        // Without a contentStep the page opens the friends tab, and getDataJson then reports the
        // step "friend" all the same.
        QTest::newRow("no step") << QJsonObject{{"pageCode", "friend"}} << 0 << "friend" << "fetch"
                                 << QStringList{"Marta", "Olek"};
        QTest::newRow("received") << QJsonObject{{"pageCode", "friend"}, {"contentStep", "receive"}} << 1 << "receive"
                                  << "get_received_requests" << QStringList{"Hana", "Jonas"};
        QTest::newRow("sent") << QJsonObject{{"pageCode", "friend"}, {"contentStep", "send"}} << 2 << "send"
                              << "get_sent_requests" << QStringList{"Lucia"};
        // The search tab opens with suggestions: it asks "suggest", and "search" is used once a
        // text has been entered.
        QTest::newRow("search") << QJsonObject{{"pageCode", "friend"}, {"contentStep", "find"}} << 3 << "find"
                                << "suggest" << QStringList{"Nina Park", "Theo"};
    }
    void entryOpensTheTabAndAsksItsList()
    {
        QFETCH(QJsonObject, message);
        QFETCH(int, tab);
        QFETCH(QString, code);
        QFETCH(QString, path);
        QFETCH(QStringList, names);
        page->setDataABSPage(message);
        // The tab and its code change within setDataABSPage itself, so they are checked at once;
        // the rows wait for the cloud.
        QCOMPARE(tabs()->currentIndex(), tab);
        QCOMPARE(tabBar()->getSelectedSubMenuCode(), code);
        QCOMPARE(page->getDataJson(), (QJsonObject{{"pageCode", "friend"}, {"contentStep", code}}));
        QTRY_COMPARE(shownNames(), names);
        const FakeHttpServer::Request request = last(path);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(formOf(request, "username"), FRIENDS_MEMBER);
        QCOMPARE(request.header("Authorization"), "Bearer " + FRIENDS_TOKEN.toUtf8());
        // Counts requests to any address: opening one tab must not load the lists of the others in
        // advance.
        QCOMPARE(cloud->server().requests().size(), 1);
    }

    void nobodySignedInAsksWithAnEmptyName()
    {
        FakeCloudMember::logOut();
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}});
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("fetch")));
        QCOMPARE(formOf(last("fetch"), "username"), QString());
        // The rows are empty before the answer as well. Waiting until the answer has been read is
        // what gives the two checks below their meaning.
        QTRY_VERIFY(settled());
        QVERIFY(shownRows().isEmpty());
        QVERIFY(ToastProbe::texts(page).isEmpty());
    }

    // Through the section: a tab change is a step of its history, and
    // going back opens the tab before and asks for its list again.
    void tabChangesAreStepsOfTheSectionHistory()
    {
        // This section builds a friends page of its own. The page from init is never opened here
        // and sends nothing, so the request counts belong to the section.
        SettingMain section;
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "friend"}});
        auto *friendPage = qobject_cast<SettingFriendPage *>(section.currentPage());
        QVERIFY(friendPage);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("fetch")));
        auto *bar = friendPage->findChild<TopMenuBar *>();
        bar->clickedSubMenu("receive");
        QCOMPARE(section.getHistoryData().last(), (QJsonObject{{"pageCode", "friend"}, {"contentStep", "receive"}}));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("get_received_requests")));
        // Pressing the tab that is already open is no step: the history stays at three entries,
        // and the count at the end shows that no second request went out.
        bar->clickedSubMenu("receive");
        QCOMPARE(section.getHistoryData().size(), 3);
        // Called by name through the meta-object, which works whatever access the method has in
        // C++.
        QMetaObject::invokeMethod(&section, "goToBackPage");
        QCOMPARE(bar->getSelectedSubMenuCode(), QString("friend"));
        QCOMPARE(friendPage->findChild<QStackedWidget *>()->currentIndex(), 0);
        // The count of 2 tells the request made by going back from the one made on entry.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("fetch"), 2));
        QCOMPARE(sent("get_received_requests"), 1);
    }

    // An empty refusal leaves the fake's own answer in place. An empty toast marks the rows where
    // the change is refused, and the test takes its other branch for them.
    void rowButtonsSendTheirChange_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accept") << "receive" << "Hana" << "Accept" << "accept" << ""
                                << "The person has accepted your friend request.";
        QTest::newRow("accept not OK") << "receive" << "Hana" << "Accept" << "accept" << "FAIL" << "";
        QTest::newRow("reject") << "receive" << "Jonas" << "Reject" << "deny" << ""
                                << "The person has denied your friend request.";
        QTest::newRow("unconnect") << "friend" << "Olek" << "Unconnect" << "delete" << ""
                                   << "You have canceled a friend.";
        QTest::newRow("unconnect not OK") << "friend" << "Olek" << "Unconnect" << "delete" << "ERROR" << "";
        QTest::newRow("cancel") << "send" << "Lucia" << "Cancel" << "request/cancle" << ""
                                << "Friend Request canceled.";
    }
    void rowButtonsSendTheirChange()
    {
        QFETCH(QString, tab);
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QString, path);
        QFETCH(QString, refusal);
        QFETCH(QString, toast);
        // The refusal must be in place before the button is pressed, as the fake answers straight
        // away.
        if (!refusal.isEmpty())
            FriendFake::setAnswer(*cloud, friendPath(path), refusal);
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}, {"contentStep", tab}});
        QTRY_VERIFY(shownRow(name));
        const QStringList before = shownNames();
        FriendProfileItem *row = shownRow(name);
        QPushButton *pressed = TestKit::buttonOf(row, button);
        QVERIFY(pressed);
        pressed->click();
        // The button is off as soon as it has been pressed, so a second press cannot send the
        // change again while the first is open.
        QVERIFY(!pressed->isEnabled());
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath(path)));
        QCOMPARE(formOf(last(path), "username"), FRIENDS_MEMBER);
        QCOMPARE(formOf(last(path), "friendname"), name);
        QCOMPARE(last(path).header("Authorization"), "Bearer " + FRIENDS_TOKEN.toUtf8());
        if (toast.isEmpty()) {
            // The button coming back on is the sign that the refusal has been read. After that the
            // list must be as it was, with no toast.
            QTRY_VERIFY(pressed->isEnabled());
            QCOMPARE(shownNames(), before);
            QVERIFY(ToastProbe::texts(row).isEmpty());
            return;
        }
        // The toast is looked up from the pressed row, so that row has to outlive its own answer
        // even though it no longer counts as shown.
        QTRY_COMPARE(ToastProbe::texts(row), QStringList{toast});
        QStringList after = before;
        // The other rows must keep their order: from "Hana", "Jonas" an accepted "Hana" leaves
        // "Jonas".
        after.removeAll(name);
        QCOMPARE(shownNames(), after);
        if (path == QLatin1String("accept")) {
            // Accepting also changes the cloud's lists. The friends tab asks anew when it opens,
            // and the accepted person comes last.
            tabBar()->clickedSubMenu("friend");
            QTRY_COMPARE(shownNames(), (QStringList{"Marta", "Olek", "Hana"}));
        }
    }

    // An empty message from the service makes the page use its own text; any other message is
    // shown as it came.
    void requestKeepsTheRow_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no message") << "" << "Friend Request sent.";
        QTest::newRow("the service's message") << "Waiting for the person." << "Waiting for the person.";
    }
    void requestKeepsTheRow()
    {
        QFETCH(QString, message);
        QFETCH(QString, toast);
        FriendFake::setRequestMessage(*cloud, message);
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}, {"contentStep", "find"}});
        QTRY_VERIFY(shownRow("Theo"));
        FriendProfileItem *row = shownRow("Theo");
        TestKit::buttonOf(row, "Request")->click();
        QTRY_COMPARE(ToastProbe::texts(row), QStringList{toast});
        QCOMPARE(formOf(last("request"), "friendname"), QString("Theo"));
        // Unlike the other row buttons, a request leaves its row in place and can be pressed
        // again.
        QCOMPARE(shownNames(), (QStringList{"Nina Park", "Theo"}));
        QVERIFY(TestKit::buttonOf(row, "Request")->isEnabled());
        // The fake has added the person to the sent list, which shows once that tab is opened and
        // asked for.
        tabBar()->clickedSubMenu("send");
        QTRY_COMPARE(shownNames(), (QStringList{"Lucia", "Theo"}));
    }

    void searchAsksForTheTrimmedText()
    {
        // Text left in the field from before must be cleared on entry, so that it does not stand
        // above a list of suggestions.
        searchField()->setText("left over");
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}, {"contentStep", "find"}});
        QCOMPARE(searchField()->text(), QString());
        QTRY_COMPARE(shownNames(), (QStringList{"Nina Park", "Theo"}));
        QStringList titles;
        for (QLabel *label : tabs()->currentWidget()->findChildren<QLabel *>())
            titles << label->text();
        QVERIFY(titles.contains("Recommended Friends"));

        // Blanks trim to nothing, and an empty search asks for the suggestions again: the second
        // "suggest" request, and none to "search".
        searchField()->setText("   ");
        TestKit::buttonOf(page, "Search")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("suggest"), 2));
        QCOMPARE(sent("search"), 0);

        searchField()->setText("  nina ");
        QTest::keyClick(searchField(), Qt::Key_Return);
        // Matches come from the suggested and the other people together, whatever the case of the
        // letters: "nina" finds "Nina Park" and "Ninako" but not "Theo" or "Zed".
        QTRY_COMPARE(shownNames(), (QStringList{"Nina Park", "Ninako"}));
        QCOMPARE(formOf(last("search"), "keyword"), QString("nina"));
        QCOMPARE(formOf(last("search"), "username"), FRIENDS_MEMBER);

        // Typed text arrives as typed and adds no field.
        searchField()->setText("a+b&username=x%41");
        TestKit::buttonOf(page, "Search")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("search"), 2));
        // Each special character has to be encoded when sent. Left as it is, the "&" would end the
        // keyword after "a+b", and "%41" would arrive as "A".
        QCOMPARE(formOf(last("search"), "keyword"), QString("a+b&username=x%41"));
        // A second value here would mean that the typed "username=" had become a field of its own.
        QCOMPARE(last("search").form().allQueryItemValues("username"), QStringList{FRIENDS_MEMBER});
        QTRY_VERIFY(shownRows().isEmpty());

        searchField()->clear();
        // Of the 25 letters typed, "a" to "y", the field keeps the first 20, which end with "t".
        QTest::keyClicks(searchField(), "abcdefghijklmnopqrstuvwxy");
        QCOMPARE(searchField()->text(), QString("abcdefghijklmnopqrst"));
    }

    // Answers that come after the page moved on fill nothing.
    void listAnswerForALeftTabFillsNothing()
    {
        // Holding the answer back for 600 ms leaves time to change the tab while the request is
        // open.
        FriendFake::setDelay(*cloud, friendPath("fetch"), 600);
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}});
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("fetch")));
        tabBar()->clickedSubMenu("receive");
        QTRY_COMPARE(shownNames(), (QStringList{"Hana", "Jonas"}));
        // Waits for the late answer too. Without this the check below would run before that answer
        // had a chance to add rows.
        QTRY_VERIFY(settled());
        // Looks into the first tab directly, since shownRows() sees the current one alone.
        QVERIFY(tabs()->widget(0)->findChildren<FriendProfileItem *>().isEmpty());
    }
    void searchAnswerSupersededFillsNothing()
    {
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}, {"contentStep", "find"}});
        QTRY_COMPARE(shownNames(), (QStringList{"Nina Park", "Theo"}));
        FriendFake::setDelay(*cloud, friendPath("search"), 600);
        searchField()->setText("zed");
        TestKit::buttonOf(page, "Search")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("search")));
        // An empty search now replaces the one for "zed", whose answer is still on its way. If
        // that answer were used, "Zed" would take the place of the suggestions.
        searchField()->clear();
        TestKit::buttonOf(page, "Search")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("suggest"), 2));
        QTRY_VERIFY(settled());
        QCOMPARE(shownNames(), (QStringList{"Nina Park", "Theo"}));
    }
    void rowAnswerAfterTheListWasRebuiltChangesNothing()
    {
        // The service says OK but keeps the request, so the rebuilt list
        // holds a row of the same person.
        FriendFake::setAnswer(*cloud, friendPath("accept"), "OK");
        FriendFake::setDelay(*cloud, friendPath("accept"), 500);
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}, {"contentStep", "receive"}});
        QTRY_VERIFY(shownRow("Hana"));
        // Becomes null by itself when the row is deleted, so the test can see that the list was
        // really rebuilt.
        QPointer<FriendProfileItem> earlier = shownRow("Hana");
        TestKit::buttonOf(earlier, "Accept")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, friendPath("accept")));
        // Called directly, because pressing the tab that is already open does not ask for its list
        // again.
        page->applySubTab("receive");
        QTRY_VERIFY(!earlier);
        QTRY_VERIFY(shownRow("Hana"));
        FriendProfileItem *rebuilt = shownRow("Hana");
        // Longer than the 500 ms by which the answer is held back, so the answer to the earlier
        // row has had time to arrive before the new row is checked.
        QTest::qWait(800);
        QCOMPARE(shownNames(), (QStringList{"Hana", "Jonas"}));
        QVERIFY(!rebuilt->isHidden());
        QVERIFY(ToastProbe::texts(rebuilt).isEmpty());
    }

    void loggedOutShowsTheLoginNoticeUntilALogin()
    {
        FakeCloudMember::logOut();
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}});
        // Found once and used again after the login: the same notice is hidden then, not replaced.
        auto *notice = page->findChild<LoginNotice *>();
        QVERIFY(notice && notice->isVisible());
        QVERIFY(TestKit::showsText(notice, "You can use various services through Login."));
        QVERIFY(TestKit::buttonOf(notice, "Login"));
        QVERIFY(!tabBar()->isVisible());
        QVERIFY(!tabs()->isVisible());
        // The list asked for without a member is answered first: on a busy
        // machine it could otherwise reach the cloud after the member's.
        QTRY_VERIFY(settled());

        FakeCloudMember::logIn(FRIENDS_MEMBER, FRIENDS_TOKEN);
        // logIn sets the member but the page is told by this signal, which the test sends itself.
        // The page reacts within the emit, so the notice is checked without a wait.
        emit Linker::getInstance()->signal_logined();
        QVERIFY(!notice->isVisible());
        QVERIFY(tabs()->isVisible());
        QTRY_COMPARE(shownNames(), (QStringList{"Marta", "Olek"}));
        QCOMPARE(formOf(last("fetch"), "username"), FRIENDS_MEMBER);
    }

    // Rows show whole wherever the list is scrolled, on every tab, also in
    // a page whose height is no whole number of rows.
    void rowsShowWholeAtEveryScroll_data()
    {
        // The list is passed as a number and turned back into FriendFake::List in the test, so the
        // enum need not be known to QVariant.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("list");
        QTest::newRow("friends") << "friend" << int(FriendFake::Friends);
        QTest::newRow("search") << "find" << int(FriendFake::Suggested);
    }
    void rowsShowWholeAtEveryScroll()
    {
        QFETCH(QString, tab);
        QFETCH(int, list);
        FriendFake::setList(*cloud, FriendFake::List(list), manyPeople(12));
        page->resize(700, 587);
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}, {"contentStep", tab}});
        QTRY_COMPARE(shownRows().size(), 12);
        QScrollBar *bar = tabs()->currentWidget()->findChild<QScrollArea *>("scrollArea_in")->verticalScrollBar();
        // The range is worked out by the layout after the rows were added; until then the maximum
        // is 0 and scrolling would do nothing.
        QTRY_VERIFY(bar->maximum() > 0);
        // A smooth wheel moves by pixels, not by rows.
        const int rowHeight = shownRows().first()->height();
        // 37 and 37 plus one row both lie off a row's edge, if a row is not 37 high; 5 comes after
        // a larger value to scroll back up. The maximum stands last because the check after the
        // loop reads it.
        for (int value : {0, 37, 37 + rowHeight, bar->maximum() / 2, 5, bar->maximum()}) {
            bar->setValue(value);
            QVERIFY2(cutRows().isEmpty(), qPrintable(QString("at %1: %2").arg(value).arg(cutRows().join(", "))));
        }
        // Keeping the rows whole must not pull the bar back from its end, or the last friend could
        // not be reached.
        QCOMPARE(bar->value(), bar->maximum());
    }

    // In the settings section of a 1024 x 768 window, and of a 1600 x 1000
    // one, the list shows its last friend whole or a scroll bar that
    // brings it into view.
    void lastRowShowsOrTheListScrolls_data()
    {
        QTest::addColumn<QSize>("section");
        // The window's top bar and play bar take 170 of its height, its main menu 80 or 260 of its width.
        QTest::newRow("1024 x 768") << QSize(1024 - 80, 768 - 170);
        // This leaves 1340 x 830 for the section, against 944 x 598 in the smaller window.
        QTest::newRow("1600 x 1000") << QSize(1600 - 260, 1000 - 170);
    }
    void lastRowShowsOrTheListScrolls()
    {
        QFETCH(QSize, section);
        FriendFake::setList(*cloud, FriendFake::Friends, manyPeople(5));
        SettingMain main;
        main.resize(section);
        main.show();
        // What is visible on the screen is measured below, which needs a window that has really
        // been shown.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.goToMoveNewOrderPage(QJsonObject{{"pageCode", "friend"}});
        auto *friendPage = qobject_cast<SettingFriendPage *>(main.currentPage());
        QVERIFY(friendPage);
        QWidget *tab = friendPage->findChild<QStackedWidget *>()->currentWidget();
        QTRY_COMPARE(tab->findChildren<FriendProfileItem *>().size(), 5);
        // Delivers the layout requests still in the queue, so the rows have their final places
        // when they are compared by their top edge.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        FriendProfileItem *lastRow = nullptr;
        for (FriendProfileItem *row : tab->findChildren<FriendProfileItem *>())
            if (!lastRow || row->y() > lastRow->y())
                lastRow = row;
        auto *area = tab->findChild<QScrollArea *>("scrollArea_in");
        // Checks two things: the viewport's rectangle tells whether the row is scrolled into view,
        // and its visible region whether a widget further out cuts the viewport itself.
        const auto lastRowShows = [area, lastRow] {
            const QRect at(lastRow->mapTo(area->viewport(), QPoint()), lastRow->size());
            return area->viewport()->rect().contains(at) && area->viewport()->visibleRegion().boundingRect().contains(at);
        };
        QScrollBar *bar = area->verticalScrollBar();
        // Either is enough: a last row in full view, or a bar to reach it with. The message gives
        // the visible height and where the last row ends.
        QVERIFY2(lastRowShows() || bar->isVisible(),
                 qPrintable(QString("%1 of the list's %2 px shown, no scroll bar")
                                .arg(area->viewport()->visibleRegion().boundingRect().height())
                                .arg(lastRow->mapTo(area->viewport(), QPoint(0, lastRow->height())).y())));
        if (bar->isVisible()) {
            QCOMPARE(bar->styleSheet(), UiUtil::scrollBarStyle());
            bar->setValue(bar->maximum());
            QVERIFY(lastRowShows());
        }
    }

    // In a 1024 x 768 window the list takes the page's height down to the
    // play bar, in whole rows: no band a row would fit in stays empty
    // below it, and a scroll bar shows only where not every row fits.
    void listTakesTheHeightAboveThePlayBar_data()
    {
        // The counts lie on both sides of what fits: the friends tab must hold at least 5 rows but
        // fewer than 9, the search tab at least 3 but fewer than 7.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("flagAllFit");
        QTest::newRow("friends, 5") << "friend" << int(FriendFake::Friends) << 5 << true;
        QTest::newRow("friends, 9") << "friend" << int(FriendFake::Friends) << 9 << false;
        QTest::newRow("search, 3") << "find" << int(FriendFake::Suggested) << 3 << true;
        QTest::newRow("search, 7") << "find" << int(FriendFake::Suggested) << 7 << false;
    }
    void listTakesTheHeightAboveThePlayBar()
    {
        QFETCH(QString, tab);
        QFETCH(int, list);
        QFETCH(int, count);
        QFETCH(bool, flagAllFit);
        FriendFake::setList(*cloud, FriendFake::List(list), manyPeople(count));
        // No device is stored: the window asks for one after a while.
        DialogHook::answerNext(DialogHook::Reject);
        // Uses the whole main window and not the section alone, because the height left for the
        // list depends on the play bar below it.
        HomeMain home;
        home.resize(1024, 768);
        home.resizeForWindow(1024);
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        home.changedLeftMainMenu(QString(QChar(13)));
        auto *section = home.findChild<SettingMain *>();
        QVERIFY(section);
        section->goToMoveNewOrderPage(QJsonObject{{"pageCode", "friend"}, {"contentStep", tab}});
        auto *friendPage = qobject_cast<SettingFriendPage *>(section->currentPage());
        QVERIFY(friendPage);
        QWidget *shown = friendPage->findChild<QStackedWidget *>()->currentWidget();
        QTRY_COMPARE(shown->findChildren<FriendProfileItem *>().size(), count);

        auto *area = shown->findChild<QScrollArea *>("scrollArea_in");
        const int rowHeight = FriendProfileItem::ROW_HEIGHT;
        // Taken in the window's coordinates, like the lower edge of the list below, so that the
        // two can be subtracted.
        const int playBarTop = home.findChild<SectionBottom *>()->mapTo(&home, QPoint()).y();
        // The gap between the viewport's lower edge and the play bar. If the bar began at 600 and
        // the viewport ended at 570, the result would be 30.
        const auto band = [&] { return playBarTop - area->viewport()->mapTo(&home, QPoint(0, area->viewport()->height())).y(); };
        // Below 0 the list would reach under the play bar; at a full row's height or more, another
        // row would have fitted. It is polled because the layout settles in several steps.
        QTRY_VERIFY2(band() >= 0 && band() < rowHeight,
                     qPrintable(QString("%1 px empty above the play bar").arg(band())));
        // The viewport must end on a row's edge, so the space left over stays outside it and no
        // row is cut there.
        QCOMPARE(area->viewport()->height() % rowHeight, 0);
        // Five rows fit when five times the row height is no more than the viewport's height. This
        // pins the expected number of rows and not just the bar's behaviour.
        QCOMPARE(count * rowHeight <= area->viewport()->height(), flagAllFit);
        QScrollBar *bar = area->verticalScrollBar();
        QTRY_COMPARE(bar->isVisible(), !flagAllFit);
        bar->setValue(bar->maximum());
        FriendProfileItem *lastRow = nullptr;
        for (FriendProfileItem *row : shown->findChildren<FriendProfileItem *>())
            if (!lastRow || row->y() > lastRow->y())
                lastRow = row;
        QVERIFY(area->viewport()->rect().contains(QRect(lastRow->mapTo(area->viewport(), QPoint()), lastRow->size())));
        // Takes back the prepared answer in case the window has not asked yet, since cleanup in
        // this class does not do it.
        DialogHook::reset();
    }

    void longTextsAreShortenedAndTheSearchFieldEndsInThePage()
    {
        // Four times 45 characters, 180 in all, which is more than a row of this page can show.
        const QString longBio = QString("Collects live recordings from every festival ").repeated(4);
        FriendFake::setList(*cloud, FriendFake::Friends, {FriendFake::person("Suri", longBio)});
        // The narrowest page, in a window on the screen before its rows come.
        page->resize(684, 587);
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}});
        QTRY_VERIFY(shownRow("Suri"));
        FriendProfileItem *row = shownRow("Suri");
        QLabel *bio = row->findChild<QLabel *>("lb_bio");
        QTRY_VERIFY(bio->isVisible());
        // 0x2026 is the single character for three dots that Qt puts where it shortens a text.
        QVERIFY(bio->text().endsWith(QChar(0x2026)));
        // The text that was set must itself fit. A label that merely cut off a longer text would
        // fail here.
        QVERIFY(bio->fontMetrics().horizontalAdvance(bio->text()) <= bio->contentsRect().width());
        QPushButton *button = TestKit::buttonOf(row, "Unconnect");
        // Compares the right end of the introduction with the left edge of the button, both in the
        // row's coordinates, so the two cannot overlap.
        QVERIFY(bio->mapTo(row, bio->rect().topRight()).x() < button->mapTo(row, QPoint(0, 0)).x());

        tabBar()->clickedSubMenu("find");
        const QRect field(searchField()->mapTo(page, QPoint(0, 0)), searchField()->size());
        // The field must end more than 8 px before the page's right edge: on this page of 684 its
        // last pixel is at 675 or less.
        QVERIFY2(field.right() < page->width() - 8, qPrintable(QString("field ends at %1 of %2").arg(field.right()).arg(page->width())));
    }

    void rowShowsPictureNameAndIntroduction_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("portrait");
        // "portrait" is a keyword and no address. The rows are made before init has started a
        // cloud, so the test asks for the real address later.
        QTest::newRow("served portrait") << "portrait" << true;
        QTest::newRow("missing picture") << "/friend/picture/none.png" << false;
        QTest::newRow("no picture") << "" << false;
    }
    void rowShowsPictureNameAndIntroduction()
    {
        QFETCH(QString, picture);
        QFETCH(bool, portrait);
        const QString address = picture == QLatin1String("portrait") ? FriendFake::picture(*cloud, "Marta")
                                                                     : picture;
        const QString longBio = QString("Records every concert in town ").repeated(8);
        FriendFake::setList(*cloud, FriendFake::Friends, {FriendFake::person("Marta", longBio, address), FriendFake::person("Olek", QString(), address)});
        page->setDataABSPage(QJsonObject{{"pageCode", "friend"}});
        QTRY_COMPARE(shownNames(), (QStringList{"Marta", "Olek"}));
        // Waits for both rows, as the picture is final only when its fetcher has finished, with or
        // without success.
        for (FriendProfileItem *row : shownRows())
            QTRY_VERIFY(!row->findChild<CoverFetcher *>()->isFetching());

        FriendProfileItem *marta = shownRow("Marta");
        const QImage shown = marta->findChild<QLabel *>("lb_image")->pixmap(Qt::ReturnByValue).toImage();
        const QImage fallback = UiUtil::loadPixmap(":/images/setting/LV_VIP_image_2.png").toImage();
        // Both images are brought to one format, since QImage does not count images of different
        // formats as equal. A missing picture and an empty address must both end in the built-in
        // one, and a served portrait must not.
        QCOMPARE(shown == fallback.convertToFormat(shown.format()), !portrait);
        if (portrait) {
            // The served picture is brought to 60 x 60. Its corner is fully transparent and its
            // middle is not, which is how a round cut shows.
            QCOMPARE(shown.size(), QSize(60, 60));
            QCOMPARE(qAlpha(shown.pixel(1, 1)), 0); // a circle
            QVERIFY(qAlpha(shown.pixel(30, 30)) > 0);
        }
        // A long introduction is shortened; the button stays in the row, whole.
        QLabel *bio = marta->findChild<QLabel *>("lb_bio");
        QVERIFY(bio->isVisible());
        QVERIFY(bio->text().endsWith(QChar(0x2026)));
        QPushButton *button = TestKit::buttonOf(marta, "Unconnect");
        // At least 50 px must stay free to the right of the button, however long the introduction
        // is.
        QVERIFY(button->geometry().right() <= marta->width() - 50);
        // The button must have room for its caption and 8 px more, so a long text cannot squeeze
        // it.
        QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance("Unconnect") + 8);

        // No introduction: the name alone, in the middle of the row.
        FriendProfileItem *olek = shownRow("Olek");
        QLabel *name = olek->findChild<QLabel *>("lb_name");
        QVERIFY(!olek->findChild<QLabel *>("lb_bio")->isVisible());
        // The name's middle may differ from the row's by 2 px, which allows for rounding when
        // heights are halved.
        QVERIFY(qAbs(name->mapTo(olek, name->rect().center()).y() - olek->height() / 2) <= 2);
    }
};

LIRK_TEST(TestFriendPage)
#include "tst_friendpage.moc"
