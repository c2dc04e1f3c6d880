// Attaching the PC to an SMB share: what the command may be given (host,
// share and login checks), the two commands and their order, that only an
// exit code 0 of the connection counts, and the process form itself (exit
// code, stdin closed, time limit, a program that cannot start) and the form
// that says attaching is not available.
#include "testregistry.h"

#include "core/netdrivecommand.h"
#include "core/netdriveprocess.h"
#include "core/netdriveunavailable.h"
#include "core/netsharelogin.h"
#include "netdriverecorder.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// Runs the share login against NetDriveRecorder, which stands in for the real command and keeps
// the argument lists it was started with. No drive of the machine is touched.
class TestNetShareLogin : public QObject {
    Q_OBJECT
private slots:
    // The recorder has to be in place before a test creates its login, and it is taken out after
    // each test so that the next one starts without earlier calls or settings.
    void init() { NetDriveRecorder::install(); }
    void cleanup() { NetDriveRecorder::uninstall(); }

    void checksWhatReachesTheCommand_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pw");
        QTest::addColumn<bool>("accepted");
        // An accepted row goes on to run both commands, while a refused row must not start one at
        // all.
        QTest::newRow("name and share") << "nas" << "music/jazz/" << "u" << "p" << true;
        QTest::newRow("address, host root") << "127.0.0.2" << "/" << "" << "" << true;
        QTest::newRow("dotted name, blanks in share") << "nas-1.local" << "My Music" << "" << "" << true;
        // The net command reads an argument that begins with a slash as an option, so such a host
        // must not reach it.
        QTest::newRow("host as option") << "/delete" << "x" << "" << "" << false;
        QTest::newRow("host with blank") << "nas x" << "x" << "" << "" << false;
        // A backslash in the host would smuggle a share name into the UNC path.
        QTest::newRow("host with backslash") << "nas\\c$" << "" << "" << "" << false;
        QTest::newRow("host leading dash") << "-nas" << "" << "" << "" << false;
        QTest::newRow("share step up") << "nas" << "music/../etc" << "" << "" << false;
        QTest::newRow("share with colon") << "nas" << "c:" << "" << "" << false;
        QTest::newRow("share with quote") << "nas" << "a\"b" << "" << "" << false;
        QTest::newRow("password as option") << "nas" << "m" << "u" << "/savecred" << false;
        // For the net command a lone "*" means asking for the password at the console, where
        // nobody would answer.
        QTest::newRow("password prompt") << "nas" << "m" << "u" << "*" << false;
        // The slash comes after a blank here, so a check of the first character alone would let it
        // through.
        QTest::newRow("id as option") << "nas" << "m" << " /y" << "p" << false;
        QTest::newRow("password with newline") << "nas" << "m" << "u" << "p\n/savecred" << false;
        QTest::newRow("password ending in newline") << "nas" << "m" << "u" << "pw\r\n" << false;
        QTest::newRow("id with tab") << "nas" << "m" << "u\tv" << "p" << false;
        // U+007F and U+0085 are control characters outside the range below U+0020, so they need
        // their own row.
        QTest::newRow("password with delete and C1 characters") << "nas" << "m" << "u" << QString("p\x7f\u0085") << false;
        QTest::newRow("password with blanks and non-ASCII") << "nas" << "m" << "u" << QString("p w\u00e9 \uD55C") << true;
    }
    void checksWhatReachesTheCommand()
    {
        QFETCH(QString, host);
        QFETCH(QString, path);
        QFETCH(QString, id);
        QFETCH(QString, pw);
        QFETCH(bool, accepted);
        NetShareLogin login;
        QSignalSpy finished(&login, &NetShareLogin::signal_finished);
        QCOMPARE(login.start(host, path, id, pw), accepted);
        if (!accepted) {
            // The result comes by signal, so the event loop gets a moment to run. A late signal or
            // a late command would then show in the two checks below.
            QTest::qWait(20);
            QVERIFY(NetDriveRecorder::calls().isEmpty());
            QCOMPARE(finished.size(), 0);
            return;
        }
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().at(0).toBool(), true);
        // One call drops an old connection and one makes the new one.
        QCOMPARE(NetDriveRecorder::calls().size(), 2);
    }

    void dropsThenConnectsOnTheUncPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pw");
        QTest::addColumn<QString>("unc");
        QTest::addColumn<QStringList>("login");
        // Slashes become backslashes and the trailing one is dropped: "music/jazz/" on host "nas"
        // gives \\nas\music\jazz. The password comes before the /user: argument.
        QTest::newRow("share with login") << "music/jazz/" << "u" << "p" << "\\\\nas\\music\\jazz"
                                          << QStringList{"p", "/user:u"};
        QTest::newRow("host root, no login") << "/" << "" << "" << "\\\\nas" << QStringList();
        // A password of blanks alone counts as none, but the user is still passed.
        QTest::newRow("blank password left out") << "m" << "u" << "  " << "\\\\nas\\m" << QStringList{"/user:u"};
        // Trimming is used for judging at most, so blanks around an id or password arrive in the
        // command as typed.
        QTest::newRow("untrimmed text passed") << "m" << " u" << "p " << "\\\\nas\\m" << QStringList{"p ", "/user: u"};
    }
    void dropsThenConnectsOnTheUncPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, id);
        QFETCH(QString, pw);
        QFETCH(QString, unc);
        QFETCH(QStringList, login);
        NetShareLogin share;
        QSignalSpy finished(&share, &NetShareLogin::signal_finished);
        QVERIFY(share.start("nas", path, id, pw));
        // start() returns while the commands are still to finish, so the login must already report
        // itself as running.
        QVERIFY(share.isRunning());
        QVERIFY(finished.wait());
        QStringList use{"use", unc};
        use << login << "/persistent:no";
        // The comparison covers the order too: the drop of the same UNC path comes first, then the
        // connection with /persistent:no at its end.
        QCOMPARE(NetDriveRecorder::calls(), (QList<QStringList>{{"use", "/delete", unc}, use}));
        QVERIFY(!share.isRunning());
    }

    void onlyExitCodeZeroCounts()
    {
        NetDriveRecorder::setExitCode(2);
        NetShareLogin share;
        QSignalSpy finished(&share, &NetShareLogin::signal_finished);
        QVERIFY(share.start("nas", "m", "", ""));
        QVERIFY(finished.wait());
        // A failed drop does not stop the connection; the connection's code decides.
        QCOMPARE(NetDriveRecorder::calls().size(), 2);
        QCOMPARE(finished.first().at(0).toBool(), false);
        // A plain failure code carries no error text. The text is for a command that could not
        // run, as in unavailableFormEndsWithItsReason().
        QCOMPARE(finished.first().at(1).toString(), QString());
    }

    void aSecondStartWaitsForTheFirst()
    {
        // The delay keeps the first login busy long enough for the second start() to meet it.
        NetDriveRecorder::setDelay(50);
        NetShareLogin share;
        QSignalSpy finished(&share, &NetShareLogin::signal_finished);
        QVERIFY(share.start("nas", "a", "", ""));
        QVERIFY(!share.start("nas", "b", "", ""));
        QVERIFY(finished.wait());
        // The wait is longer than two delayed commands (2 x 50 ms), so a second login that had
        // been queued after all would show up in the counts.
        QTest::qWait(150);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(NetDriveRecorder::calls().size(), 2);
    }

    void unavailableFormEndsWithItsReason()
    {
        // The recorder has to go first, as its factory is replaced by one that makes the
        // unavailable form.
        NetDriveRecorder::uninstall();
        NetDriveCommand::setFactory([](QObject *p_parent) { return new NetDriveUnavailable(p_parent); });
        NetShareLogin share;
        QSignalSpy finished(&share, &NetShareLogin::signal_finished);
        QVERIFY(share.start("nas", "m", "u", "p"));
        QVERIFY(finished.wait());
        // The connection is not tried once the command is known not to run.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(finished.first().at(1).toString(),
                 QString("Attaching a network share is not available on this system."));
    }

