// The first-run pages and the main window: the way from a fresh
// configuration to the home layout, the window's identity, size and font,
// and the stored device it starts with.
#include "testregistry.h"

#include "core/appsettings.h"
#include "core/secretstore.h"
#include "home/homemain.h"
#include "home/mainwindow.h"
#include "widget/searchdevicewidget.h"
#include "intro/introregister.h"
#include "intro/introwelcome.h"
#include "intro/introwifi.h"
#include "qobuz/proccommon.h"
#include "shellfixture.h"
#include "testscreen.h"
#include "widget/clickablewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Hands out a fresh QSettings by value on each call, which works without a copy because a returned
// temporary is constructed in place. QSettings objects on the same store share their data within a
// process, so a value set through one temporary is seen by the next call and by the window.
QSettings appSettings()
{
    return QSettings(AppSettings::organizationName, AppSettings::applicationName);
}

// Goes through the page's descendants and takes the first button whose text matches exactly, case
// included. A miss gives null and the callers click the result directly, so the texts used here
// must follow the labels of the pages.
QPushButton *button(QWidget *p_page, const QString &p_text)
{
    for (QPushButton *btn : p_page->findChildren<QPushButton *>())
        if (btn->text() == p_text)
            return btn;
    return nullptr;
}

// Leaves the settings and local files as a first start finds them.
void resetConfiguration()
{
    // The settings and files last from one run to the next, while the global device record lives
    // in memory and outlasts a window. All of them have to go, or the next window could still find
    // a device from the test before.
    appSettings().clear();
    QFile::remove(SqliteHelper::pathLocal());
    QFile::remove(SqliteHelper::pathLirk());
    shell::clearGlobalDevice();
}

} // namespace

// Each test here starts from an empty configuration with a running fixture, makes its own window
// and drives it through the page buttons, as a user would. The tests share the two pointers below.
// init() makes the fixture, the test or reachRegisterPage() makes the window, and cleanup()
// deletes both.
class TestIntroPages : public QObject {
    Q_OBJECT
private:
    // Owned by this class. It stands from init() to cleanup(), so tests may use its fake device
    // throughout.
    ShellFixture *fx = nullptr;
    // Owned by this class and null until a test makes a window. One test deletes it midway and
    // makes another, so it must point to the current window or be null when cleanup() runs.
    MainWindow *window = nullptr;

    // Usable only while the intro is up, since a window that starts on the home layout has no
    // intro stack.
    QWidget *page() const { return window->introStack()->currentWidget(); }

    // Walks welcome and Wi-Fi and waits for the scan to list the fake device.
    IntroRegister *reachRegisterPage()
    {
        // QVERIFY returns without a value, so it cannot be used in a function that returns a
        // pointer. A step that fails therefore gives null, and the calling test checks for that.
        window = new MainWindow;
        window->resize(1300, 900);
        window->show();
        // A missing stack means the window did not start with the intro. Testing it first matters
        // because page() goes through the stack.
        if (!window->introStack() || !qobject_cast<IntroWelcome *>(page()))
            return nullptr;
        button(page(), "start")->click();
        if (!qobject_cast<IntroWifi *>(page()))
            return nullptr;
        button(page(), "next")->click();
        auto *reg = qobject_cast<IntroRegister *>(page());
        // The request shows that the scan has reached the fake device. The reply still has to be
        // handled before the device is listed, which the next wait covers.
        if (!reg || !fx->device.waitFor("device_name"))
            return nullptr;
        if (!QTest::qWaitFor([reg] { return reg->searchWidget()->hasFoundDevice(); }, 5000))
            return nullptr;
        return reg;
    }

    // A QVERIFY that fails in here leaves only this helper. The calling test goes on, although it
    // is already marked as failed.
    void selectFoundDevice(IntroRegister *p_reg)
    {
        auto *row = p_reg->findChild<ClickableWidget *>("wg_deviceTotal");
        QVERIFY(row);
        // A press without a release is enough, so the row has to select on press and not on click.
        QTest::mousePress(row, Qt::LeftButton);
        QVERIFY(p_reg->searchWidget()->isSelectedDevice());
    }

private slots:
    void init()
    {
        // Done before the test as well as after it, because a run that was broken off never
        // reaches cleanup() and leaves its settings on disk.
        resetConfiguration();
        fx = new ShellFixture;
        QVERIFY(fx->start());
    }
    void cleanup()
    {
        // The window goes first, so that it never outlives the fake device it talks to. Deleting
        // null is harmless, which covers a test that failed before it made a window.
        delete window;
        window = nullptr;
        delete fx;
        fx = nullptr;
        // Objects given to deleteLater() normally wait for the event loop. This sends their
        // pending deletions now, so they are gone before the configuration is reset and the next
        // test begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetConfiguration();
    }

