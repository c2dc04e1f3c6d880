// The play bar's position slider paints its bands and handle itself, since
// it moves every second: the same pixels as a plain slider under the same
// style sheet, every one of them its own (nothing beneath shows through).
#include "testregistry.h"

#include "home/playbarslider.h"

#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QColor UNPAINTED(255, 0, 255);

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
public slots:
    void changedSliderBar() {}
    void changedSliderBar(int) {}
};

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
        QSlider *slider = bar.slider();
        place(slider, width, maximum, value);

        // The reference: a plain slider that draws through the same style sheet.
        QSlider plain(Qt::Horizontal);
        plain.setFixedHeight(slider->height());
        plain.setStyleSheet(slider->styleSheet());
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

    // Moved every second: the slider is drawn, what lies beneath it is not.
    void movingPaintsTheSliderAlone()
    {
        PaintCountingBar bar;
        bar.setStyleSheet("QWidget { background-color:#202020; }");
        SeekReceiver receiver;
        PlayBarSlider playSlider(&receiver);
        auto *layout = new QVBoxLayout(&bar);
        layout->addWidget(playSlider.slider());
        layout->addStretch();
        bar.resize(1024, 95);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        playSlider.slider()->setMaximum(215000);
        for (bool flagSeekable : {true, false, true}) {
            playSlider.setSeekable(flagSeekable);
            QCoreApplication::processEvents();
            bar.paints = 0;
            for (int position = 1000; position <= 5000; position += 1000) {
                playSlider.setPosition(position);
                QTRY_COMPARE(playSlider.slider()->visibleRegion().isEmpty(), false);
                QCoreApplication::processEvents();
            }
            QCOMPARE(bar.paints, 0);
        }
    }
};

LIRK_TEST(TestPlayBarSlider)
#include "tst_playbarslider.moc"
