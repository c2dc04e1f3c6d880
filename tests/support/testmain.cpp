// The main of every test executable: "test_<area> [Class] [QtTest options]".
// Each class runs with its own fresh configuration folder.
#include "deviceauthwatch.h"
#include "testregistry.h"

#include "core/global.h"
#include "home/maincontentparts.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> freshConfigFolder()
{
    auto dir = std::make_unique<QTemporaryDir>();
    const QString root = dir->path();
    for (const char *sub : {"config", "data", "cache", "runtime"})
        QDir(root).mkpath(sub);
    // Test mode puts the writable locations under $HOME/.qttest.
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + "/cache"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + "/config");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + "/config");
    return dir;
}

// QTest::qExec, with every message seen by the device authorisation
// watch before QtTest logs it; a refusal for the device fails the class.
int runWatched(const char *p_name, QObject *p_test, const QStringList &p_args)
{
    QList<QByteArray> bytes;
    for (const QString &arg : p_args)
        bytes << arg.toLocal8Bit();
    QVector<char *> argv;
    for (QByteArray &arg : bytes)
        argv << arg.data();
    argv << nullptr;
    QTest::qInit(p_test, bytes.size(), argv.data());
    lirktest::DeviceAuthWatch::start();
    int failed = QTest::qRun();
    const int refusals = lirktest::DeviceAuthWatch::stop();
    QTest::qCleanup();
    if (refusals > 0) {
        fprintf(stderr, "FAIL: %d request(s) asked for member authorisation on the device\n", refusals);
        failed += 1;
    }
    return failed;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    auto config = freshConfigFolder();
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("PELNOR");
    QCoreApplication::setApplicationName("LIRK ZERERIZ");
    // From the fresh folder: the machine's own settings are never seen.
    global.readSettings();
    // The sections' bars, popups and adders, as the main window registers them.
    MainContentParts::install();

    QStringList args = app.arguments();
    QString only;
    if (args.size() > 1 && !args.at(1).startsWith('-')) {
        only = args.at(1);
        args.removeAt(1);
    }

    int failed = 0;
    bool ran = false;
    for (const auto &entry : lirktest::registry()) {
        if (!only.isEmpty() && only != QLatin1String(entry.name))
            continue;
        ran = true;
        config = freshConfigFolder();
        std::unique_ptr<QObject> test(entry.make());
        failed += runWatched(entry.name, test.get(), args);
    }
    if (!ran) {
        fprintf(stderr, "no test class named %s\n", qPrintable(only));
        return 2;
    }
    return failed;
}