    void pagesComeInOrderAndTheScanStartsByItself()
    {
        window = new MainWindow;
        window->resize(1300, 900);
        window->show();
        QVERIFY(window->introStack());
        QCOMPARE(window->centralWidget(), window->introStack());
        // Home must not exist behind the intro, as completing the register page is what creates
        // it.
        QVERIFY(!window->homeMain());
        QVERIFY(qobject_cast<IntroWelcome *>(page()));
        QVERIFY(shell::showsLabel(page(), "Welcome to DADORududiz."));

        button(page(), "start")->click();
        QVERIFY(qobject_cast<IntroWifi *>(page()));
        QVERIFY(shell::showsLabel(page(), "Connecting to the Internet"));
        // The scan belongs to the register page, so no request may have gone out by the time the
        // Wi-Fi page appears.
        QCOMPARE(fx->device.requests("device_name").size(), 0);

        button(page(), "next")->click();
        auto *reg = qobject_cast<IntroRegister *>(page());
        QVERIFY(reg);
        QVERIFY(shell::showsLabel(reg, "Register LIRK"));
        QVERIFY(fx->device.waitFor("device_name"));
        // The device answers through the event loop, so the listing is retried and not read once.
        QTRY_VERIFY(reg->searchWidget()->hasFoundDevice());
    }

    // Only the page in view is built: the Wi-Fi page and the register page
    // with its device search come when they are first shown.
    void laterPagesAreBuiltWhenFirstShown()
    {
        window = new MainWindow;
        window->resize(1300, 900);
        window->show();
        QCOMPARE(window->introStack()->count(), 3);
        QCOMPARE(window->findChildren<AbstractIntroPage *>().size(), 1);
        QVERIFY(!window->findChild<SearchDeviceWidget *>());
        button(page(), "start")->click();
        QCOMPARE(window->findChildren<AbstractIntroPage *>().size(), 2);
        QVERIFY(!window->findChild<SearchDeviceWidget *>());
        // Reaching the second page must not build the third, whose place is still held by
        // something other than an intro page.
        QVERIFY(!qobject_cast<AbstractIntroPage *>(window->introStack()->widget(2)));
        button(page(), "next")->click();
        QCOMPARE(window->findChildren<AbstractIntroPage *>().size(), 3);
        QVERIFY(window->findChild<SearchDeviceWidget *>());
        QCOMPARE(window->introStack()->count(), 3);
        QCOMPARE(window->introStack()->currentIndex(), 2);
    }

    // The second row needs a selected device, since without one the first refusal would come
    // before the store is tried.
    void completeRefusedStaysOnThePage_data()
    {
        QTest::addColumn<bool>("flagSelect");
        QTest::addColumn<bool>("flagBrokenStore");
        QTest::addColumn<QString>("toast");
        QTest::newRow("nothing selected") << false << false << "Please select a LIRK device.";
        QTest::newRow("device cannot be stored") << true << true << "LIRK device connection failed.";
    }
    // Runs one refusal for each row and then checks that nothing has moved on: the same page, no
    // home, no finished mark in the settings and no message to the device.
    void completeRefusedStaysOnThePage()
    {
        QFETCH(bool, flagSelect);
        QFETCH(bool, flagBrokenStore);
        QFETCH(QString, toast);
        IntroRegister *reg = reachRegisterPage();
        QVERIFY(reg);
        if (flagSelect)
            selectFoundDevice(reg);
        // These 4096 bytes lack the SQLite file header, so the file cannot be read as a database.
        // It is written after the register page is reached, so the window itself was built without
        // the broken file.
        if (flagBrokenStore)
            shell::writeFile(SqliteHelper::pathLocal(), QByteArray(4096, 'x'));

        button(reg, "Complete")->click();
        // Comparing the whole list also checks that exactly one message is shown, not just that
        // the expected one is among them.
        QTRY_COMPARE(ToastProbe::texts(reg), QStringList{toast});
        QCOMPARE(page(), reg);
        QVERIFY(!window->homeMain());
        // The key has to stay absent, not merely keep some value, because a start without it opens
        // the intro again.
        QVERIFY(!appSettings().contains(AppSettings::key_tutorial));
        // With the broken file in place there is no table to read, so the check is made only for
        // the other row.
        if (!flagBrokenStore)
            QVERIFY(shell::storedDeviceIPs().isEmpty());
        QCOMPARE(fx->device.requests("device_connected").size(), 0);
    }

