// Every stop the Tab key reaches in the whole window at 1024x768 (left
// column, top bar, page, play bar, an open queue panel), from the first stop
// round to it again, is a control a person sees and that shows the
// keyboard's mark, in English and in Korean; also with the page left
// scrolled to its end, then Tab into it, and left at its top, then
// shift+Tab into it from the top bar.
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
#include "faketidalcatalogue.h"
#include "home/homemain.h"
#include "home/sectionbottom.h"
#include "home/sectionleft.h"
#include "librarydbfixture.h"
#include "playback/queueplaylist.h"
#include "qobuz/proccommon.h"
#include "tidal/proccommon.h"
#include "widget/keyboardfocusmark.h"
#include "widget/uiutil.h"

#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QString kTabStopsMember = QStringLiteral("ann");
const QString kTabStopsToken = QStringLiteral("ann-token");

QString code(int p_number)
{
    return QString(QChar(p_number));
}

QJsonArray friends(int p_count)
{
    QJsonArray list;
    for (int no = 31; no < 31 + p_count; no++)
        list.append(QJsonObject{{"no", no}, {"username", QString("friend %1").arg(no)}});
    return list;
}

// What the album tile sends: an album's tracks in the item form.
QJsonObject scrolledWalkAlbum()
{
    QJsonArray tracks;
    for (int track = 1; track <= 14; track++)
        tracks.append(QJsonObject{{"id", QString::number(track)}, {"album_id", 1}, {"album", "Album 1"},
                                  {"artist", "Artist 1"}, {"title", QString("Track %1").arg(track)},
                                  {"data", QString("/storage/t%1.flac").arg(track)}});
    return QJsonObject{{"pageCode", "albumInfo"}, {"op_type", 11}, {"op_data", tracks}};
}

// Why p_stop is not wholly in the visible part of a scroll area round it.
QString scrolledWalkOutOfView(const QWidget *p_stop)
{
    for (const QWidget *up = p_stop->parentWidget(); up; up = up->parentWidget()) {
        auto *area = qobject_cast<const QAbstractScrollArea *>(up);
        if (!area || !area->viewport()->isAncestorOf(p_stop))
            continue;
        const QRect place(p_stop->mapTo(area->viewport(), QPoint()), p_stop->size());
        if (!area->viewport()->rect().contains(place))
            return QString("not wholly in the visible part of %1#%2")
                .arg(area->metaObject()->className(), area->objectName());
    }
    return QString();
}

