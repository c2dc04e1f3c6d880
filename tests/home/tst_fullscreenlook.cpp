// The full-screen now-playing view as the window shows it (the window's
// own picture, not each widget drawn alone): opened twice from the bar's
// title it keeps its title, artist and cover; the remote panel over it has
// every key's picture and no see-through part; once the panel is gone the
// cover and the search box are drawn again, undimmed; the volume popup is
// drawn whole over the page and over the view.
#include "testregistry.h"

#include "core/global.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "fakedeviceplaystate.h"
#include "home/homemain.h"
#include "core/linker.h"
#include "widget/remotebtnitem.h"
#include "home/remotewidget.h"
#include "home/searchremotebar.h"
#include "home/sectionbottom.h"
#include "home/sectionleft.h"
#include "home/volumncontrol.h"
#include "loopbackbases.h"
#include "playback/playfullscreenrelation.h"
#include "widget/clickablelabel.h"
#include "widget/customlineedit.h"
#include "widget/textlonganimation.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

const QString kTitle = QStringLiteral("Track 7");
const QString kArtist = QStringLiteral("Artist 1");

// The window as it is on the screen: what its backing store holds.
QImage onScreen(QWidget *p_window)
{
    QTest::qWait(150); // let pending updates reach the backing store
    return p_window->screen()->grabWindow(p_window->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Share of the widget's opaque pixels (as it draws itself) that the window
// shows otherwise: 0 when the widget is fully drawn and nothing covers it.
double hiddenShare(const QImage &p_screen, QWidget *p_window, QWidget *p_widget)
{
    const QImage own = p_widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint at = p_widget->mapTo(p_window, QPoint(0, 0));
    int opaque = 0;
    int differ = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const QRgb mine = own.pixel(x, y);
            if (qAlpha(mine) < 255 || !p_screen.rect().contains(at + QPoint(x, y)))
                continue;
            ++opaque;
            const QRgb shown = p_screen.pixel(at + QPoint(x, y));
            if (qAbs(qRed(mine) - qRed(shown)) + qAbs(qGreen(mine) - qGreen(shown)) + qAbs(qBlue(mine) - qBlue(shown)) > 24)
                ++differ;
        }
    }
    return opaque == 0 ? 1.0 : double(differ) / opaque;
}

QString describe(QWidget *p_widget, double p_share)
{
    return QString("%1 (%2): %3% not as drawn")
        .arg(p_widget->metaObject()->className(), p_widget->objectName())
        .arg(qRound(p_share * 100));
}

} // namespace

class TestFullScreenLook : public QObject {
    Q_OBJECT

    FakeDevice *device = nullptr;
    FakeHttpServer *files = nullptr;
    FakeHttpServer *outside = nullptr;
    HomeMain *home = nullptr;

