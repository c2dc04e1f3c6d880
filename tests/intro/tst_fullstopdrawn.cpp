// The font the main window sets draws a full stop as one, at every pixel
// size, weight and hinting the labels use: no ink of the dot lies below
// the letters, where a comma's tail goes ("127.0.0.2" read "127,0,0,2").
// And the built program's starts keep their mends beside what they did not
// make, never where a link in the kept folder's place points, and never
// through what is planted at a mend's name.
#include "testregistry.h"

#include "core/appsettings.h"
#include "home/mainwindow.h"
#include "shellfixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const int BASELINE = 60;

// The lowest pixel row p_text inks (any grey at all), drawn alone on p_baseline.
int lowestInkRow(const QFont &p_font, const QString &p_text)
{
    QImage image(120, 120, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(p_font);
    painter.setPen(Qt::black);
    painter.drawText(20, BASELINE, p_text);
    painter.end();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 255)
                return y;
    return -1;
}

const QString NANUM_REGULAR = QStringLiteral("/usr/share/fonts/truetype/nanum/NanumSquareR.ttf");
const QString DEJAVU_SANS = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QByteArray NOT_KEPT = "the full-stop mends cannot be kept";

// The files of p_folder with their bytes' hashes.
QMap<QString, QByteArray> filesOf(const QString &p_folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &file : QDir(p_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile in(file.absoluteFilePath());
        files.insert(file.fileName(), in.open(QIODevice::ReadOnly)
                                          ? QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha1)
                                          : QByteArray("unreadable"));
    }
    return files;
}

// Starts of the built program to its first window, in a home of their own.
struct DesktopStarts {
    QTemporaryDir home;
    // The folder of the mends, as the program's names give it.
    QString kept() const
    {
        return home.filePath("cache/" + AppSettings::storageOrganizationName + "/" + AppSettings::applicationName
                             + "/fullstop");
    }
    // Its log where it started and ended with 0; empty where not.
    QByteArray start() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "lirk.font.warning=true");
        env.insert("LIRK_SCAN_ADDRESSES", "127.0.0.2");
        env.insert("LIRK_QUIT_WHEN_SHOWN", "1");
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(LIRK_DESKTOP_EXE, QStringList());
        app.closeWriteChannel();
        if (!app.waitForFinished(60000) || app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0) {
            app.kill();
            app.waitForFinished(5000);
            qWarning().noquote() << "the start failed:" << app.readAllStandardError().right(3000);
            return QByteArray();
        }
        return "log:" + app.readAllStandardError();
    }
};

bool copyInto(const QString &p_file, const QString &p_folder, const QString &p_name)
{
    return QDir().mkpath(p_folder) && QFile::copy(p_file, p_folder + "/" + p_name);
}

bool writeInto(const QString &p_folder, const QString &p_name, const QByteArray &p_bytes)
{
    QFile file(p_folder + "/" + p_name);
    return file.open(QIODevice::WriteOnly) && file.write(p_bytes) == p_bytes.size();
}

} // namespace

