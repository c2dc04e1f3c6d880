// The fake device program ended as the benches and scripts end it: by a
// signal, after which its temporary folders are gone as after a quit.
#include "testregistry.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Runs the fake device program as a child process with a temporary folder of its own, sends it
// SIGTERM or SIGINT, and checks that the folder is empty afterwards and that the exit is a normal
// one with code 0. The child's output tells when it is ready for the signal.
class TestFakeDeviceProgram : public QObject {
    Q_OBJECT
private slots:
    void endsOnASignalAsOnAQuit_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void endsOnASignalAsOnAQuit()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir temp;
        QTemporaryDir runtime;
        QVERIFY(temp.isValid() && runtime.isValid());
        QProcess fake;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Sends the child's temporary files to a folder made for this run, so what is found there
        // is the child's.
        env.insert("TMPDIR", temp.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        fake.setProcessEnvironment(env);
        QByteArray out;
        connect(&fake, &QProcess::readyReadStandardOutput, this, [&] { out += fake.readAllStandardOutput(); });
        fake.start(LIRK_FAKE_DEVICE_EXE, {"--control-port", "0", "--db-port", "0", "--file-port", "0", "--tracks",
                                          "20", "--albums", "4"});
        fake.closeWriteChannel();
        // Also ends when the child has stopped, so a failed start is reported at once, not after
        // 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(out.contains("fake device ") || fake.state() == QProcess::NotRunning, 20000);
        QVERIFY2(fake.state() == QProcess::Running, fake.readAllStandardError().constData());
        const QDir folder(temp.path());
        const auto entries = [&folder] { return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
        // What it serves is kept there while it runs.
        QVERIFY(!entries().isEmpty());

        ::kill(pid_t(fake.processId()), signalNumber);
        QVERIFY(fake.waitForFinished(20000));
        QCOMPARE(entries(), QStringList());
        // A signal left to its default action would end the child as a crash exit here.
        QCOMPARE(fake.exitStatus(), QProcess::NormalExit);
        QCOMPARE(fake.exitCode(), 0);
    }
};

LIRK_TEST(TestFakeDeviceProgram)

#include "tst_fakedeviceprogram.moc"
