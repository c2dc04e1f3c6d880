// The play bar's blurred background: the strip behind the bar looks as when
// the whole blurred cover was scaled to the bar's width and its middle rows
// kept, while only the strip's own rows of the cover are scaled.
#include "testregistry.h"

#include "core/pixmapblur.h"
#include "home/playbarcover.h"

#include <QPainter>
#include <QtTest>

namespace {

const int STRIP_HEIGHT = 95;
const int PICTURE_HEIGHT = 1000; // the cover behind the bar is this high at least
const QList<int> BAR_WIDTHS = {640, 1024, 1366, 1600, 2560, 3840};

// Sharp shapes of several colours, blurred as the bar blurs its cover.
QPixmap blurredCover(const QSize &p_size)
{
    QPixmap picture(p_size);
    picture.fill(QColor(120, 40, 160));
    QPainter painter(&picture);
    painter.fillRect(0, 0, p_size.width() / 3, p_size.height(), Qt::yellow);
    painter.setBrush(Qt::green);
    painter.drawEllipse(QPoint(p_size.width() / 2, p_size.height() / 2), p_size.width() / 5, p_size.height() / 6);
    painter.fillRect(0, p_size.height() * 3 / 5, p_size.width(), 7, Qt::white);
    painter.end();
    return PixmapBlur::blurred(picture, 12.5);
}

// The strip as the bar made it before: the whole cover scaled, then cut.
QImage wholeScaledStrip(const QPixmap &p_blurred, int p_width)
{
    const QPixmap scaled =
        p_blurred.scaled(p_width, PICTURE_HEIGHT, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy(0, (scaled.height() - STRIP_HEIGHT) / 2, p_width, STRIP_HEIGHT).toImage();
}

// The largest difference of one colour channel between p_a and p_b.
int largestDifference(const QImage &p_a, const QImage &p_b)
{
    const QImage a = p_a.convertToFormat(QImage::Format_ARGB32);
    const QImage b = p_b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = qMax(largest, qAbs(qRed(rowA[x]) - qRed(rowB[x])));
            largest = qMax(largest, qAbs(qGreen(rowA[x]) - qGreen(rowB[x])));
            largest = qMax(largest, qAbs(qBlue(rowA[x]) - qBlue(rowB[x])));
            largest = qMax(largest, qAbs(qAlpha(rowA[x]) - qAlpha(rowB[x])));
        }
    }
    return largest;
}

// The most memory this process has held since resetPeakMemory().
qint64 peakResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile refs("/proc/self/clear_refs");
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1 && peakResidentKiB() >= 0;
}

} // namespace

class TestPlayBarStrip : public QObject
{
    Q_OBJECT
private slots:
    // Square as the bar blurs a cover, and the shapes of wide and tall
    // pictures, which fill the bar's width or its height first.
    void coverSizes_data()
    {
        QTest::addColumn<QSize>("cover");
        QTest::newRow("square") << QSize(250, 250);
        QTest::newRow("wide") << QSize(333, 250);
        QTest::newRow("tall") << QSize(250, 400);
        QTest::newRow("very wide") << QSize(1000, 250);
    }

    void stripLooksAsTheWholeCoverScaled_data() { coverSizes_data(); }
    void stripLooksAsTheWholeCoverScaled()
    {
        QFETCH(QSize, cover);
        const QPixmap blurred = blurredCover(cover);
        for (int width : BAR_WIDTHS) {
            const QImage strip = PlayBarCover::backgroundStrip(blurred, width).toImage();
            QCOMPARE(strip.size(), QSize(width, STRIP_HEIGHT));
            const int difference = largestDifference(strip, wholeScaledStrip(blurred, width));
            QVERIFY2(difference <= 2, qPrintable(QString("at %1 px: %2").arg(width).arg(difference)));
        }
    }

    // The strip shows the cover's middle rows at the bar's scale, from its
    // left edge; the rows beyond them and their neighbours take no part.
    void stripShowsOnlyItsOwnRows_data() { coverSizes_data(); }
    void stripShowsOnlyItsOwnRows()
    {
        QFETCH(QSize, cover);
        const QPixmap blurred = blurredCover(cover);
        for (int width : BAR_WIDTHS) {
            const QRectF source = PlayBarCover::stripSource(cover, width);
            const QSize shown = cover.scaled(width, PICTURE_HEIGHT, Qt::KeepAspectRatioByExpanding);
            const QString at = QString("at %1 px: %2,%3 %4x%5")
                                   .arg(width)
                                   .arg(source.x())
                                   .arg(source.y())
                                   .arg(source.width())
                                   .arg(source.height());
            QVERIFY2(QRectF(QPointF(0, 0), QSizeF(cover)).contains(source), qPrintable(at));
            QVERIFY2(qAbs(source.height() * shown.height() / cover.height() - STRIP_HEIGHT) < 0.01, qPrintable(at));
            QVERIFY2(qAbs(source.width() * shown.width() / cover.width() - width) < 0.01, qPrintable(at));

            QPixmap elsewhereRed = blurred;
            {
                const QRect kept = source.toAlignedRect().adjusted(0, -1, 0, 1);
                QPainter painter(&elsewhereRed);
                painter.fillRect(0, 0, cover.width(), kept.top(), Qt::red);
                painter.fillRect(0, kept.bottom() + 1, cover.width(), cover.height(), Qt::red);
            }
            QCOMPARE(PlayBarCover::backgroundStrip(elsewhereRed, width).toImage(),
                     PlayBarCover::backgroundStrip(blurred, width).toImage());
        }
    }

    // A resize scales the strip, not the whole cover at the bar's scale: at
    // 3840 px that was a picture of 3840 x 3840 pixels, 56 MiB, each time.
    void aResizeScalesOnlyTheStrip()
    {
        const QPixmap blurred = blurredCover(QSize(250, 250));
        QVERIFY2(resetPeakMemory(), "the peak memory of this process cannot be reset");
        const qint64 before = peakResidentKiB();
        for (int width : BAR_WIDTHS)
            PlayBarCover::backgroundStrip(blurred, width);
        const qint64 grown = peakResidentKiB() - before;
        QVERIFY2(grown < 16 * 1024, qPrintable(QString("%1 KiB").arg(grown)));
    }

    void noStripOverNoWidth()
    {
        QVERIFY(PlayBarCover::backgroundStrip(blurredCover(QSize(250, 250)), 0).isNull());
    }
};

LIRK_TEST(TestPlayBarStrip)
#include "tst_playbarstrip.moc"