#ifndef Q_OS_WIN
    void platformFormHereIsTheUnavailableOne()
    {
        // Without the recorder's factory, create() chooses the form for the platform the test runs
        // on.
        NetDriveRecorder::uninstall();
        QObject owner;
        NetDriveCommand *command = NetDriveCommand::create(&owner);
        QVERIFY(qobject_cast<NetDriveUnavailable *>(command));
    }
#endif
};

// Uses the real process form with /bin/sh as the program, since exit codes, input and run time are
// easy to steer from a shell script.
class TestNetDriveProcess : public QObject {
    Q_OBJECT

    // Runs /bin/sh with p_arguments and gives (exit code, error).
    static QList<QVariant> runShell(const QStringList &p_arguments, int p_timeoutMs, qint64 *p_elapsed = nullptr)
    {
        NetDriveProcess command(QStringLiteral("/bin/sh"));
        command.setTimeout(p_timeoutMs);
        QSignalSpy finished(&command, &NetDriveCommand::signal_finished);
        QElapsedTimer clock;
        clock.start();
        command.start(p_arguments);
        // An empty list stands for no signal in time or for more than one. value(0).toInt() on it
        // would read 0, so the callers expect codes other than 0.
        if (!finished.wait(10000))
            return {};
        if (p_elapsed)
            *p_elapsed = clock.elapsed();
        // A process can report an error and an end for the same run. The extra wait gives a second
        // signal time to arrive so that it can be refused.
        QTest::qWait(50);
        if (finished.size() != 1)
            return {};
        return finished.first();
    }

private slots:
    void reportsTheExitCode()
    {
        const QList<QVariant> result = runShell({"-c", "exit 3"}, 5000);
        QCOMPARE(result, (QList<QVariant>{3, QString()}));
    }

