// The keyboard's ring on a text link, and on the queue's "Select All",
// stands clear of the label's letters, in the application's font, in
// English and in Korean; CTest runs this class also at a device pixel
// ratio of 2.
#include "fakedevice.h"
#include "tabwalk.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/global.h"
#include "home/mainwindow.h"
#include "login/dialoglogin.h"
#include "playback/queueplaylist.h"
#include "widget/abstractcommonsubwidget.h"
#include "widget/keyboardfocusmark.h"
#include "widget/uiutil.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A services' page, for its title rows alone.
class TitledPage : public common::AbstractCommonSubWidget {
public:
    TitledPage()
        : AbstractCommonSubWidget(NoneScroll)
    {
    }
    void addRow(const QString &p_side) { addSubTitleRow("Suggested albums", p_side, 1); }
};

// The picture of p_button as its window shows it, in device pixels.
QImage picture(QAbstractButton *p_button)
{
    QCoreApplication::processEvents();
    return p_button->window()
        ->grab(QRect(p_button->mapTo(p_button->window(), QPoint()), p_button->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The label's own pixels: those its text changes in p_button's picture.
QImage letters(QAbstractButton *p_button)
{
    const QSize size = p_button->size();
    const QSize least = p_button->minimumSize();
    const QSize most = p_button->maximumSize();
    p_button->setFixedSize(size);
    const QString text = p_button->text();
    p_button->setText(QString());
    const QImage bare = picture(p_button);
    p_button->setText(text);
    p_button->setMinimumSize(least);
    p_button->setMaximumSize(most);
    return bare;
}

// The fewest device pixels between a pixel the ring changed and one of the
// label's letters: 0 where they touch.
int clearance(const QImage &p_bare, const QImage &p_plain, const QImage &p_marked, QString *p_where)
{
    QVector<QPoint> ring, label;
    for (int y = 0; y < p_plain.height(); y++)
        for (int x = 0; x < p_plain.width(); x++) {
            if (p_plain.pixel(x, y) != p_marked.pixel(x, y))
                ring << QPoint(x, y);
            if (p_plain.pixel(x, y) != p_bare.pixel(x, y))
                label << QPoint(x, y);
        }
    int least = INT_MAX;
    for (const QPoint &one : ring)
        for (const QPoint &other : label) {
            const int gap = qMax(qAbs(one.x() - other.x()), qAbs(one.y() - other.y())) - 1;
            if (gap < least) {
                least = gap;
                *p_where = QString("ring at %1,%2, letter at %3,%4 of %5x%6")
                               .arg(one.x()).arg(one.y()).arg(other.x()).arg(other.y())
                               .arg(p_plain.width()).arg(p_plain.height());
            }
        }
    return ring.isEmpty() || label.isEmpty() ? -1 : least;
}

// Tab pressed as the screen's keyboard does, through the window, until
// p_target has the focus: an open panel's focus trap takes a key sent
// straight to a widget before the keyboard's mark sees it.
bool tabThroughWindow(QWidget *p_target)
{
    for (int press = 0; press < 100 && !p_target->hasFocus(); press++) {
        QTest::keyClick(p_target->window()->windowHandle(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    return p_target->hasFocus();
}

// What is wrong with the ring p_link shows once p_reach (Tab) gets there:
// it touches the label's letters or comes nearer than two pixels of its
// own (in device pixels); empty where nothing is.
QString ringFault(QAbstractButton *p_link, bool (*p_reach)(QWidget *) = TabWalk::tabTo)
{
    if (!p_link->isVisible())
        return QStringLiteral("not shown");
    const QImage plain = picture(p_link);
    const QImage bare = letters(p_link);
    if (picture(p_link) != plain)
        return QStringLiteral("the label's picture changes by itself");
    p_link->clearFocus();
    if (!p_reach(p_link))
        return QStringLiteral("never reached by Tab");
    if (!KeyboardFocusMark::isMarked(p_link))
        return QStringLiteral("not marked after Tab");
    const QImage marked = picture(p_link);
    const qreal ratio = p_link->devicePixelRatioF();
    if (plain.width() != qRound(p_link->width() * ratio))
        return QStringLiteral("a picture not in device pixels");
    QString where;
    const int gap = clearance(bare, plain, marked, &where);
    if (gap >= qRound(2 * ratio))
        return QString();
    return QString("%1 px clear at ratio %2: %3").arg(gap).arg(ratio).arg(where);
}

// The queue's panel asks the fake device of a row; no later test does.
void forgetTheDevice()
{
    global.device.setData(QJsonObject());
    global.port = QString();
}

} // namespace

class TestRingClearance : public QObject {
    Q_OBJECT
private slots:
    void init() { UiUtil::applyApplicationStyle(qApp); }
    void cleanup() { TestKit::clearApplicationStyle(); }

    void ringStandsClearOfTheLetters_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("View All, a section's title row") << "titleRow" << "View All";
        QTest::newRow("View All, a service's title row") << "serviceRow" << "View All";
        QTest::newRow("전체보기, a section's title row") << "titleRow" << QString::fromUtf8("전체보기");
        QTest::newRow("전체보기, a service's title row") << "serviceRow" << QString::fromUtf8("전체보기");
        QTest::newRow("Find Email, the login dialog") << "login" << "Find Email";
    }
    void ringStandsClearOfTheLetters()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const QFont font = QApplication::font();
        const auto restoreFont = qScopeGuard([font] { QApplication::setFont(font); });
        MainWindow::setApplicationFont();

        std::unique_ptr<QWidget> window;
        QAbstractButton *link = nullptr;
        if (kind == "titleRow") {
            window.reset(new QWidget);
            window->setStyleSheet("background-color:#212121;");
            // The look Music Home gives its "View All".
            auto *button = new QPushButton(text);
            button->setObjectName("btn_viewAll");
            button->setStyleSheet("#btn_viewAll { background-color:transparent;font-size:20px;color:#CCCCCC; }"
                                  " #btn_viewAll:hover { color:#B18658; }");
            auto *title = new QLabel("Recently played album");
            title->setStyleSheet("font-size:22px;color:#FFFFFF;");
            (new QVBoxLayout(window.get()))->addWidget(UiUtil::createTitleRow(title, button, QMargins(0, 20, 28, 10)));
            link = button;
        } else if (kind == "serviceRow") {
            auto *page = new TitledPage;
            page->setStyleSheet("background-color:#212121;");
            page->addRow(text);
            window.reset(page);
        } else {
            window.reset(new Dialog::DialogLogin);
        }
        window->resize(qMax(window->width(), 700), window->height());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (!link)
            for (QPushButton *button : window->findChildren<QPushButton *>())
                if (button->text() == text || button->text() == QCoreApplication::translate("Dialog::DialogLogin", "Find Email"))
                    link = button;
        QVERIFY(link);
        const QString fault = ringFault(link);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The Korean "Select All" fits inside its control: the ring along the
    // control's edge keeps clear of its last syllable.
    void queueSelectAllFitsItsControl()
    {
        const QFont font = QApplication::font();
        const auto restoreFont = qScopeGuard([font] { QApplication::setFont(font); });
        MainWindow::setApplicationFont();
        const auto forgetDevice = qScopeGuard(forgetTheDevice);
        FakeDevice device;
        QVERIFY(device.start());
        device.pointGlobal();
        QueuePlayList panel;
        panel.resize(550, 900);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QTest::mouseClick(panel.findChild<QPushButton *>("btn_edit"), Qt::LeftButton);
        auto *selectAll = panel.findChild<QCheckBox *>("checkbox_allSelected");
        QVERIFY(selectAll);
        selectAll->setText(QString::fromUtf8("전체 선택"));
        const QString fault = ringFault(selectAll, tabThroughWindow);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

LIRK_TEST(TestRingClearance)
#include "tst_ringclearance.moc"