    void completingOpensHomeAndLaterStartsGoStraightThere()
    {
        // A copy left from an earlier device, the size of the new one's.
        shell::writeFile(SqliteHelper::pathLirk(), "left from another device");
        IntroRegister *reg = reachRegisterPage();
        QVERIFY(reg);
        // A QPointer turns null when its object is destroyed, so the end of the stack can be seen
        // without touching a dangling pointer.
        QPointer<QStackedWidget> intro = window->introStack();
        selectFoundDevice(reg);
        button(reg, "Complete")->click();

        // Checked without waiting, so home has to be in place by the time the click returns.
        QVERIFY(window->homeMain());
        QCOMPARE(window->centralWidget(), window->homeMain());
        // The clicked button sits inside this stack, so the stack may be deleted a little later
        // than the click. The check therefore retries.
        QTRY_VERIFY(!intro);
        // A stored false marks the intro as done. It differs from a missing key, which stands for
        // a first start.
        QCOMPARE(appSettings().value(AppSettings::key_tutorial), QVariant(false));
        QCOMPARE(shell::storedDeviceIPs(), QStringList{fx->device.ip()});
        QVERIFY(fx->device.waitFor("device_connected"));
        QVERIFY(fx->device.last("device_connected").json().contains("connectIP"));
        // The old copy is gone, so the new device's database comes down.
        QTRY_COMPARE_WITH_TIMEOUT(fx->mediaDb.count(), 1, 5000);
        // The served count can reach 1 before the file is complete on disk. Tables that can be
        // read show that the database has arrived and replaced the old text.
        QTRY_VERIFY_WITH_TIMEOUT(!SqliteProbe::tables(SqliteHelper::pathLirk()).isEmpty(), 15000);

        delete window;
        window = nullptr;
        // Without this the second window could find the IP still in memory, and the check below
        // would say nothing about the stored device.
        shell::clearGlobalDevice();
        window = new MainWindow;
        QVERIFY(!window->introStack());
        QVERIFY(window->homeMain());
        QCOMPARE(global.device.getDeviceIP(), fx->device.ip());
        // Two messages are expected in all, as the first window's connection counts as one.
        QVERIFY(fx->device.waitFor("device_connected", 2));
    }
};

