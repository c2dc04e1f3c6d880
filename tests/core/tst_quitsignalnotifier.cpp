// The quit signals in a program whose close hangs: the first asks for the
// close, a second ends the process; the notifier's sockets are not handed
// to the programs it starts and never block the handler.
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// Both tests run a separate probe program, so that a signal ends the probe and not the test run.
// startProbe returns to them once the probe has printed "ready"; from there one test sends signals
// and follows the printed text and the exit status, while the other reads the probe's descriptors
// from /proc. The process object and its collected output are shared, so cleanup has to leave the
// process stopped for the next start.
class TestQuitSignalNotifier : public QObject {
    Q_OBJECT
private:
    QProcess probe;
    QByteArray out;

    void startProbe()
    {
        out.clear();
        connect(&probe, &QProcess::readyReadStandardOutput, this, [this] { out += probe.readAllStandardOutput(); },
                Qt::UniqueConnection);
        probe.start(LIRK_QUITSIGNAL_PROBE_EXE, QStringList());
        probe.closeWriteChannel();
        // A probe that failed to start or died also ends the wait, so the full 20 seconds are not
        // spent on it; the next check tells the two apart.
        QTRY_VERIFY_WITH_TIMEOUT(out.contains("ready\n") || probe.state() == QProcess::NotRunning, 20000);
        QVERIFY2(probe.state() == QProcess::Running, probe.readAllStandardError().constData());
    }

    // Needs a running probe: processId() is 0 otherwise, and kill() with 0 signals the caller's
    // whole process group.
    void signalProbe(int p_signal) { ::kill(pid_t(probe.processId()), p_signal); }

private slots:
    void cleanup()
    {
        if (probe.state() != QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished(10000);
        }
    }

    void secondSignalEndsAHungClose_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("SIGTERM twice") << int(SIGTERM) << int(SIGTERM);
        QTest::newRow("SIGINT twice") << int(SIGINT) << int(SIGINT);
        // The mixed row shows that the count runs over both signals together, not over each one.
        QTest::newRow("SIGINT, then SIGTERM") << int(SIGINT) << int(SIGTERM);
    }
    void secondSignalEndsAHungClose()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        startProbe();
        signalProbe(first);
        // The second signal must wait for this: a standard signal sent again while the first is
        // still pending merges with it, and the probe would see one.
        QTRY_VERIFY_WITH_TIMEOUT(out.contains("closing\n"), 20000);
        // The close hangs: the first signal alone does not end it.
        QTest::qWait(300);
        QCOMPARE(probe.state(), QProcess::Running);
        signalProbe(second);
        QVERIFY2(probe.waitForFinished(20000), "a second signal did not end a hung close");
        // CrashExit means that a signal ended the process; an ordinary exit, whatever its code,
        // would give NormalExit.
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
    }

    void socketsCloseOnExecAndNonBlocking()
    {
        startProbe();
        const QString pid = QString::number(probe.processId());
        int sockets = 0;
        // Links to sockets point at no real path, and QDir lists such broken links only with
        // QDir::System.
        for (const QString &fd : QDir("/proc/" + pid + "/fd").entryList(QDir::System | QDir::NoDotAndDotDot)) {
            // readlink() writes no terminating zero; the zeroed buffer and the byte held back
            // supply it.
            char target[64] = {};
            const QByteArray path = QFile::encodeName("/proc/" + pid + "/fd/" + fd);
            if (::readlink(path.constData(), target, sizeof target - 1) < 0 || qstrncmp(target, "socket:", 7) != 0)
                continue;
            QFile info("/proc/" + pid + "/fdinfo/" + fd);
            QVERIFY(info.open(QIODevice::ReadOnly));
            int flags = -1;
            // The flags are octal: "02004002" on x86 holds 02000000 for O_CLOEXEC and 04000 for
            // O_NONBLOCK.
            for (const QByteArray &line : info.readAll().split('\n')) {
                if (line.startsWith("flags:"))
                    flags = line.mid(6).trimmed().toInt(nullptr, 8);
            }
            // Has to come first: -1 has all bits set and would pass both flag checks below.
            QVERIFY2(flags >= 0, qPrintable("no flags for fd " + fd));
            QVERIFY2(flags & O_CLOEXEC, qPrintable("socket fd " + fd + " is handed to the programs started"));
            QVERIFY2(flags & O_NONBLOCK, qPrintable("socket fd " + fd + " blocks"));
            ++sockets;
        }
        // Without this, a probe with no sockets would pass, as the loop would have checked
        // nothing.
        QVERIFY2(sockets >= 2, "the probe holds no socket pair");
    }
};

LIRK_TEST(TestQuitSignalNotifier)

#include "tst_quitsignalnotifier.moc"