// Walks p_window with shift+Tab from no focus once round: each stop out of
// view or unmarked, one a line.
QStringList backtabBlindStops(QWidget *p_window)
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QStringList blind;
    QList<QWidget *> reached;
    for (int press = 0; press < 300; press++) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == p_window ? focused : p_window, Qt::Key_Backtab,
                        Qt::ShiftModifier);
        QCoreApplication::processEvents();
        focused = QApplication::focusWidget();
        if (!focused)
            return blind << QStringLiteral("the focus left the window");
        if (reached.contains(focused))
            return blind;
        reached << focused;
        QString reason = scrolledWalkOutOfView(focused);
        if (reason.isEmpty() && !KeyboardFocusMark::isMarked(focused))
            reason = QStringLiteral("not marked");
        if (!reason.isEmpty())
            blind << TabWalk::who(focused) + ": " + reason;
    }
    return blind << QStringLiteral("no way back to the first stop");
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
    std::unique_ptr<Fakes> fakes;
    std::unique_ptr<HomeMain> home;
    decltype(global.windowGeometry) savedGeometry;
    QTranslator korean;

    AbstractMainContent *section() const
    {
        const auto sections = home->findChildren<AbstractMainContent *>(QString(), Qt::FindDirectChildrenOnly);
        return sections.isEmpty() ? nullptr : sections.first();
    }
    QPushButton *buttonOf(QWidget *p_parent, const QString &p_text) const
    {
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
        if (!p_button || !TabWalk::tabTo(p_button))
            return false;
        QTest::keyClick(p_button, Qt::Key_Space);
        return true;
    }
    // Opens the Setting section's page whose menu entry reads p_entry.
    bool openSettingPage(const char *p_entry)
    {
        home->changedLeftMainMenu(code(13));
        const QString entry = QCoreApplication::translate("LeftMenuBar", p_entry);
        if (!QTest::qWaitFor([&] { return buttonOf(section(), entry); }, 5000))
            return false;
        buttonOf(section(), entry)->click();
        return true;
    }
    // Every shown scroll area of the section at its end, or at its top;
    // false where none of them scrolls, and so no state is tried.
    bool leaveScrolled(bool p_flagEnd) const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        bool flagScrolls = false;
        for (QScrollArea *area : section()->findChildren<QScrollArea *>()) {
            if (!area->isVisible())
                continue;
            QScrollBar *bar = area->verticalScrollBar();
            bar->setValue(p_flagEnd ? bar->maximum() : bar->minimum());
            flagScrolls = flagScrolls || bar->maximum() > 0;
        }
        return flagScrolls;
    }
    // A service's section at its tab p_tab (its home where none).
    bool openService(const QString &p_service, const char *p_tab)
    {
        const bool flagTidal = p_service == "tidal";
        home->changedLeftMainMenu(code(flagTidal ? 9 : 11));
        const QString tab = QCoreApplication::translate(flagTidal ? "tidal::TidalMain" : "qobuz::QobuzMain", "Setting");
        if (!QTest::qWaitFor([&] { return buttonOf(section(), tab); }, 5000))
            return false;
        if (!p_tab)
            return true;
        buttonOf(section(), tab)->click();
        const QString logOut = QCoreApplication::translate("tidal::AccountRow", "Log out");
        return QTest::qWaitFor([&] { return buttonOf(section(), logOut); }, 5000);
    }
    bool openAlbum()
    {
        // Twenty tracks on the album: the page is longer than the window.
        MediaDbSpec spec;
        spec.albums = 2;
        QString error;
        if (!LibraryDbFixture::install(spec, {}, &error))
            return false;
        section()->goToMoveNewOrderPage(scrolledWalkAlbum());
        return true;
    }
    bool openQueue(bool p_flagEdit)
    {
        // As the keyboard opens it: Tab to the bar's key, Space.
        auto *queue = home->findChild<QueuePlayList *>();
        const QString edit = QCoreApplication::translate("QueuePlayList", "Edit");
        if (!press(queueKey()) || !QTest::qWaitFor([&] { return buttonOf(queue, edit); }, 5000))
            return false;
        return !p_flagEdit
               || (press(buttonOf(queue, edit)) && QTest::qWaitFor([&] { return queue->isEditMode(); }, 5000));
    }
    // Opens the place p_place names in the window; false where it did not come.
    bool open(const QString &p_place)
    {
        if (p_place == "io")
            return openSettingPage("I/O Settings");
        if (p_place == "mypage")
            return openSettingPage("My page");
        if (p_place == "friend")
            return openSettingPage("Manage your friends");
        if (p_place == "album")
            return openAlbum();
        if (p_place == "tidal home") {
            for (const QString &path : {QString("featured/recommended/albums"), QString("master/recommended/albums"),
                                        QString("master/recommended/playlists")})
                routeTidalPagedList(fakes->tidal, path, 40, [](int p_at) { return tidalAlbumJson(p_at + 1); });
            return openService("tidal", nullptr);
        }
        if (p_place == "tidal" || p_place == "qobuz")
            return openService(p_place, "Setting");
        if (p_place.startsWith("queue"))
            return openQueue(p_place == "queue, edit");
        if (p_place == "display") {
            if (!openSettingPage("Display"))
                return false;
            return QTest::qWaitFor(
                [&] {
                    auto *slider = section()->findChild<QSlider *>();
                    return slider && slider->isVisible();
                },
                5000);
        }
        return true;
    }