// These tests make their windows as local variables, so each window is gone before cleanup() runs.
// What carries over between tests is the configuration and the pretended screen size, and
// cleanup() puts both back.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080)); }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetConfiguration();
        // One test shrinks the screen to 1024 x 768, and the others expect the large one even when
        // that test fails halfway.
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080));
    }

    void titleAndMinimumSize()
    {
        MainWindow window;
        QCOMPARE(window.windowTitle(), QString("LIRK ZERERIZ 3.7.10"));
        QCOMPARE(window.minimumSize(), QSize(1024, 800));
        // Qt holds a resize to the minimum size, so 640 x 480 ends up as 1024 x 800.
        window.resize(640, 480);
        QCOMPARE(window.size(), QSize(1024, 800));
    }

    // On a 1024 x 768 screen the window opens inside what the task bar
    // leaves, whatever size was kept from a larger screen, so the bottom bar
    // is seen; the minimum size yields where the screen is lower.
    void windowNeverOpensLargerThanTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("kept from a large screen") << 1600 << 1000;
        QTest::newRow("the smallest size") << 1024 << 800;
    }
    void windowNeverOpensLargerThanTheScreen()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // The task bar takes 40 of the 768 pixels, leaving 728. That is less than the usual
        // minimum height of 800, so the minimum has to give way.
        const QRect freeArea(0, 0, 1024, 728);
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1024, 768), freeArea);
        appSettings().setValue(AppSettings::key_width, width);
        appSettings().setValue(AppSettings::key_height, height);
        MainWindow window;
        window.restoreWindowSize();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame geometry includes the title bar and borders, which have to fit as well. It is
        // retried because the window may settle only after it is shown.
        QTRY_VERIFY2(freeArea.contains(window.frameGeometry()),
                     qPrintable(QString("%1 x %2 at %3,%4").arg(window.width()).arg(window.height())
                                    .arg(window.x()).arg(window.y())));
        // The minimum may fall short of the free area by at most 9 pixels. The height limit must
        // then be at least 719, so it yields no further than needed.
        QVERIFY(freeArea.width() - window.minimumWidth() < 10 && freeArea.height() - window.minimumHeight() < 10);
    }

    void noUsableStoredWidthMaximizes_data()
    {
        QTest::addColumn<QVariant>("width");
        QTest::newRow("none stored") << QVariant();
        QTest::newRow("zero") << QVariant(0);
        QTest::newRow("negative") << QVariant(-20);
    }
    void noUsableStoredWidthMaximizes()
    {
        QFETCH(QVariant, width);
        // An invalid QVariant stands for a key that was never written, so nothing is stored for
        // that row.
        if (width.isValid())
            appSettings().setValue(AppSettings::key_width, width);
        MainWindow window;
        window.restoreWindowSize();
        QVERIFY(window.windowState() & Qt::WindowMaximized);
    }

    void sizeAtCloseIsTheSizeOfTheNextStart()
    {
        {
            MainWindow window;
            window.restoreWindowSize();
            // With no stored width the restore has just maximized the window. That state has to go
            // first, so that 1300 x 900 becomes the real size.
            window.setWindowState(Qt::WindowNoState);
            window.resize(1300, 900);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Closing is what stores the size. The inner scope then destroys this window before
            // the next one is made.
            QVERIFY(window.close());
        }
        QCOMPARE(appSettings().value(AppSettings::key_width).toInt(), 1300);
        QCOMPARE(appSettings().value(AppSettings::key_height).toInt(), 900);
        MainWindow next;
        next.restoreWindowSize();
        QVERIFY(!(next.windowState() & Qt::WindowMaximized));
        QCOMPARE(next.size(), QSize(1300, 900));
    }

    // The table is read only when the record lacks an IP or a token.
    void storedDeviceFillsAnIncompleteRecord_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expectedIP");
        QTest::addColumn<QString>("expectedToken");
        // The last two rows show that the stored record replaces both fields. A record with a
        // token but no IP loses its own token too.
        QTest::newRow("complete record kept") << "127.0.0.9" << "kept-token" << "127.0.0.9" << "kept-token";
        QTest::newRow("no token") << "127.0.0.9" << "" << "127.0.0.1" << "fake-token-0001";
        QTest::newRow("no IP") << "" << "kept-token" << "127.0.0.1" << "fake-token-0001";
    }
    void storedDeviceFillsAnIncompleteRecord()
    {
        QFETCH(QString, ip);
        QFETCH(QString, token);
        QFETCH(QString, expectedIP);
        QFETCH(QString, expectedToken);
        // Made while the table is still empty, so the window's own start cannot fill the record.
        // The explicit load further down is then the only thing under test.
        MainWindow window;
        FakeDevice stored;
        QVERIFY(stored.start());
        // Ties the fake device's token to the text written in the data rows, so a change there
        // fails here with a clear cause.
        QCOMPARE(stored.token(), QString("fake-token-0001"));
        QVERIFY(shell::storeDevice(stored.deviceData()));
        global.device.setData(QJsonObject{{"deviceIP", ip}, {"deviceLirkToken", token}});
        window.loadDeviceFromDB();
        QCOMPARE(global.device.getDeviceIP(), expectedIP);
        // The IP is there at once, but the token may arrive later from the credential store, so
        // only the token is retried.
        QTRY_COMPARE(global.device.getDeviceLirkToken(), expectedToken);
    }

    // A credential store that answers late (a locked keyring asking for
    // its password) holds nothing up: the window is built at once, no
    // event loop runs inside a wait for the store (it would hold back the
    // user's clicks), the device is polled meanwhile, and the stored
    // secrets arrive once the store answers.
    void slowCredentialStoreHoldsNothingUp()
    {
        ShellFixture fx;
        QVERIFY(fx.start());
        QVERIFY(shell::storeDevice(fx.device.deviceData()));
        qobuz::UserLoginInfo login;
        login.email = "member@example.invalid";
        login.password = "qobuz-password";
        login.token = "qobuz-token";
        login.user_id = "5";
        qobuz::ProcCommon(nullptr).saveLoginInfo_toDB(login);
        // Marks the intro as done, so the window goes straight home and loads the stored device
        // and login.
        appSettings().setValue(AppSettings::key_tutorial, false);
        shell::clearGlobalDevice();
        global.user_forQobuz.clearLoginInfo();

        // Long enough that a window built on a busy machine still shows it
        // was not waiting for the store, which answers only after this.
        const int delayMs = 6000;
        // Set after the device and login are saved, so the delay applies to what the window asks
        // for.
        SecretStore::setAnswerDelayForTest(delayMs);
        int deepestLoop = 0;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&deepestLoop] {
            // The loop level rises only inside a running exec(). The test's own waits process
            // events without one, so a level above 0 means that other code started a nested loop,
            // in which this timer would fire too.
            deepestLoop = qMax(deepestLoop, QThread::currentThread()->loopLevel());
        });
        probe.start(20);
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<MainWindow>();
        QVERIFY2(clock.elapsed() < delayMs, qPrintable(QString("built in %1 ms, loop level %2").arg(clock.elapsed()).arg(deepestLoop)));
        // The IP has to be known at once, without waiting for the store's answer.
        QCOMPARE(global.device.getDeviceIP(), fx.device.ip());
        QVERIFY(fx.device.waitFor("get_current_state", 2, delayMs));
        // Checked again after the wait, so the two polls surely came before the store could
        // answer.
        QVERIFY2(clock.elapsed() < delayMs, qPrintable(QString("polled twice after %1 ms").arg(clock.elapsed())));

        // Allows 24000 ms, four times the delay, because secrets fetched one after another would
        // each wait for it.
        QTRY_COMPARE_WITH_TIMEOUT(global.user_forQobuz.getEmail(), login.email, 4 * delayMs);
        QCOMPARE(global.user_forQobuz.getUserAuthToken(), login.token);
        QCOMPARE(deepestLoop, 0);
        // The delay is shared by the whole process, so it goes back to 0 before the login is
        // deleted and other tests run.
        SecretStore::setAnswerDelayForTest(0);
        window.reset();
        qobuz::ProcCommon(nullptr).deleteLoginInfo_fromDB();
        global.user_forQobuz.clearLoginInfo();
    }

    void fontFileOrNamedFamily_data()
    {
        QTest::addColumn<QByteArray>("fileBytes");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QFile dejavu("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        const QByteArray font = dejavu.open(QIODevice::ReadOnly) ? dejavu.readAll() : QByteArray();
        // -1: the family's default size, not checked.
        QTest::newRow("no file") << QByteArray() << QString("나눔스퀘어") << -1;
        QTest::newRow("file that cannot be loaded") << QByteArray("not a font") << QString("나눔스퀘어") << -1;
        // On a machine without this font the row is left out, and the two fallback rows still run.
        if (!font.isEmpty())
            QTest::newRow("loadable file") << font << QString("DejaVu Sans") << 16;
    }
    void fontFileOrNamedFamily()
    {
        QFETCH(QByteArray, fileBytes);
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        // The window sets the font for the whole application, so the old one is kept and put back
        // at the end.
        const QFont before = QApplication::font();
        const QString path = QCoreApplication::applicationDirPath() + "/font/NanumSquareR.ttf";
        // The test overwrites and then deletes this path, so a file already there must stop it
        // first.
        QVERIFY(!QFileInfo::exists(path));
        if (!fileBytes.isEmpty())
            shell::writeFile(path, fileBytes);
        // The file lives only while the window is made: the folder is shared.
        {
            MainWindow window;
            // The font is read while the window is constructed, so the file can go right after.
            // rmdir removes only an empty folder, so one that holds other files stays.
            QFile::remove(path);
            QDir().rmdir(QFileInfo(path).absolutePath());
            QCOMPARE(QApplication::font().family(), family);
            // Bold goes with the loaded file alone: a size of 16 expects it, and -1 expects a
            // regular font.
            QCOMPARE(QApplication::font().bold(), pointSize == 16);
            if (pointSize > 0)
                QCOMPARE(QApplication::font().pointSize(), pointSize);
        }
        QApplication::setFont(before);
    }
};

