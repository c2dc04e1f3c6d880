// Pictures read by libpng itself come out as Qt's own reader gives them;
// what is no PNG, or is not there, gives no picture.
#include "testregistry.h"

#include "widget/pngreader.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

// Qt's own reader serves as the yardstick, so no expected pixels are stored here. Pictures without
// transparency are to come out as RGB32 and those with it as ARGB32.
class TestPngReader : public QObject {
    Q_OBJECT
private slots:
    void readsAsQtReads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB, the intro picture") << ":/images/intro_img.png" << QImage::Format_RGB32;
        QTest::newRow("RGBA, a tile icon") << ":/images/album_fav_icon_off.png" << QImage::Format_ARGB32;
    }
    void readsAsQtReads()
    {
        QFETCH(QString, path);
        QFETCH(QImage::Format, format);
        const QImage expected = QImageReader(path).read();
        // A missing resource fails here, and not as a puzzling difference further down.
        QVERIFY(!expected.isNull());
        const QImage read = PngReader::read(path);
        QCOMPARE(read.format(), format);
        // QImage's comparison also takes in the format, so Qt's picture is converted first.
        QCOMPARE(read, expected.convertToFormat(format));
    }

    // Palette and grey pictures, as Qt writes them, come out in 32 bits.
    void readsOtherColourTypes_data()
    {
        QTest::addColumn<QImage::Format>("written");
        QTest::newRow("palette") << QImage::Format_Indexed8;
        QTest::newRow("grey") << QImage::Format_Grayscale8;
    }
    void readsOtherColourTypes()
    {
        QFETCH(QImage::Format, written);
        // The width is no multiple of four, so QImage pads eight-bit rows from 37 to 40 bytes. The
        // colour sums stay within a byte: at most 36 * 7 = 252 and 10 * 23 = 230, and the product
        // is wrapped at 256.
        QImage picture(37, 11, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 7, y * 23, (x * y) % 256));
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.png");
        QVERIFY(picture.convertToFormat(written).save(path, "PNG"));
        const QImage read = PngReader::read(path);
        QCOMPARE(read.format(), QImage::Format_RGB32);
        // Compared with the saved file and not with the picture above, which lost colours on its
        // way to a palette or to grey.
        QCOMPARE(read, QImageReader(path).read().convertToFormat(QImage::Format_RGB32));
    }

    void readsNothingFromWhatIsNoPng_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("no picture");
        QTest::newRow("empty") << QByteArray();
        QFile png(":/images/intro_img.png");
        QVERIFY(png.open(QIODevice::ReadOnly));
        // Begins as a proper PNG, so the reading gets past the signature and must still give
        // nothing, not half a picture.
        QTest::newRow("cut short") << png.readAll().left(2000);
    }
    void readsNothingFromWhatIsNoPng()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath("broken.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Writes out the buffered bytes before the reader opens the file by name.
        file.close();
        QVERIFY(PngReader::read(file.fileName()).isNull());
        QVERIFY(PngReader::read(dir.filePath("missing.png")).isNull());
    }
};

LIRK_TEST(TestPngReader)

#include "tst_pngreader.moc"
