// The play bar's position slider paints its bands and handle itself, since
// it moves every second: the same pixels as a plain slider under the style
// sheet of its look, every one of them its own (nothing beneath shows through).
#include "testkit.h"
#include "testregistry.h"

#include "home/playbarslider.h"
#include "tabwalk.h"
#include "widget/keyboardfocusmark.h"
#include "widget/uiutil.h"

#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QColor UNPAINTED(255, 0, 255);

// The bar's look, as a plain slider draws it; a stream's handle is 0 wide.
QString lookStyleSheet(int p_handleWidth)
{
    return QString("QSlider::groove:horizontal { background:red; } "
                   "QSlider::handle:horizontal { width:%1px;height:10px;background:white;border-radius:0px;"
                   "margin:0px 0px; } "
                   "QSlider::add-page:horizontal { background:#3d3d3e; } "
                   "QSlider::sub-page:horizontal { background:#b18658; } ")
        .arg(p_handleWidth);
}

// p_slider as it draws itself over a background it never asks for.
QImage painted(QSlider *p_slider)
{
    QImage image(p_slider->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(UNPAINTED);
    p_slider->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void place(QSlider *p_slider, int p_width, int p_maximum, int p_value)
{
    p_slider->resize(p_width, p_slider->height());
    p_slider->setMaximum(p_maximum);
    p_slider->setValue(p_value);
}

// What the bar is to the slider: the receiver of a seek.
class SeekReceiver : public QObject {
    Q_OBJECT
public:
    int releases = 0;
public slots:
    void changedSliderBar() { ++releases; }
    void changedSliderBar(int) {}
};

// The middle of the white handle as drawn on row p_y; -1 when none shows.
int drawnHandleMiddle(QSlider *p_slider, int p_y)
{
    const QImage image = painted(p_slider);
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, p_y) == Qt::white) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return first < 0 ? -1 : (first + last) / 2;
}

