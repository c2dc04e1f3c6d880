// Every stop the Tab key reaches on Music Home, a Setting page, the
// logged-in member's page and the Setting section round it (top bar, menu) is a control a person can see, and shows the
// keyboard's mark: its picture with the mark differs from its picture
// without it.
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
#include "widget/keyboardfocusmark.h"
#include "widget/uiutil.h"

#include <QDir>
#include <QLabel>
#include <QStyle>
#include <QtTest>

#include <memory>

namespace {

QJsonObject tabPlaylist(int p_no, const QString &p_type)
{
    return QJsonObject{{"no", p_no}, {"title", QString("List %1").arg(p_no)}, {"type", p_type}, {"totalcount", 3}};
}

QString describe(const QWidget *p_widget)
{
    return QString("%1 \"%2\" %3x%4 in %5")
        .arg(p_widget->metaObject()->className(), p_widget->objectName())
        .arg(p_widget->width())
        .arg(p_widget->height())
        .arg(p_widget->parentWidget() ? p_widget->parentWidget()->metaObject()->className() : "-");
}

QImage pictureWith(QWidget *p_widget, bool p_flagMark)
{
    p_widget->setProperty(KeyboardFocusMark::propertyName, p_flagMark);
    p_widget->style()->unpolish(p_widget);
    p_widget->style()->polish(p_widget);
    QCoreApplication::processEvents();
    return p_widget->grab().toImage();
}

// What no stop may be: hidden, too small to see, or showing no mark.
QString faultOf(QWidget *p_stop)
{
    if (!p_stop->isVisible() || p_stop->width() < 4 || p_stop->height() < 4)
        return "not visible";
    const QImage marked = pictureWith(p_stop, true);
    const QImage plain = pictureWith(p_stop, false);
    pictureWith(p_stop, true);
    return marked == plain ? QStringLiteral("shows no mark") : QString();
}

} // namespace

class TestTabStopMarks : public QObject {
    Q_OBJECT
    FakeCloud *cloud = nullptr;
    FakeDevice *device = nullptr;

private slots:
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
        FakeCloudMember::installMyPage(*cloud, "ann-token", QJsonArray{tabPlaylist(1, "music"), tabPlaylist(2, "music")},
                                       QJsonArray{tabPlaylist(11, "youtube"), tabPlaylist(12, "music")});
        FakeCloudMember::logIn("ann", "ann-token");
    }
    void cleanup()
    {
        global.flagConnected = false;
        FakeCloudMember::logOut();
        delete device;
        delete cloud;
        UserTable::clear();
        DialogHook::reset();
        TestKit::flushDeletes();
        delete qApp->findChild<KeyboardFocusMark *>();
        qApp->setStyleSheet(QString());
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
        std::unique_ptr<QWidget> shown;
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
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        // The page's rows and tiles have come.
        QTest::qWait(1500);
        QStringList faults;
        const QList<QWidget *> stops = TabWalk::stops(shown.get(), [&faults](QWidget *p_stop) {
            const QString fault = faultOf(p_stop);
            if (!fault.isEmpty())
                faults << describe(p_stop) + ": " + fault;
        });
        QVERIFY(!stops.isEmpty());
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(stops.size()) + " stops; " + faults.join("\n")));
    }
};

LIRK_TEST(TestTabStopMarks)
#include "tst_tabstopmarks.moc"
