// Every stop the Tab key reaches on Music Home, a Setting page, the
// logged-in member's page and the Setting section round it (top bar, menu),
// each shown alone, is a control a person can see, and shows the keyboard's
// mark (the shared walk of tabwalk.h judges it).
#include "tabwalk.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/global.h"
#include "core/sqlitehelper.h"
#include "core/usertable.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicerecentalbums.h"
#include "librarydbfixture.h"
#include "memberfakes.h"
#include "music/musichome.h"
#include "setting/settingdisplay.h"
#include "setting/settingmain.h"
#include "setting/settingmypage.h"
#include "widget/uiutil.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// Title follows the number, so 1 gives "List 1"; the track total is 3 for each list made here.
QJsonObject tabPlaylist(int p_no, const QString &p_type)
{
    return QJsonObject{{"no", p_no}, {"title", QString("List %1").arg(p_no)}, {"type", p_type}, {"totalcount", 3}};
}

} // namespace

class TestTabStopMarks : public QObject {
    Q_OBJECT
    FakeCloud *cloud = nullptr;
    // Both fakes are filled in by MemberFakes::start() in init() and deleted in cleanup(), so each
    // data row gets a fresh pair.
    FakeDevice *device = nullptr;

private slots:
    // Runs before each row. The served member, the My page data and the log-in must all use the
    // same token, "ann-token", or the page would ask as somebody the fake cloud was not told of.
    void init()
    {
        UiUtil::applyApplicationStyle(qApp);
        QVERIFY(MemberFakes::start(cloud, device));
        FakeDeviceRecentAlbums::install(*device, FakeDeviceRecentAlbums::makeAlbums(12, 12));
        global.flagConnected = true;
        MediaDbSpec spec;
        spec.tracks = 40;
        spec.albums = 12;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));
        QDir().mkpath(SqliteHelper::configFolder());
        UserTable::clear();
        FakeCloudMember::serveMember(*cloud, "ann", "ann-token", QJsonObject{{"email", "ann@member.invalid"}},
                                     QJsonArray());
        // The second list starts at 11, so no playlist number occurs twice across the two, and it
        // mixes both types.
        FakeCloudMember::installMyPage(*cloud, "ann-token", QJsonArray{tabPlaylist(1, "music"), tabPlaylist(2, "music")},
                                       QJsonArray{tabPlaylist(11, "youtube"), tabPlaylist(12, "music")});
        FakeCloudMember::logIn("ann", "ann-token");
    }
    // Logs the member out while the fakes still exist, then undoes what init() set for the whole
    // application: the connected flag, the user table and the style.
    void cleanup()
    {
        global.flagConnected = false;
        FakeCloudMember::logOut();
        delete device;
        delete cloud;
        UserTable::clear();
        DialogHook::reset();
        TestKit::flushDeletes();
        TestKit::clearApplicationStyle();
    }

    void everyStopShowsTheMark_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("Music Home") << "music";
        QTest::newRow("Setting: display") << "display";
        QTest::newRow("My page, logged in") << "mypage";
        QTest::newRow("Setting, its bars and menu") << "main";
    }
    void everyStopShowsTheMark()
    {
        QFETCH(QString, page);
        // Owned here, so the page is destroyed when the test function returns, also after a failed
        // check, and so before cleanup() deletes the fakes.
        std::unique_ptr<QWidget> shown;
        // The last branch takes every other name; "mypage" reaches it that way, and so would a
        // misspelt row.
        if (page == "music")
            shown.reset(new MusicHome);
        else if (page == "main")
            shown.reset(new SettingMain);
        else if (page == "display")
            shown.reset(new SettingDisplay);
        else
            shown.reset(new SettingMyPage);
        shown->resize(1300, 900);
        shown->show();
        shown->activateWindow();
        // Keyboard focus goes only to a widget of the active window, so the walk cannot start
        // earlier.
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        // The page's rows and tiles have come.
        QTest::qWait(1500);
        QCOMPARE(TabWalk::warnBlindStops(shown.get()), 0);
    }
};

LIRK_TEST(TestTabStopMarks)
#include "tst_tabstopmarks.moc"