    PlayFullScreenRelation *page() const
    {
        for (auto *page : home->findChildren<PlayFullScreenRelation *>())
            if (page->isVisible())
                return page;
        return nullptr;
    }
    ClickableLabel *barTitle() const
    {
        for (auto *label : home->findChild<SectionBottom *>()->findChildren<ClickableLabel *>())
            if (label->text() == kTitle)
                return label;
        return nullptr;
    }
    void openFromBar()
    {
        ClickableLabel *title = barTitle();
        QVERIFY(title);
        QTest::mouseClick(title, Qt::LeftButton);
        QTRY_VERIFY(page());
        QVERIFY(files->waitQuiet());
    }
    void checkDrawn(const QImage &p_screen, const QList<QWidget *> &p_widgets)
    {
        for (QWidget *widget : p_widgets) {
            QVERIFY(widget && widget->isVisible());
            const double share = hiddenShare(p_screen, home, widget);
            // A few edge pixels blend with what lies below (rounded corners).
            QVERIFY2(share < 0.05, qPrintable(describe(widget, share)));
        }
    }
    QList<QWidget *> pageParts() const
    {
        return {page()->findChild<TextLongAnimation *>(), page()->findChild<QLabel *>("lb_artist"),
                page()->findChild<QLabel *>("lb_cover")};
    }

private slots:
    void init()
    {
        device = new FakeDevice;
        files = new FakeHttpServer;
        outside = new FakeHttpServer;
        QVERIFY(device->start() && files->listen() && outside->listen());
        installPlayState(*device);
        installCoverFiles(*files);
        global.port = device->portText();
        global.port_img = QString::number(files->port());
        LoopbackBases::pointGlobalAt(outside->baseUrl());
        global.device.setData(device->deviceData());
        setNowPlaying(*device, QJsonObject{{"playType", "MUSIC"},
                                           {"titleName", kTitle},
                                           {"artistName", kArtist},
                                           {"albumName", "Album 1"},
                                           {"duration", "215000"},
                                           {"curPosition", "61000"},
                                           {"isPlaying", true},
                                           {"thumbnail", QJsonArray{"/covers/album_1.jpg", "", "isShareFile:false",
                                                                    "", "audioId:7"}}});
        home = new HomeMain();
        home->resize(1600, 1000);
        home->show();
        QVERIFY(QTest::qWaitForWindowExposed(home));
        QTRY_VERIFY_WITH_TIMEOUT(barTitle(), 5000);
    }
    void cleanup()
    {
        delete home;
        delete files;
        delete outside;
        delete device;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openedTwiceKeepsTitleAndCover()
    {
        openFromBar();
        openFromBar();
        QCOMPARE(page()->findChild<TextLongAnimation *>()->text(), kTitle);
        QCOMPARE(page()->findChild<QLabel *>("lb_artist")->text(), kArtist);
        checkDrawn(onScreen(home), pageParts());
    }

    // In a window too narrow for the wide menu the view starts right beside
    // the icon column, as the section's pages do, also when it was opened
    // while the window was wide.
    void viewStartsBesideTheNarrowMenu_data()
    {
        QTest::addColumn<bool>("flagOpenedWide");
        QTest::addColumn<int>("section");
        QTest::newRow("opened narrow") << false << 1;
        QTest::newRow("opened wide") << true << 1;
        // The settings' pages ask for less room than the other sections'.
        QTest::newRow("opened narrow in the settings") << false << 13;
        QTest::newRow("opened wide in the settings") << true << 13;
    }
    void viewStartsBesideTheNarrowMenu()
    {
        QFETCH(bool, flagOpenedWide);
        QFETCH(int, section);
        home->changedLeftMainMenu(QString(QChar(section)));
        home->resizeForWindow(1600);
        if (flagOpenedWide)
            openFromBar();
        home->resize(1024, 768);
        home->resizeForWindow(1024);
        if (!flagOpenedWide)
            openFromBar();
        auto *left = home->findChild<SectionLeft *>();
        QTRY_COMPARE(left->width(), left->minimumWidth());
        const QImage shown = onScreen(home);
        shown.save(QDir::temp().filePath(QString("lirk-fullscreen-1024-%1-%2.png").arg(flagOpenedWide).arg(section)));
        QCOMPARE(page()->mapTo(home, QPoint(0, 0)).x(), left->geometry().right() + 1);
        QCOMPARE(page()->width(), home->width() - left->width());
    }

    void remotePanelOverTheViewIsWhole()
    {
        openFromBar();
        home->showRemote(true);
        auto *remote = home->findChild<RemoteWidget *>();
        QVERIFY(remote->isVisible());
        QVERIFY(device->server().waitQuiet());
        QWidget *panel = remote->findChild<QWidget *>("remoteWidget");
        // What happens while the panel is open: the cover (the backdrop
        // behind the view) arrives again, single keys redraw.
        emit Linker::getInstance()->signal_showPlayScreenBG(page()->findChild<QLabel *>("lb_cover")->pixmap(Qt::ReturnByValue));
        QTest::qWait(50);
        for (QWidget *key : panel->findChildren<RemoteBtnItem *>())
            key->update();
        const QImage withRemote = onScreen(home);
        withRemote.save(QDir::temp().filePath("lirk-fullscreen-remote.png"));
        checkDrawn(withRemote, {panel});

        home->showRemote(false);
        QVERIFY(!remote->isVisible());
        emit Linker::getInstance()->signal_showPlayScreenBG(page()->findChild<QLabel *>("lb_cover")->pixmap(Qt::ReturnByValue));
        const QImage after = onScreen(home);
        after.save(QDir::temp().filePath("lirk-fullscreen-after-remote.png"));
        QList<QWidget *> parts = pageParts();
        parts << home->findChild<SearchRemoteBar *>()->getSearchField();
        checkDrawn(after, parts);
    }

    // The volume popup opened from the bar, over the page and over the
    // view, while what lies below it redraws: its middle and its keys are
    // drawn, at the usual and at a large window size.
    void volumePopupIsWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("overView");
        QTest::newRow("1600x1000 page") << QSize(1600, 1000) << false;
        QTest::newRow("1600x1000 view") << QSize(1600, 1000) << true;
        QTest::newRow("2560x1440 view") << QSize(2560, 1440) << true;
    }
    void volumePopupIsWhole()
    {
        QFETCH(QSize, size);
        QFETCH(bool, overView);
        home->resize(size);
        if (overView)
            openFromBar();
        QPushButton *sound = nullptr;
        for (QPushButton *button : home->findChild<SectionBottom *>()->findChildren<QPushButton *>())
            if (button->property("type").toString() == "sound")
                sound = button;
        QVERIFY(sound);
        QTest::mouseClick(sound, Qt::LeftButton);
        auto *volume = home->findChild<VolumnControl *>();
        QTRY_VERIFY(volume->isVisible());
        QVERIFY(device->server().waitQuiet());
        if (overView)
            emit Linker::getInstance()->signal_showPlayScreenBG(
                page()->findChild<QLabel *>("lb_cover")->pixmap(Qt::ReturnByValue));
        home->findChild<SectionBottom *>()->update();
        const QImage shown = onScreen(home);
        shown.save(QDir::temp().filePath(QString("lirk-volume-%1x%2.png").arg(size.width()).arg(size.height())));
        checkDrawn(shown, {volume->findChild<QWidget *>("widget_volumn")});
        // "+" and "-" are white on their grey circles.
        for (RemoteBtnItem *key : volume->findChildren<RemoteBtnItem *>()) {
            const QRect rect(key->mapTo(home, QPoint(0, 0)), key->size());
            int light = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    light += qGray(shown.pixel(x, y)) > 200 ? 1 : 0;
            QVERIFY2(light > 10, qPrintable("key " + key->property("httpId").toString() + " draws no picture"));
        }
    }
};

LIRK_TEST(TestFullScreenLook)
#include "tst_fullscreenlook.moc"
