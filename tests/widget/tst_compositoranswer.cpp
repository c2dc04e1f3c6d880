// Whether a compositing manager runs is asked on the display Qt opened, and
// follows the manager's selection as it is taken and given up. The class
// starts a virtual X screen of its own and runs itself again on it, given
// only "-display": the tests run offscreen, and a desktop's own compositing
// manager must never lose its selection to a test.
#include "testregistry.h"

#include "widget/translucencyutil.h"

#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

namespace {

// Set for the run on the virtual screen: the display it was given.
const char *ENV_DISPLAY_OWN = "LIRK_TEST_COMPOSITOR_DISPLAY";
const int START_MS = 60000; // a busy machine starts an X server slowly
// Qt's answer follows within one event; a failed wait waits twice more.
const int ANSWER_MS = 15000;

// A client of its own that takes the compositing manager's selection of
// screen 0, gives it up at a line on its input, and ends at its end.
const char *SELECTION_OWNER = R"(
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
P, W = ctypes.c_void_p, ctypes.c_ulong
x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = P, [ctypes.c_char_p]
x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = W, [P]
x.XCreateSimpleWindow.restype = W
x.XCreateSimpleWindow.argtypes = [P, W, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, W, W]
x.XInternAtom.restype, x.XInternAtom.argtypes = W, [P, ctypes.c_char_p, ctypes.c_int]
x.XSetSelectionOwner.argtypes = [P, W, W, W]
x.XGetSelectionOwner.restype, x.XGetSelectionOwner.argtypes = W, [P, W]
x.XSync.argtypes = [P, ctypes.c_int]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("no display")
window = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
selection = x.XInternAtom(d, b"_NET_WM_CM_S0", 0)
x.XSetSelectionOwner(d, selection, window, 0)
x.XSync(d, 0)
if x.XGetSelectionOwner(d, selection) != window:
    sys.exit("the selection was not taken")
print("taken", flush=True)
sys.stdin.readline()
x.XSetSelectionOwner(d, selection, 0, 0)
x.XSync(d, 0)
print("given up", flush=True)
sys.stdin.read()
)";

// The next line p_process writes, without its end.
QByteArray nextLine(QProcess &p_process)
{
    QElapsedTimer waited;
    waited.start();
    while (!p_process.canReadLine() && waited.elapsed() < START_MS)
        p_process.waitForReadyRead(1000);
    return p_process.readLine().trimmed();
}

void finish(QProcess &p_process)
{
    p_process.closeWriteChannel();
    p_process.terminate();
    if (!p_process.waitForFinished(10000))
        p_process.kill();
    p_process.waitForFinished(10000);
}

} // namespace

class TestCompositorAnswer : public QObject
{
    Q_OBJECT
private:
    void answerOnTheVirtualScreen(const QString &p_display)
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
        QCOMPARE(TranslucencyUtil::isCompositing(), false);

        QProcess owner;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", p_display);
        owner.setProcessEnvironment(env);
        owner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        owner.start("python3", {"-c", SELECTION_OWNER});
        QCOMPARE(nextLine(owner), QByteArray("taken"));
        QTRY_VERIFY_WITH_TIMEOUT(TranslucencyUtil::isCompositing(), ANSWER_MS);

        owner.write("\n");
        QCOMPARE(nextLine(owner), QByteArray("given up"));
        QTRY_VERIFY_WITH_TIMEOUT(!TranslucencyUtil::isCompositing(), ANSWER_MS);
        finish(owner);
    }

private slots:
    void followsTheSelectionOnQtsDisplay()
    {
        const QString ownDisplay = qEnvironmentVariable(ENV_DISPLAY_OWN);
        if (!ownDisplay.isEmpty()) {
            answerOnTheVirtualScreen(ownDisplay);
            return;
        }
        // The server picks a free display number and writes it once it
        // takes clients; it listens on its abstract socket only, so that
        // two runs at once never meet at one socket file.
        QProcess xvfb;
        xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        xvfb.setStandardErrorFile(QProcess::nullDevice());
        xvfb.start("Xvfb",
                   {"-displayfd", "1", "-nolisten", "tcp", "-nolisten", "unix", "-screen", "0", "640x480x24"});
        const QByteArray number = nextLine(xvfb);
        QVERIFY2(!number.isEmpty(), "Xvfb gave no display");
        const QString display = ":" + QString::fromLatin1(number);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert(ENV_DISPLAY_OWN, display);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {metaObject()->className(), "-display", display});
        const bool flagFinished = child.waitForFinished(3 * START_MS);
        const QByteArray output = child.readAll();
        if (!flagFinished)
            finish(child);
        finish(xvfb);
        QVERIFY2(flagFinished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
    }
};

LIRK_TEST(TestCompositorAnswer)
#include "tst_compositoranswer.moc"