// A bar under a style sheet, as the real one is, counting its own paints.
class PaintCountingBar : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class TestPlayBarSlider : public QObject {
    Q_OBJECT
private slots:
    void drawsAsItsStyleSheet_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("seekable"); // -1: before the first poll
        for (int seekable : {-1, 1, 0}) {
            const QByteArray kind = seekable < 0 ? "first" : seekable ? "seekable" : "stream";
            QTest::newRow(kind + ", no length yet") << 1024 << 0 << 0 << seekable;
            QTest::newRow(kind + ", start") << 1600 << 215000 << 0 << seekable;
            QTest::newRow(kind + ", early") << 1600 << 215000 << 1716 << seekable;
            QTest::newRow(kind + ", middle") << 1024 << 215000 << 107500 << seekable;
            QTest::newRow(kind + ", odd width") << 333 << 1000 << 777 << seekable;
            QTest::newRow(kind + ", end") << 2560 << 300000 << 300000 << seekable;
            QTest::newRow(kind + ", past the end") << 2560 << 300000 << 400000 << seekable;
        }
    }

    void drawsAsItsStyleSheet()
    {
        QFETCH(int, width);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, seekable);
        SeekReceiver receiver;
        PlayBarSlider bar(&receiver);
        if (seekable >= 0)
            bar.setSeekable(seekable == 1);
        QSlider *slider = &bar;
        place(slider, width, maximum, value);

        // The reference: a plain slider that draws through the style sheet of the look.
        QSlider plain(Qt::Horizontal);
        plain.setFixedHeight(slider->height());
        plain.setStyleSheet(lookStyleSheet(seekable == 0 ? 0 : 5));
        place(&plain, width, maximum, value);

        const QImage own = painted(slider);
        const QImage reference = painted(&plain);
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                QVERIFY2(own.pixelColor(x, y) != UNPAINTED, qPrintable(QString("(%1, %2) unpainted").arg(x).arg(y)));
                QVERIFY2(own.pixel(x, y) == reference.pixel(x, y),
                         qPrintable(QString("(%1, %2) is %3, the style sheet draws %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(own.pixelColor(x, y).name(), reference.pixelColor(x, y).name())));
            }
        }
    }

    // The mouse takes the handle where it is drawn, and drags it along.
    void dragsTheHandleWhereItIsDrawn()
    {
        SeekReceiver receiver;
        PlayBarSlider bar(&receiver);
        bar.setSeekable(true);
        place(&bar, 1024, 215000, 21500);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const int y = bar.height() / 2;
        const int middle = drawnHandleMiddle(&bar, y);
        QVERIFY(middle > 0);

        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(middle, y));
        QVERIFY(bar.isSliderDown());
        const QPoint to(middle + 400, y);
        QMouseEvent move(QEvent::MouseMove, to, bar.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
        QVERIFY2(qAbs(drawnHandleMiddle(&bar, y) - to.x()) <= 1,
                 qPrintable(QString("drawn at %1, dragged to %2").arg(drawnHandleMiddle(&bar, y)).arg(to.x())));
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(receiver.releases, 1);
    }

    // Moved every second: the slider is drawn, what lies beneath it is not.
    void movingPaintsTheSliderAlone()
    {
        PaintCountingBar bar;
        bar.setStyleSheet("QWidget { background-color:#202020; }");
        SeekReceiver receiver;
        PlayBarSlider playSlider(&receiver);
        auto *layout = new QVBoxLayout(&bar);
        layout->addWidget(&playSlider);
        layout->addStretch();
        bar.resize(1024, 95);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        playSlider.setMaximum(215000);
        for (bool flagSeekable : {true, false, true}) {
            playSlider.setSeekable(flagSeekable);
            QCoreApplication::processEvents();
            bar.paints = 0;
            for (int position = 1000; position <= 5000; position += 1000) {
                playSlider.setPosition(position);
                QTRY_COMPARE(playSlider.visibleRegion().isEmpty(), false);
                QCoreApplication::processEvents();
            }
            QCOMPARE(bar.paints, 0);
        }
    }
    // A Tab stop shows where it is: the bar is too thin for a ring, and is
    // edged in white while the keyboard's focus is on it.
    void keyboardFocusEdgesTheBar()
    {
        UiUtil::applyApplicationStyle(qApp);
        SeekReceiver receiver;
        QWidget window;
        auto *before = new QPushButton("Before", &window);
        before->setGeometry(0, 0, 100, 30);
        auto *slider = new PlayBarSlider(&receiver, &window);
        slider->setGeometry(0, 50, 400, 5);
        place(slider, 400, 1000, 300);
        window.resize(400, 80);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QImage plain = painted(slider);
        QVERIFY(TabWalk::tabTo(slider));
        const QImage marked = painted(slider);
        QVERIFY(marked != plain);
        QCOMPARE(marked.pixelColor(10, 0), QColor(Qt::white));
        QCOMPARE(marked.pixelColor(390, slider->height() - 1), QColor(Qt::white));
        QVERIFY(TabWalk::tabTo(before));
        QCOMPARE(painted(slider), plain);
        TestKit::clearApplicationStyle();
    }
    // A click on an empty part of the window takes the keyboard's mark
    // away, from the slider as from a button, whether the part takes the
    // focus (a page's scroll area) or not (the bar's ground).
    void markGoesOnAClickElsewhere_data()
    {
        QTest::addColumn<bool>("flagSlider");
        QTest::addColumn<bool>("flagPartTakesFocus");
        QTest::newRow("slider, a page") << true << true;
        QTest::newRow("slider, the bar's ground") << true << false;
        QTest::newRow("button, a page") << false << true;
        QTest::newRow("button, the bar's ground") << false << false;
    }
    void markGoesOnAClickElsewhere()
    {
        QFETCH(bool, flagSlider);
        QFETCH(bool, flagPartTakesFocus);
        UiUtil::applyApplicationStyle(qApp);
        SeekReceiver receiver;
        QWidget window;
        window.setStyleSheet("QWidget#ground { background:#212121; }");
        auto *page = new QScrollArea(&window);
        page->setWidget(new QWidget);
        page->setWidgetResizable(true);
        page->setGeometry(0, 0, 400, 200);
        auto *ground = new QWidget(&window);
        ground->setObjectName("ground");
        ground->setGeometry(0, 200, 400, 100);
        auto *slider = new PlayBarSlider(&receiver, ground);
        slider->setGeometry(0, 10, 400, 5);
        place(slider, 400, 1000, 300);
        auto *button = UiUtil::createImageButton("btn_next", ":/images/icon_next_w.png", ground);
        button->setGeometry(150, 30, 80, 60);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *control = flagSlider ? static_cast<QWidget *>(slider) : button;
        const QImage plain = control->grab().toImage();
        QVERIFY(TabWalk::tabTo(control));
        QVERIFY(control->grab().toImage() != plain);
        const QPoint elsewhere = flagPartTakesFocus ? QPoint(200, 100) : QPoint(20, 260);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, elsewhere);
        QVERIFY(!KeyboardFocusMark::isMarked(control));
        QCOMPARE(control->grab().toImage(), plain);
        // The next Tab marks again.
        QVERIFY(TabWalk::tabTo(control));
        QVERIFY(KeyboardFocusMark::isMarked(control));
        TestKit::clearApplicationStyle();
    }
};

LIRK_TEST(TestPlayBarSlider)
#include "tst_playbarslider.moc"