    void argumentsAreNoShellLine()
    {
        // The argument stays one word: ";" and "$(...)" are not read by a shell.
        const QString marker = QDir::temp().filePath("lirk-netdrive-marker");
        QFile::remove(marker);
        // With -c the shell takes the next argument as $0. If it were pasted into a command line,
        // the ";" would end the exit and touch would create the marker. As one word it is just a
        // bad number for exit, which gives a code other than 0.
        const QList<QVariant> result = runShell({"-c", "exit \"$0\"", "7; touch " + marker}, 5000);
        QCOMPARE(result.value(0).toInt() == 0, false);
        QVERIFY(!QFile::exists(marker));
    }

    void stdinIsClosed()
    {
        // "read" ends at once on a closed input instead of waiting for it.
        qint64 elapsed = 0;
        const QList<QVariant> result = runShell({"-c", "read line; exit 4"}, 5000, &elapsed);
        QCOMPARE(result.value(0).toInt(), 4);
        // The time limit is 5000 ms, so ending below 4000 shows that the script ended by itself
        // and was not killed.
        QVERIFY(elapsed < 4000);
    }

    void aCommandOutOfTimeIsKilled()
    {
        qint64 elapsed = 0;
        // The script would sleep 30 seconds against a limit of 300 ms. The code -1 marks a run
        // that gave no exit code of its own.
        const QList<QVariant> result = runShell({"-c", "sleep 30"}, 300, &elapsed);
        QCOMPARE(result.value(0).toInt(), -1);
        QVERIFY(elapsed < 5000);
    }

    void aProgramThatCannotStart()
    {
        NetDriveProcess command(QStringLiteral("/nonexistent/net.exe"));
        QSignalSpy finished(&command, &NetDriveCommand::signal_finished);
        command.start({"use"});
        QVERIFY(finished.wait(5000));
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
        // A failed start also ends with the signal and with -1, but it brings an error text along.
        // Without the signal the owner would wait for ever.
        QCOMPARE(finished.first().at(0).toInt(), -1);
        QVERIFY(!finished.first().at(1).toString().isEmpty());
    }
};

LIRK_TEST(TestNetShareLogin)
LIRK_TEST(TestNetDriveProcess)
#include "tst_netsharelogin.moc"