private slots:
    // Rows whose tag ends so run with the Korean texts.
    static bool isKoreanRow() { return QString(QTest::currentDataTag()).endsWith(QLatin1String(", in Korean")); }

    void init()
    {
        if (isKoreanRow()) {
            QVERIFY(korean.load(QStringLiteral(LIRK_QM_FOLDER "/myapp_ko.qm")));
            QCoreApplication::installTranslator(&korean);
        }
        UiUtil::applyApplicationStyle(qApp);
        QDir().mkpath(SqliteHelper::configFolder());
        fakes = std::make_unique<Fakes>();
        FakeDevice &device = fakes->device;
        QVERIFY(device.start() && fakes->mediaDb.start() && fakes->cloud.start() && fakes->tidal.start()
                && fakes->qobuz.start());
        FakeDeviceMember::install(device);
        installPlayState(device);
        installQueues(device);
        FakeDeviceSettings::install(device);
        setSampleQueues(device, 5, "/storage/a");
        device.pointGlobal();
        global.device.setData(QJsonObject{{"deviceIP", device.ip()}});
        FakeCloudMember::serveMember(fakes->cloud, kTabStopsMember, kTabStopsToken, QJsonObject{{"no", 12}, {"username", kTabStopsMember}},
                                     friends(6));
        FakeCloudMember::logIn(kTabStopsMember, kTabStopsToken);
        fakes->tidal.pointGlobal();
        global.user_forTidal.setLoginInfo("tidal-access", "tidal-refresh", "US", "tidal-session", 7, "abc");
        global.user_forQobuz.setLoginInfo("qobuz-token", "user@example.invalid", "7", false);
        // The window's width, as the main window tells it.
        savedGeometry = global.windowGeometry;
        global.windowGeometry = {1024, 768, 0, 0};
        home = std::make_unique<HomeMain>();
        home->resize(1024, 768);
        home->resizeForWindow(1024);
        home->show();
        home->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(home.get()));
        home->slot_changedLoginInfo();
        QTRY_COMPARE(home->findChild<SectionLeft *>()->getFriendPlayListWidgets().size(), 6);
    }
    void cleanup()
    {
        home.reset();
        fakes.reset();
        global.windowGeometry = savedGeometry;
        global.currMainMenuCode = 0;
        global.user_forTidal.clearLoginInfo();
        global.user_forQobuz.clearLoginInfo();
        tidal::ProcCommon(nullptr).clearToken_inDB();
        qobuz::ProcCommon(nullptr).deleteLoginInfo_fromDB();
        FakeCloudMember::logOut();
        global.device.setData(QJsonObject{{"deviceIP", QString()}});
        DialogHook::reset();
        TestKit::flushDeletes();
        TestKit::clearApplicationStyle();
        QCoreApplication::removeTranslator(&korean);
    }

    void everyStopShows_data()
    {
        QTest::addColumn<QString>("place");
        const QList<QPair<QString, QString>> places{
            {"Music Home", "music"},      {"album page", "album"},        {"Setting: display", "display"},
            {"Setting: I/O", "io"},       {"Setting: My page", "mypage"}, {"Setting: friends", "friend"},
            {"TIDAL: home", "tidal home"}, {"TIDAL: setting", "tidal"},    {"Qobuz: setting", "qobuz"},
            {"queue panel", "queue"},     {"queue panel, edit", "queue, edit"}};
        for (const auto &place : places) {
            QTest::newRow(qPrintable(place.first)) << place.second;
            QTest::newRow(qPrintable(place.first + ", in Korean")) << place.second;
        }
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
        const int blind = TabWalk::warnBlindStops(home.get());
        // For a person comparing with a walk by hand.
        qInfo("%d stops", int(TabWalk::stops(home.get()).size()));
        QCOMPARE(blind, 0);
    }

    // The page left at its end, Tab comes into it from above; left at its
    // top, shift+Tab comes into it from below: each stop comes into view as
    // the focus reaches it, also the first one inside each scroll area.
    void everyStopShowsFromAPageLeftScrolled_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("flagForward");
        const QList<QPair<QString, QString>> places{
            {"Music Home", "music"},  {"Setting: display", "display"}, {"Setting: I/O", "io"},
            {"Setting: My page", "mypage"}, {"Setting: friends", "friend"}, {"album page", "album"},
            {"TIDAL: home", "tidal home"}};
        for (const auto &place : places) {
            QTest::newRow(qPrintable(place.first + ", at its end, Tab")) << place.second << true;
            QTest::newRow(qPrintable(place.first + ", at its top, shift+Tab")) << place.second << false;
        }
    }
    void everyStopShowsFromAPageLeftScrolled()
    {
        QFETCH(QString, place);
        QFETCH(bool, flagForward);
        QVERIFY(open(place));
        QTRY_VERIFY_WITH_TIMEOUT(home->findChildren<NetworkHttp *>().isEmpty(), 10000);
        home->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(home.get()));
        QTest::qWait(300);
        QVERIFY(leaveScrolled(flagForward));
        if (flagForward) {
            QCOMPARE(TabWalk::warnBlindStops(home.get()), 0);
            return;
        }
        const QStringList blind = backtabBlindStops(home.get());
        for (const QString &line : blind)
            qWarning().noquote() << line;
        QCOMPARE(blind.size(), 0);
    }
};

LIRK_TEST(TestWindowTabStops)
#include "tst_windowtabstops.moc"
