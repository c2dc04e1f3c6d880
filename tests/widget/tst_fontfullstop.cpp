// The application font's full stop, lifted onto the line its letters stand
// on: the outline keeps its shape, other fonts and broken bytes stay as they
// are.
#include "testregistry.h"

#include "widget/fontfullstop.h"

#include <QFile>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QtTest>

namespace {

const QString NANUM = QStringLiteral("/usr/share/fonts/truetype/nanum/");
const QString DEJAVU = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

QByteArray bytesOf(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The outline of p_text's glyph in font units, y pointing down from the baseline.
QRectF outline(const QByteArray &p_font, const QString &p_text)
{
    const QRawFont raw(p_font, 1000);
    return raw.pathForGlyph(raw.glyphIndexesForString(p_text).value(0)).boundingRect();
}

} // namespace

class TestFontFullStop : public QObject {
    Q_OBJECT
private slots:
    void stopStandsOnTheLetters_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("regular") << NANUM + "NanumSquareR.ttf";
        QTest::newRow("bold") << NANUM + "NanumSquareB.ttf";
    }
    void stopStandsOnTheLetters()
    {
        QFETCH(QString, file);
        const QByteArray font = bytesOf(file);
        if (font.isEmpty())
            QSKIP("the font is not installed");
        // As installed, the dot hangs below the letters.
        const QRectF before = outline(font, ".");
        QVERIFY(before.bottom() > outline(font, "H").bottom());

        const QByteArray mended = FontFullStop::mended(font);
        QCOMPARE(mended.size(), font.size());
        const QRectF after = outline(mended, ".");
        QCOMPARE(after.bottom(), outline(mended, "H").bottom());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(), before.left());
        // Nothing else moves: the comma still reaches below.
        QCOMPARE(outline(mended, ","), outline(font, ","));
        QCOMPARE(outline(mended, "H"), outline(font, "H"));
    }

    void otherBytesStayAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray nanum = bytesOf(NANUM + "NanumSquareR.ttf");
        const QByteArray dejavu = bytesOf(DEJAVU);
        if (!dejavu.isEmpty())
            QTest::newRow("a font whose stop stands on the line") << dejavu;
        QTest::newRow("no font") << QByteArray("not a font");
        QTest::newRow("nothing") << QByteArray();
        if (!nanum.isEmpty()) {
            QTest::newRow("only the table directory") << nanum.left(200);
            QTest::newRow("cut in the middle") << nanum.left(nanum.size() / 2);
            QByteArray noGlyphs = nanum;
            noGlyphs.replace(noGlyphs.indexOf("glyf"), 4, "xxxx");
            QTest::newRow("without glyph table") << noGlyphs;
        }
    }
    void otherBytesStayAsTheyAre()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(FontFullStop::mended(bytes), bytes);
    }

    // Installed, the mended face is the one the family's name finds.
    void installedFaceStandsInForTheFamily()
    {
        if (bytesOf(NANUM + "NanumSquareR.ttf").isEmpty())
            QSKIP("the font is not installed");
        FontFullStop::addInstalledFonts({"NanumSquareR.ttf"});
        QFont font(QStringLiteral("나눔스퀘어"));
        font.setPixelSize(100);
        QCOMPARE(QFontInfo(font).family(), QString("NanumSquare"));
        const QRawFont raw = QRawFont::fromFont(font);
        const auto bottom = [&raw](const QString &p_text) {
            return raw.pathForGlyph(raw.glyphIndexesForString(p_text).value(0)).boundingRect().bottom();
        };
        QVERIFY2(bottom(".") <= bottom("H"), qPrintable(QString("%1 below %2").arg(bottom(".")).arg(bottom("H"))));
    }
};

LIRK_TEST(TestFontFullStop)

#include "tst_fontfullstop.moc"
