// The pictures the application names: every image path written in the
// sources must load from the resources and show something, because some
// callers open an error box when a picture is missing.
#include "testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// The folders the application library is built from.
const QStringList APP_FOLDERS = QStringLiteral(LIRK_APP_DIRS).split(' ');

struct ImageLiteral {
    QString path;  // as written, e.g. ":/images/icon_menu.png" or ":images/x.png"
    QString where; // "folder/file.cpp:line"
};

// Resource image paths written whole in *.cpp/*.h of the folders; a path
// with a placeholder or without an image suffix is completed at run time.
QList<ImageLiteral> scanImageLiterals(const QString &p_root, const QStringList &p_folders)
{
    static const QRegularExpression literal("[\"'(](:/?images/[^\"'()\\s]*)");
    static const QRegularExpression whole("\\.(png|gif|jpg|svg)$", QRegularExpression::CaseInsensitiveOption);
    QList<ImageLiteral> found;
    for (const QString &folder : p_folders) {
        QDirIterator it(p_root + "/" + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QString rel = QDir(p_root).relativeFilePath(file.fileName());
            QTextStream in(&file);
            for (int lineNo = 1; !in.atEnd(); ++lineNo) {
                const QString line = in.readLine();
                auto matches = literal.globalMatch(line);
                while (matches.hasNext()) {
                    const QString path = matches.next().captured(1);
                    if (!path.contains('%') && whole.match(path).hasMatch())
                        found.append({path, QString("%1:%2").arg(rel).arg(lineNo)});
                }
            }
        }
    }
    return found;
}

// Empty when the picture loads and is not a blank square.
QString pictureProblem(const QString &p_path)
{
    const QPixmap pixmap(p_path);
    if (pixmap.isNull())
        return "does not load";
    // Read pixel by pixel in the image's own format, without a conversion:
    // Qt 5.15 converts a large image in pieces on its thread pool and waits
    // on a semaphore on this thread's stack, and the last piece's thread
    // still clears the semaphore's top bit after the wait has returned. On a
    // busy machine that bit now and then lands in a later frame's stack
    // guard (an abort with a smashed stack).
    const QImage image = pixmap.toImage();
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    bool visible = false;
    for (int y = 0; y < image.height() && !(varied && visible); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            varied = varied || pixel != first;
            visible = visible || qAlpha(pixel) > 0;
        }
    }
    if (!visible)
        return "is fully transparent";
    return varied ? QString() : "is one flat colour";
}

QString imagesDir()
{
    return QStringLiteral(LIRK_SOURCE_DIR "/resources/images");
}

QSet<QString> imageFilesOnDisk()
{
    QSet<QString> files;
    QDirIterator it(imagesDir(), {"*.png", "*.gif", "*.jpg", "*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(imagesDir()).relativeFilePath(it.next()));
    return files;
}

} // namespace

class TestImages : public QObject {
    Q_OBJECT
private slots:
    void scannerTakesWholePathsOnly()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath("core");
        QDir(root.path()).mkpath("tests");
        const QByteArray code = "QPixmap a(\":/images/a.png\"); QString s = \"x { image: url(:images/b/c.png);}\";\n"
                                "QString n = QString(\":/images/radio_thumd%1.png\").arg(2);\n"
                                "QString m = \":/images/main_icon_\" + name + \".png\";\n"
                                "style.replace(\"/images/play_icon.png\", \"/images/play_pause_icon.png\");\n";
        for (const char *name : {"core/x.cpp", "core/notes.txt", "tests/y.cpp"}) {
            QFile f(root.path() + "/" + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(code);
        }
        const QList<ImageLiteral> found = scanImageLiterals(root.path(), {"core"});
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).path, QString(":/images/a.png"));
        QCOMPARE(found.at(1).path, QString(":images/b/c.png"));
        QCOMPARE(found.at(1).where, QString("core/x.cpp:1"));
    }

    void blankPicturesAreRefused()
    {
        QTemporaryDir dir;
        QImage flat(20, 20, QImage::Format_ARGB32);
        flat.fill(QColor("#333333"));
        QVERIFY(flat.save(dir.filePath("flat.png")));
        flat.fill(Qt::transparent);
        QVERIFY(flat.save(dir.filePath("clear.png")));
        flat.setPixelColor(3, 4, Qt::white);
        QVERIFY(flat.save(dir.filePath("mark.png")));
        QCOMPARE(pictureProblem(dir.filePath("flat.png")), QString("is one flat colour"));
        QCOMPARE(pictureProblem(dir.filePath("clear.png")), QString("is fully transparent"));
        QCOMPARE(pictureProblem(dir.filePath("missing.png")), QString("does not load"));
        QCOMPARE(pictureProblem(dir.filePath("mark.png")), QString());
    }

    void everyPathInTheSourcesLoads()
    {
        const QList<ImageLiteral> literals = scanImageLiterals(LIRK_SOURCE_DIR, APP_FOLDERS);
        QStringList failures;
        for (const ImageLiteral &l : literals) {
            const QString problem = pictureProblem(l.path);
            if (!problem.isEmpty())
                failures << QString("%1: %2 %3").arg(l.where, l.path, problem);
        }
        qInfo("%d image paths in the sources", int(literals.size()));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    void everyImageFileIsAResourceThatLoads()
    {
        const QSet<QString> files = imageFilesOnDisk();
        QVERIFY(!files.isEmpty());
        QStringList failures;
        for (const QString &rel : files) {
            const QString problem = pictureProblem(":/images/" + rel);
            if (!problem.isEmpty())
                failures << rel + " " + problem;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    // The PNGs are rendered by scripts/render-images and kept in the
    // repository; a changed map that was not rendered again shows here.
    void renderedImagesMatchTheMap()
    {
        QFile map(LIRK_SOURCE_DIR "/resources/images.map");
        QVERIFY(map.open(QIODevice::ReadOnly | QIODevice::Text));
        static const QRegularExpression sizeField("^(\\d+)(?:x(\\d+))?(?:@\\d+)?$");
        QSet<QString> listed;
        QStringList failures;
        while (!map.atEnd()) {
            const QStringList fields = QString::fromUtf8(map.readLine()).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.isEmpty() || fields.first().startsWith('#'))
                continue;
            QVERIFY2(fields.size() >= 4, qPrintable(fields.join(' ')));
            const auto size = sizeField.match(fields.at(2));
            QVERIFY2(size.hasMatch(), qPrintable(fields.join(' ')));
            const int w = size.captured(1).toInt();
            const int h = size.captured(2).isEmpty() ? w : size.captured(2).toInt();
            listed.insert(fields.first());
            const QSize actual = QPixmap(":/images/" + fields.first()).size();
            if (actual != QSize(w, h))
                failures << QString("%1 is %2x%3, the map says %4x%5")
                                .arg(fields.first()).arg(actual.width()).arg(actual.height()).arg(w).arg(h);
        }
        const QSet<QString> files = imageFilesOnDisk();
        for (const QString &rel : files - listed)
            failures << rel + " is not in the map";
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    void textResources_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("licences") << ":/opensource_license.txt"
                                  << QStringList{"Qt 5", "LGPL", "QtKeychain", "BSD", "jQuery", "MIT",
                                                 "Material Design Icons", "Apache"};
        QTest::newRow("consent") << ":/join_agree.txt" << QStringList{"Pelnor", "[Personal information collected]"};
    }
    void textResources()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, mentions);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &m : mentions)
            QVERIFY2(text.contains(m), qPrintable(m));
    }
};

LIRK_TEST(TestImages)

#include "tst_images.moc"
