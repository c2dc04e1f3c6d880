// Every stop the Tab key reaches in the whole window at 1024x768 (left
// column, top bar, page, play bar, an open queue panel), from the first stop
// round to it again, is a control a person sees and that shows the
// keyboard's mark.
#include "tabwalk.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/abstractmaincontent.h"
#include "core/constants.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/sqlitehelper.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicemediadb.h"
#include "fakedevicemember.h"
#include "fakedeviceplaystate.h"
#include "fakedevicequeue.h"
#include "fakedevicesettings.h"
#include "fakeqobuz.h"
#include "faketidal.h"
#include "home/homemain.h"
#include "home/sectionbottom.h"
#include "home/sectionleft.h"
#include "playback/queueplaylist.h"
#include "qobuz/proccommon.h"
#include "tidal/proccommon.h"
#include "widget/uiutil.h"

#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// Builds the home window against local fake servers for the device, the cloud, TIDAL and Qobuz,
// opens one place in it and walks the Tab key round the whole window. init() sets the global state
// and logs in before the window is made, open() brings up the place named by the data row, and
// everyStopShows() waits for the page to settle before it counts the bad stops. cleanup() takes
// the window down before the servers and resets the global state, which outlives each test.
const QString kWalkMember = QStringLiteral("ann");
const QString kWalkToken = QStringLiteral("ann-token");

QString code(int p_number)
{
    // A string of one character with that code, not its digits: code(13) is the character 13, not
    // "13".
    return QString(QChar(p_number));
}

QJsonArray friends(int p_count)
{
    // Numbers start at 31, clear of the member's own 12: friends(6) gives 31 to 36.
    QJsonArray list;
    for (int no = 31; no < 31 + p_count; no++)
        list.append(QJsonObject{{"no", no}, {"username", QString("friend %1").arg(no)}});
    return list;
}

} // namespace

class TestWindowTabStops : public QObject {
    Q_OBJECT
    // The fakes of one test, started anew for each.
    struct Fakes {
        FakeDevice device;
        FakeDeviceMediaDb mediaDb;
        FakeCloud cloud;
        FakeTidal tidal;
        FakeQobuz qobuz;
    };
    // Declared before the window, so that it is destroyed after it even where cleanup() did not
    // run.
    std::unique_ptr<Fakes> fakes;
    std::unique_ptr<HomeMain> home;
    decltype(global.windowGeometry) savedGeometry;