class TestFullStopKept : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!QFile::exists(NANUM_REGULAR) || !QFile::exists(DEJAVU_SANS))
            QSKIP("the fonts are not installed");
    }

    // A link in the kept folder's place is not followed: what it points at
    // stays as it was, nothing is written there, and the log says once why
    // the faces are mended at every start.
    void aLinkInTheFoldersPlaceIsNotFollowed()
    {
        DesktopStarts starts;
        const QString elsewhere = starts.home.filePath("elsewhere");
        QVERIFY(copyInto(DEJAVU_SANS, elsewhere, "DejaVuSans.ttf"));
        QVERIFY(writeInto(elsewhere, "notes.txt", "kept by the user\n"));
        const QMap<QString, QByteArray> before = filesOf(elsewhere);
        QVERIFY(QDir().mkpath(QFileInfo(starts.kept()).absolutePath()));
        QVERIFY(QFile::link(elsewhere, starts.kept()));

        for (int i = 0; i < 2; ++i) {
            const QByteArray log = starts.start();
            QVERIFY(!log.isEmpty());
            QCOMPARE(log.count(NOT_KEPT), 1);
        }
        QCOMPARE(filesOf(elsewhere), before);
        QVERIFY(QFileInfo(starts.kept()).isSymLink());
    }

    // A font in the kept folder that no start made outlives the starts that
    // keep their mends beside it.
    void aFontTheStartsDidNotMakeStays()
    {
        DesktopStarts starts;
        QVERIFY(copyInto(DEJAVU_SANS, starts.kept(), "DejaVuSans.ttf"));
        QVERIFY(writeInto(starts.kept(), "0123456789abcdef0123456789abcdef01234567.ttf", "not a font"));
        const QMap<QString, QByteArray> foreign = filesOf(starts.kept());

        for (int i = 0; i < 2; ++i) {
            const QByteArray log = starts.start();
            QVERIFY(!log.isEmpty());
            QVERIFY2(!log.contains(NOT_KEPT), log.constData());
        }
        const QMap<QString, QByteArray> kept = filesOf(starts.kept());
        // The two faces' mends, beside what was there.
        QCOMPARE(kept.size(), foreign.size() + 2);
        for (auto file = foreign.cbegin(); file != foreign.cend(); ++file)
            QCOMPARE(kept.value(file.key()), file.value());
    }

    // What takes a kept mend's place is never opened: a FIFO does not hold
    // the start (which is bounded), a link is not followed, what it points
    // at stays as it was, and each name ends as a mend of its own.
    void whatIsPlantedAtAMendIsReplaced_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a mend elsewhere") << "link";
        QTest::newRow("empty folder") << "folder";
    }
    void whatIsPlantedAtAMendIsReplaced()
    {
        QFETCH(QString, planted);
        DesktopStarts starts;
        QVERIFY(!starts.start().isEmpty());
        const QStringList names = QDir(starts.kept()).entryList(QDir::Files);
        QVERIFY(!names.isEmpty());
        const QString elsewhere = starts.home.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        for (const QString &name : names) {
            const QString path = starts.kept() + "/" + name;
            if (planted == "link") {
                QVERIFY(QFile::rename(path, elsewhere + "/" + name));
                QVERIFY(QFile::link(elsewhere + "/" + name, path));
            } else {
                QVERIFY(QFile::remove(path));
                QVERIFY(planted == "fifo" ? mkfifo(QFile::encodeName(path).constData(), 0600) == 0
                                          : QDir().mkdir(path));
            }
        }
        const QMap<QString, QByteArray> before = filesOf(elsewhere);

        const QByteArray log = starts.start();
        QVERIFY(!log.isEmpty());
        QVERIFY2(!log.contains(NOT_KEPT), log.constData());
        QCOMPARE(filesOf(elsewhere), before);
        for (const QString &name : names) {
            const QFileInfo kept(starts.kept() + "/" + name);
            QVERIFY2(!kept.isSymLink() && kept.isFile() && kept.size() > 0, qPrintable(name));
        }
    }
};

class TestFullStopDrawn : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSettings(AppSettings::organizationName, AppSettings::applicationName).clear();
        QFile::remove(SqliteHelper::pathLocal());
        QFile::remove(SqliteHelper::pathLirk());
        shell::clearGlobalDevice();
    }

    void stopNeverReachesBelowTheLetters()
    {
        const QFont before = QApplication::font();
        QFont family;
        {
            MainWindow window;
            family = QApplication::font();
        }
        QApplication::setFont(before);
        if (QFontInfo(family).family() != QLatin1String("NanumSquare"))
            QSKIP("NanumSquare is not installed");

        QStringList commas;
        QStringList unlike;
        for (const QFont::HintingPreference hinting :
             {QFont::PreferDefaultHinting, QFont::PreferNoHinting, QFont::PreferVerticalHinting, QFont::PreferFullHinting})
            for (const bool flagBold : {false, true})
                for (int pixels = 9; pixels <= 40; ++pixels) {
                    QFont font = family;
                    font.setPixelSize(pixels);
                    font.setBold(flagBold);
                    font.setHintingPreference(hinting);
                    const QString size = QString("%1px%2 hinting %3").arg(pixels).arg(flagBold ? " bold" : "").arg(hinting);
                    const int letters = lowestInkRow(font, "H");
                    if (lowestInkRow(font, ".") > letters)
                        commas << size;
                    // What tells them apart: the comma's tail.
                    if (lowestInkRow(font, ",") <= letters)
                        unlike << size;
                }
        QVERIFY2(commas.isEmpty(), qPrintable("the stop reaches below the letters at " + commas.join(", ")));
        QVERIFY2(unlike.isEmpty(), qPrintable("no comma's tail at " + unlike.join(", ")));
    }
};

LIRK_TEST(TestFullStopDrawn)
LIRK_TEST(TestFullStopKept)

#include "tst_fullstopdrawn.moc"