// The picture keeps 8 to 9 on the left; the text panel takes the rest, never
// under 960 pixels.
class TestIntroLayout : public QObject {
    Q_OBJECT
private slots:
    void pictureAndTextPanel_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("panel");
        // The picture is at least 960 x 1080, so a 900 pixel high window cuts it. The panel keeps
        // its 960 pixels and starts at 1300 - 960 = 340, over part of the picture.
        QTest::newRow("small window") << QSize(1300, 900) << QSize(960, 1080) << QRect(340, 0, 960, 900);
        QTest::newRow("full HD") << QSize(1920, 1080) << QSize(960, 1080) << QRect(960, 0, 960, 1080);
        QTest::newRow("wide, ratio exactly 1.125") << QSize(2560, 1440) << QSize(1280, 1440)
                                                   << QRect(1280, 0, 1280, 1440);
        // 1600 x 8 / 9 is 1422.2, rounded up to 1423, which is wider than the window. The panel
        // still gets 960 pixels and starts at 440.
        QTest::newRow("tall") << QSize(1400, 1600) << QSize(1423, 1600) << QRect(440, 0, 960, 1600);
        // 2000 x 8 / 9 rounds up to 1778, and the remaining 3000 - 1778 = 1222 pixels go to the
        // panel.
        QTest::newRow("tall and wide") << QSize(3000, 2000) << QSize(1778, 2000) << QRect(1778, 0, 1222, 2000);
    }
    // The picture, decoded beside the window's building (ahead of the page
    // or with it), is the resource's own, there from the page's first show.
    void pictureIsTheResourcesFromTheFirstShow_data()
    {
        QTest::addColumn<bool>("flagAhead");
        QTest::newRow("decoded with the page") << false;
        QTest::newRow("decoded ahead of the page") << true;
    }
    void pictureIsTheResourcesFromTheFirstShow()
    {
        QFETCH(bool, flagAhead);
        QStackedWidget stack;
        // A default-made future holds no result, which tells the page to decode the picture
        // itself. The other row hands in a decoding that has already been started.
        auto *welcome = new IntroWelcome(
            &stack, flagAhead ? AbstractIntroPage::decodePicture(IntroWelcome::picture) : std::future<QImage>());
        stack.addWidget(welcome);
        QVERIFY(welcome->imageLabel()->pixmap(Qt::ReturnByValue).isNull());
        stack.show();
        // Read straight after show() with no events processed in between, so the page has to set
        // the picture during the show itself.
        const QImage shown = welcome->imageLabel()->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, QPixmap(IntroWelcome::picture).toImage());
    }

    void pictureAndTextPanel()
    {
        QFETCH(QSize, page);
        QFETCH(QSize, picture);
        QFETCH(QRect, panel);
        // Held as the window holds it: in a stack whose own minimum wins over
        // the picture's, so a smaller window cuts the picture.
        QStackedWidget stack;
        stack.setMinimumSize(1024, 800);
        auto *welcome = new IntroWelcome(&stack);
        stack.addWidget(welcome);
        stack.resize(page);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        QCOMPARE(welcome->size(), page);
        // The label keeps the picture's full size even where the stack is smaller, so the cut
        // comes from the window and not from scaling.
        QCOMPARE(welcome->imageLabel()->size(), picture);
        QCOMPARE(welcome->textPanel()->geometry(), panel);
    }
};

// The classes with Q_OBJECT are declared in this source file, so the generated moc code has to be
// included at its end.
LIRK_TEST(TestIntroPages)
LIRK_TEST(TestIntroLayout)
LIRK_TEST(TestMainWindow)

#include "tst_intro.moc"