    AbstractMainContent *section() const
    {
        // Looked up at each call, so that a wait which polls it finds a section put in later. Null
        // while the window has none.
        const auto sections = home->findChildren<AbstractMainContent *>(QString(), Qt::FindDirectChildrenOnly);
        return sections.isEmpty() ? nullptr : sections.first();
    }
    QPushButton *buttonOf(QWidget *p_parent, const QString &p_text) const
    {
        // Only a visible button counts, so a wait on its text ends when the page is shown, not
        // when it is merely built.
        for (QPushButton *button : p_parent->findChildren<QPushButton *>())
            if (button->text() == p_text && button->isVisible())
                return button;
        return nullptr;
    }
    QPushButton *queueKey() const
    {
        for (QPushButton *button : home->findChild<SectionBottom *>()->findChildren<QPushButton *>())
            if (button->property("type").toString() == "list")
                return button;
        return nullptr;
    }
    bool press(QPushButton *p_button) const
    {
        // A null button gives false, so callers pass a lookup's result on unchecked. The key goes
        // out only after Tab has reached the button.
        if (!p_button || !TabWalk::tabTo(p_button))
            return false;
        QTest::keyClick(p_button, Qt::Key_Space);
        return true;
    }
    // Opens the place p_place names in the window; false where it did not come.
    bool open(const QString &p_place)
    {
        if (p_place == "display") {
            home->changedLeftMainMenu(code(13));
            if (!QTest::qWaitFor([&] { return buttonOf(section(), "Display"); }, 5000))
                return false;
            buttonOf(section(), "Display")->click();
            // The click alone proves nothing: the page counts as open once its slider is visible.
            return QTest::qWaitFor(
                [&] {
                    auto *slider = section()->findChild<QSlider *>();
                    return slider && slider->isVisible();
                },
                5000);
        } else if (p_place == "tidal" || p_place == "qobuz") {
            home->changedLeftMainMenu(code(p_place == "tidal" ? 9 : 11));
            if (!QTest::qWaitFor([&] { return buttonOf(section(), "Setting"); }, 5000))
                return false;
            buttonOf(section(), "Setting")->click();
            // The page counts as open once it offers Log out; init() has set a login for both
            // services.
            return QTest::qWaitFor([&] { return buttonOf(section(), "Log out"); }, 5000);
        } else if (p_place.startsWith("queue")) {
            // As the keyboard opens it: Tab to the bar's key, Space.
            auto *queue = home->findChild<QueuePlayList *>();
            // Both queue places open the panel first; its Edit button coming into view tells that
            // it is open.
            if (!press(queueKey()) || !QTest::qWaitFor([&] { return buttonOf(queue, "Edit"); }, 5000))
                return false;
            if (p_place == "queue, edit")
                return press(buttonOf(queue, "Edit")) && QTest::qWaitFor([&] { return queue->isEditMode(); }, 5000);
        }
        // Music Home needs no step: the window is checked as it starts.
        return true;
    }

private slots:
    void init()
    {
        UiUtil::applyApplicationStyle(qApp);
        QDir().mkpath(SqliteHelper::configFolder());
        fakes = std::make_unique<Fakes>();
        FakeDevice &device = fakes->device;
        // The servers must run before the steps below, which use their addresses and data.
        QVERIFY(device.start() && fakes->mediaDb.start() && fakes->cloud.start() && fakes->tidal.start()
                && fakes->qobuz.start());
        FakeDeviceMember::install(device);
        installPlayState(device);
        installQueues(device);
        FakeDeviceSettings::install(device);
        setSampleQueues(device, 5, "/storage/a");
        device.pointGlobal();
        global.device.setData(QJsonObject{{"deviceIP", device.ip()}});
        FakeCloudMember::serveMember(fakes->cloud, kWalkMember, kWalkToken, QJsonObject{{"no", 12}, {"username", kWalkMember}},
                                     friends(6));
        FakeCloudMember::logIn(kWalkMember, kWalkToken);
        fakes->tidal.pointGlobal();
        global.user_forTidal.setLoginInfo("tidal-access", "tidal-refresh", "US", "tidal-session", 7, "abc");
        global.user_forQobuz.setLoginInfo("qobuz-token", "user@example.invalid", "7", false);
        // The window's width, as the main window tells it.
        savedGeometry = global.windowGeometry;
        global.windowGeometry = {1024, 768, 0, 0};
        // Made only now, so that it starts with the device, the logins and the width already in
        // global.
        home = std::make_unique<HomeMain>();
        home->resize(1024, 768);
        home->resizeForWindow(1024);
        home->show();
        home->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(home.get()));
        home->slot_changedLoginInfo();
        // Six rows for the six friends served above: the left column is filled before a test walks
        // it.
        QTRY_COMPARE(home->findChild<SectionLeft *>()->getFriendPlayListWidgets().size(), 6);
    }
    void cleanup()
    {
        // The window goes first, while the servers it talks to still stand.
        home.reset();
        fakes.reset();
        global.windowGeometry = savedGeometry;
        global.currMainMenuCode = 0;
        global.user_forTidal.clearLoginInfo();
        global.user_forQobuz.clearLoginInfo();
        // The logins are dropped from the database too, not from global alone.
        tidal::ProcCommon(nullptr).clearToken_inDB();
        qobuz::ProcCommon(nullptr).deleteLoginInfo_fromDB();
        FakeCloudMember::logOut();
        global.device.setData(QJsonObject{{"deviceIP", QString()}});
        DialogHook::reset();
        TestKit::flushDeletes();
        TestKit::clearApplicationStyle();
    }

    void everyStopShows_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("Music Home") << "music";
        QTest::newRow("Setting: display") << "display";
        QTest::newRow("TIDAL: setting") << "tidal";
        QTest::newRow("Qobuz: setting") << "qobuz";
        QTest::newRow("queue panel") << "queue";
        QTest::newRow("queue panel, edit") << "queue, edit";
    }
    void everyStopShows()
    {
        QFETCH(QString, place);
        QVERIFY(open(place));
        // The page's rows and tiles have come.
        QTRY_VERIFY_WITH_TIMEOUT(home->findChildren<NetworkHttp *>().isEmpty(), 10000);
        // Opening the Setting section leaves the window inactive on the
        // test's screen; a person's click makes it active again.
        home->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(home.get()));
        // Counted over the whole window, not the opened page alone.
        QCOMPARE(TabWalk::warnBlindStops(home.get()), 0);
    }
};

LIRK_TEST(TestWindowTabStops)
#include "tst_windowtabstops.moc"
