// The application font's full stop, lifted onto the line its letters stand
// on: the outline keeps its shape, other fonts and broken bytes stay as they
// are.
#include "testregistry.h"

#include "widget/fontfullstop.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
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

// The byte-at-a-time form of the TrueType sum.
quint32 sumByBytes(const QByteArray &p_bytes, int p_offset, int p_length)
{
    quint32 sum = 0;
    for (int i = 0; i < p_length; i += 4) {
        quint32 word = 0;
        for (int b = 0; b < 4; ++b)
            word = (word << 8) | (i + b < p_length ? quint8(p_bytes.at(p_offset + i + b)) : 0);
        sum += word;
    }
    return sum;
}

QDateTime modifiedOf(const QString &p_path)
{
    return QFileInfo(p_path).lastModified();
}

void setModified(const QString &p_path, const QDateTime &p_time)
{
    QFile file(p_path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(p_time, QFileDevice::FileModificationTime));
}

// A copy of the installed regular face, which the cases may change, and
// the place its mend is kept.
struct CopiedFace {
    QTemporaryDir dir;
    QString path = dir.filePath("NanumSquareR.ttf");
    QString kept = FontFullStop::keptFileOf(path);
    const QDateTime past = QDateTime::currentDateTime().addDays(-3);

    bool make()
    {
        QFile::remove(kept);
        return QFile::copy(NANUM + "NanumSquareR.ttf", path);
    }
    // The font added with the mend, as the font database takes it.
    int add() const { return FontFullStop::addApplicationFont(path); }
    // The font the kept file begins with, as long as the source's mend.
    QByteArray keptFont() const
    {
        const QByteArray mend = FontFullStop::mended(bytesOf(path));
        return bytesOf(kept).left(mend.size());
    }
};

// Whether the full stop of the face p_family finds ends below its "H",
// drawn large.
bool stopIsLow(const QString &p_family)
{
    QFont font(p_family);
    font.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(font);
    const auto bottom = [&raw](const QString &p_text) {
        return raw.pathForGlyph(raw.glyphIndexesForString(p_text).value(0)).boundingRect().bottom();
    };
    return bottom(".") > bottom("H");
}

// The application fonts the font database holds.
int applicationFonts()
{
    int count = 0;
    for (int id = 0; id < 64; ++id)
        count += QFontDatabase::applicationFontFamilies(id).isEmpty() ? 0 : 1;
    return count;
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

    // The mend is kept after the first start and added from there at the
    // next: the kept file is not written again, and what it holds is the
    // mend itself.
    void mendIsKeptAndReadAgain()
    {
        CopiedFace face;
        if (!face.make())
            QSKIP("the font is not installed");
        QVERIFY(face.add() >= 0);
        QVERIFY(QFile::exists(face.kept));
        QCOMPARE(face.keptFont(), FontFullStop::mended(bytesOf(face.path)));
        // Written in one step, with nothing left beside it.
        QCOMPARE(QDir(QFileInfo(face.kept).absolutePath()).entryList(QDir::Files),
                 QStringList{QFileInfo(face.kept).fileName()});
        setModified(face.kept, face.past);

        const int id = face.add();
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id).value(0), QString("NanumSquare"));
        QCOMPARE(modifiedOf(face.kept), face.past);
    }

    // A source that changed, or a kept file that does not check out, is
    // mended anew and kept again.
    void keptMendIsMadeAnew_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("source's time") << "time";
        QTest::newRow("source's size") << "size";
        QTest::newRow("kept font changed") << "flip";
        QTest::newRow("kept file cut") << "cut";
        QTest::newRow("kept file empty") << "empty";
    }
    void keptMendIsMadeAnew()
    {
        QFETCH(QString, change);
        CopiedFace face;
        if (!face.make())
            QSKIP("the font is not installed");
        QVERIFY(face.add() >= 0);
        QByteArray kept = bytesOf(face.kept);
        QVERIFY(!kept.isEmpty());
        if (change == "time") {
            setModified(face.path, face.past);
        } else if (change == "size") {
            QFile source(face.path);
            QVERIFY(source.open(QIODevice::Append));
            source.write(QByteArray(4, '\0'));
        } else {
            QFile file(face.kept);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (change == "flip")
                kept[kept.size() / 2] = char(~kept.at(kept.size() / 2));
            file.write(change == "cut" ? kept.left(kept.size() - 10) : change == "empty" ? QByteArray() : kept);
        }
        setModified(face.kept, face.past);

        const QByteArray expected = FontFullStop::mended(bytesOf(face.path));
        QVERIFY(face.add() >= 0);
        QVERIFY(modifiedOf(face.kept) != face.past);
        QCOMPARE(face.keptFont(), expected);
        // And the file kept now is added as it is.
        setModified(face.kept, face.past);
        QVERIFY(face.add() >= 0);
        QCOMPARE(modifiedOf(face.kept), face.past);
    }

    void sumTakesWordsAsBytesWould_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        for (int length = 0; length <= 7; ++length)
            for (int offset : {0, 1, 3})
                QTest::addRow("%d bytes from %d", length, offset) << offset << length;
        QTest::newRow("a face's length, off the word") << 2 << 737283;
    }
    void sumTakesWordsAsBytesWould()
    {
        QFETCH(int, offset);
        QFETCH(int, length);
        QByteArray bytes(offset + length, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(0xF1 + 37 * i);
        QCOMPARE(FontFullStop::checksum(bytes, quint32(offset), quint32(length)), sumByBytes(bytes, offset, length));
    }

};

// In a process of its own: the font database takes a face only before its
// first fill.
class TestFontFaceInUse : public QObject {
    Q_OBJECT
private slots:
    // An installed face whose full stop stands on the line is not added; one
    // whose stop hangs below is, and the family's name then finds it.
    void onlyALowStopIsMended()
    {
        if (bytesOf(NANUM + "NanumSquareR.ttf").isEmpty() || bytesOf(DEJAVU).isEmpty())
            QSKIP("the fonts are not installed");
        const QString nanum = QStringLiteral("나눔스퀘어");
        FontFullStop::addInstalledFonts(QStringLiteral("DejaVu Sans"), {"DejaVuSans.ttf"});
        QCOMPARE(applicationFonts(), 0);

        FontFullStop::addInstalledFonts(nanum, {"NanumSquareR.ttf"});
        QCOMPARE(applicationFonts(), 1);
        QCOMPARE(QFontInfo(QFont(nanum)).family(), QString("NanumSquare"));
        QVERIFY(!stopIsLow(nanum));
    }
};

LIRK_TEST(TestFontFullStop)
LIRK_TEST(TestFontFaceInUse)

#include "tst_fontfullstop.moc"
