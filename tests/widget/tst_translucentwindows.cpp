// Windows with see-through corners: see-through only where a compositing
// manager draws them over what lies beneath; without one opaque, every
// pixel painted, the corners in the panel's colour rather than left clear
// (which a plain X11 screen shows black).
#include "testregistry.h"

#include "core/global.h"
#include "home/dialogwakeup.h"
#include "login/dialoglogin.h"
#include "login/webloginframe.h"
#include "playback/optionpopup.h"
#include "playback/optionpopupvideodisplay.h"
#include "playback/optmorepopup.h"
#include "playback/popuputil.h"
#include "qobuz/dialoglogin_forqobuz.h"
#include "widget/abstractdialog.h"
#include "widget/dialogconfirm.h"
#include "widget/translucencyutil.h"

#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using WindowMaker = std::function<QWidget *(QWidget *p_parent)>;

// build() fills a plain dialog and hands its back button out through the last argument, which is
// not needed here. The dialog is returned hidden; open() shows it.
QWidget *webLoginDialog(QWidget *p_parent)
{
    auto *dialog = new QDialog(p_parent);
    QPushButton *back = nullptr;
    WebLoginFrame::build(dialog, QSize(500, 400), QStringLiteral("Login"), back);
    return dialog;
}

// The frame with a body below its title row, as every dialog has.
class DialogWithBody : public Dialog::AbstractDialog
{
public:
    explicit DialogWithBody(QWidget *p_parent)
        : AbstractDialog(p_parent)
    {
        // Bare spacing gives the frame 200 px of body without a child widget that could paint over
        // the edges under test.
        contentLayout()->addSpacing(200);
    }
};

QWidget *dialogBase(QWidget *p_parent)
{
    return new DialogWithBody(p_parent);
}

QWidget *queueMenu(QWidget *p_parent)
{
    // The menu is styled before open() shows it, and the one action gives it something to lay out.
    auto *menu = new QMenu(p_parent);
    PopupUtil::styleQueueMenu(menu);
    menu->addAction(QStringLiteral("Add to playlist"));
    return menu;
}

// The corners and the middle of the left edge.
QList<QPoint> edgePoints(const QImage &p_image)
{
    // The last pixel lies at size - 1: an image of 500 by 400 gives right 499 and bottom 399, with
    // the edge point at (0, 200).
    const int right = p_image.width() - 1;
    const int bottom = p_image.height() - 1;
    return {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {0, p_image.height() / 2}};
}

// name() leaves the alpha out, so a clear pixel and a black one would both read #000000; the added
// number tells 0 from 255.
QString describe(QColor p_colour)
{
    return QString("%1 alpha %2").arg(p_colour.name()).arg(p_colour.alpha());
}

} // namespace

// QtTest keeps the data columns as meta types, so addColumn<WindowMaker>() needs this. It has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WindowMaker)

class TestTranslucentWindows : public QObject
{
    Q_OBJECT
private:
    // Handed to each maker as the parent, so resetting it in cleanup() takes its child windows
    // with it.
    std::unique_ptr<QWidget> owner;

    // A window may already be visible when its maker returns, so show() is called just for the
    // others. Null comes back both when nothing was made and when the window was not exposed in
    // time, so one QVERIFY in the caller covers both.
    QWidget *open(const WindowMaker &p_make)
    {
        QWidget *window = p_make(owner.get());
        if (window && !window->isVisible())
            window->show();
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    // Feeds both data-driven tests, so a window added here is checked with and without
    // compositing. The ground colour is read by the opaque test alone.
    void addWindows()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QColor>("ground");
        const QColor panel("#333333");
        // The lambda is wrapped by hand because the streamed value must have exactly the column's
        // type.
        QTest::newRow("confirm") << WindowMaker([](QWidget *p) { return new DialogConfirm(p, 0); }) << panel;
        QTest::newRow("dialog base") << WindowMaker(dialogBase) << panel;
        QTest::newRow("member login") << WindowMaker([](QWidget *p) { return new Dialog::DialogLogin(p); }) << panel;
        QTest::newRow("web login") << WindowMaker(webLoginDialog) << panel;
        QTest::newRow("wake up") << WindowMaker([](QWidget *p) { return new DialogWakeUp(p, 0); }) << panel;
        QTest::newRow("Qobuz login") << WindowMaker([](QWidget *p) { return new qobuz::DialogLogin_forQobuz(p); })
                                     << panel;
        QTest::newRow("option popup") << WindowMaker([](QWidget *p) { return new OptionPopup(p); }) << panel;
        QTest::newRow("more popup") << WindowMaker([](QWidget *p) { return new OptMorePopup(p); }) << panel;
        QTest::newRow("video display popup")
            << WindowMaker([](QWidget *p) { return new OptionPopupVideoDisplay(p); }) << panel;
        QTest::newRow("queue menu") << WindowMaker(queueMenu) << panel;
    }

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        owner->setGeometry(100, 50, 1200, 900);
        owner->show();
        // Size first, then position, the other way round from setGeometry() above; both describe
        // the same rectangle.
        global.windowGeometry = {1200, 900, 100, 50};
    }
    void cleanup()
    {
        // The forced answer is shared by the whole program and would otherwise carry over to the
        // next test.
        TranslucencyUtil::clearCompositingForTest();
        owner.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opaqueInThePanelColourWithoutCompositor_data() { addWindows(); }
    void opaqueInThePanelColourWithoutCompositor()
    {
        QFETCH(WindowMaker, make);
        QFETCH(QColor, ground);
        // Has to come before open(), which builds the window, as the window settles there whether
        // it is see-through.
        TranslucencyUtil::setCompositingForTest(false);
        QWidget *window = open(make);
        QVERIFY(window);
        QVERIFY(!window->testAttribute(Qt::WA_TranslucentBackground));
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        for (const QPoint &at : edgePoints(image)) {
            const QColor colour = image.pixelColor(at);
            // Alpha is checked at all five points, the colour just at the four corners.
            QVERIFY2(colour.alpha() == 255, qPrintable(QString("(%1, %2) %3").arg(at.x()).arg(at.y()).arg(describe(colour))));
            // The corners are the ground; the edge may be the panel's border.
            if (at.y() != image.height() / 2)
                QVERIFY2(colour == ground, qPrintable(QString("(%1, %2) %3").arg(at.x()).arg(at.y()).arg(describe(colour))));
        }
    }

    void seeThroughCornersWithCompositor_data() { addWindows(); }
    void seeThroughCornersWithCompositor()
    {
        QFETCH(WindowMaker, make);
        TranslucencyUtil::setCompositingForTest(true);
        QWidget *window = open(make);
        QVERIFY(window);
        QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Any alpha below 255 will do, so a smoothed corner passes. grab() reads the window's own
        // pixels, so no real compositing manager is needed.
        QVERIFY2(image.pixelColor(0, 0).alpha() < 255, qPrintable(describe(image.pixelColor(0, 0))));
    }

    // Off X11 every platform composes windows itself.
    void offscreenComposes()
    {
        // No answer is forced here: init() sets none and cleanup() has cleared the last one, so
        // this is what the platform itself reports.
        QCOMPARE(TranslucencyUtil::isCompositing(), true);
    }
};

LIRK_TEST(TestTranslucentWindows)
#include "tst_translucentwindows.moc"
