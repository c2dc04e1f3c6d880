// The scans may only ever reach loopback here: the address source refuses
// everything else, and the SMB host finder reports the hosts whose port is
// open among the addresses it is given, once per scan.
#include "testregistry.h"

#include "core/findsmbip.h"
#include "core/netutil.h"
#include "core/scanaddresssource.h"

#include <QTcpServer>
#include <QThread>
#include <QtTest>

// The first class checks how a list of addresses is read, filtered and recorded; the second lets
// FindSMBIP probe real listeners on 127.x addresses taken from such a list. The test list, the
// environment variable and the record of refused addresses outlast a single test, so each test
// must leave them empty for the next. The first class clears them in its cleanup, while the second
// checks there that the record is already empty.
class TestScanAddressSource : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        ScanAddressSource::clearTestAddresses();
        ScanAddressSource::clearRefusedAddresses();
        qunsetenv(ScanAddressSource::envName);
    }

    void listForms_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("range") << "127.0.0.253-127.0.0.255" << QStringList{"127.0.0.253", "127.0.0.254", "127.0.0.255"};
        QTest::newRow("across a /24") << "127.0.0.255-127.0.1.0" << QStringList{"127.0.0.255", "127.0.1.0"};
        QTest::newRow("commas and blanks") << " 127.0.0.9, 127.1.2.3 ,127.0.0.4-127.0.0.5"
                                           << QStringList{"127.0.0.9", "127.1.2.3", "127.0.0.4", "127.0.0.5"};
        QTest::newRow("malformed left out") << "127.0.0,127.1,127.0.0.300,127.0.0.5-127.0.0.4,127.0.0.6"
                                            << QStringList{"127.0.0.6"};
        // These are 257 addresses; the range is dropped whole, not cut to a permitted length.
        QTest::newRow("too long a range") << "127.0.0.0-127.0.1.0" << QStringList();
    }
    void listForms()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, expected);
        ScanAddressSource::setTestAddresses(list);
        // With a list set, the subnet and its bounds 1 to 255 add nothing to the result.
        QCOMPARE(ScanAddressSource::candidates("192.168.0.", 1, 255), expected);
        QVERIFY(ScanAddressSource::refusedAddresses().isEmpty());
    }

    void nonLoopbackIsRefusedAndRecorded()
    {
        ScanAddressSource::setTestAddresses("10.0.0.1-10.0.0.3,127.0.0.9,192.168.1.20");
        QCOMPARE(ScanAddressSource::candidates("192.168.1.", 1, 255), QStringList{"127.0.0.9"});
        // A refused range is recorded address by address and in list order: three from the range
        // and one single address.
        QCOMPARE(ScanAddressSource::refusedAddresses(),
                 (QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.3", "192.168.1.20"}));
        // This address is not in the list above: being loopback is what permits it.
        QVERIFY(ScanAddressSource::permits("127.0.0.200"));
        QVERIFY(!ScanAddressSource::permits("192.168.1.20"));
    }

    void variableIsLoopbackOnlyToo()
    {
        qputenv(ScanAddressSource::envName, "192.168.1.1-192.168.1.3,127.0.0.8");
        QCOMPARE(ScanAddressSource::candidates("192.168.1.", 1, 255), QStringList{"127.0.0.8"});
        QCOMPARE(ScanAddressSource::refusedAddresses().size(), 3);
        // The test list wins over the variable.
        ScanAddressSource::setTestAddresses("127.0.0.2");
        QCOMPARE(ScanAddressSource::candidates(QString(), 1, 255), QStringList{"127.0.0.2"});
    }

    void underTestsThereIsNoFallbackToTheSubnet()
    {
        QVERIFY(QStandardPaths::isTestModeEnabled());
        QVERIFY(ScanAddressSource::isLoopbackOnly());
        // Must be set before the call that warns; it also fails the test if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing is probed"));
        QVERIFY(ScanAddressSource::candidates("192.168.0.", 1, 255).isEmpty());
        QVERIFY(!ScanAddressSource::permits("192.168.0.10"));
    }

    void localIPv4SkipsLoopbackAndIPv6()
    {
        const QHostAddress loop(QHostAddress::LocalHost);
        const QHostAddress loop6(QHostAddress::LocalHostIPv6);
        // Nothing but loopback and IPv6 gives an empty string, not a loopback address to fall back
        // on.
        QCOMPARE(NetUtil::firstIPv4({loop, loop6, QHostAddress("fe80::1")}), QString());
        QCOMPARE(NetUtil::firstIPv4({loop6, loop, QHostAddress("192.168.0.7"), QHostAddress("10.0.0.2")}),
                 QString("192.168.0.7"));
        // An IPv4 address mapped into IPv6 counts as IPv4 and comes back in dotted form.
        QCOMPARE(NetUtil::firstIPv4({QHostAddress("::ffff:10.1.2.3")}), QString("10.1.2.3"));
    }
};

class TestFindSMBIP : public QObject {
    Q_OBJECT
    QTcpServer hostA;
    QTcpServer hostB;
    // One port for both listeners, since a finder is given a single port to probe on all its
    // addresses.
    quint16 port = 0;

private slots:
    void init()
    {
        // No port is named, so the system picks a free one; hostB then takes the same number,
        // which its different address allows.
        QVERIFY(hostA.listen(QHostAddress("127.0.0.31")));
        port = hostA.serverPort();
        QVERIFY(hostB.listen(QHostAddress("127.0.0.77"), port));
        ScanAddressSource::setTestAddresses("127.0.0.1-127.0.0.255");
    }
    void cleanup()
    {
        hostA.close();
        hostB.close();
        ScanAddressSource::clearTestAddresses();
        // A test that causes a refusal on purpose has to clear the record itself before it ends,
        // or this fails.
        QVERIFY(ScanAddressSource::refusedAddresses().isEmpty());
    }

    void reportsOpenHostsAndEndsOnceOnTheWorkerThread()
    {
        QThread thread;
        // Created without a parent, as moveToThread() refuses an object that has one; the thread's
        // finished signal deletes it instead.
        auto *finder = new FindSMBIP();
        finder->setData(7, "127.0.0.1");
        finder->setPort(port);
        // Only the first host's share root can be read; the look runs on
        // the worker thread.
        QAtomicPointer<QThread> testedOn;
        // Set before the thread starts, so the worker never sees it change. The lambda refers to a
        // local variable, which is why the thread must have ended before this function returns.
        finder->setRootTest([&testedOn](const QString &p_ip) {
            testedOn.storeRelaxed(QThread::currentThread());
            return p_ip == "127.0.0.31";
        });
        finder->moveToThread(&thread);
        connect(&thread, &QThread::finished, finder, &QObject::deleteLater);
        // The finder is connected to itself: emitted from the test's thread, the signal is queued
        // to the worker, so the scan runs there and not here.
        connect(finder, &FindSMBIP::signal_startFind, finder, &FindSMBIP::findNetworkHost);
        QSignalSpy found(finder, &FindSMBIP::signal_findedSMBIP);
        QSignalSpy ended(finder, &FindSMBIP::signal_endedFind);
        thread.start();
        emit finder->signal_startFind();

        // Kept and checked only after the thread has stopped: a failing QVERIFY returns at once
        // and would destroy a QThread still running, which aborts the program.
        const bool flagEnded = ended.wait(10000);
        // Leaves time for a second end signal, which the count below would catch.
        QTest::qWait(100);
        thread.quit();
        thread.wait();
        QVERIFY(flagEnded);
        QCOMPARE(ended.size(), 1);
        QStringList ips;
        for (const QList<QVariant> &args : qAsConst(found)) {
            QCOMPARE(args.at(0).toLongLong(), 7LL);
            // Loopback stand-ins are named by their address: no resolver is asked.
            QCOMPARE(args.at(2).toString(), args.at(1).toString());
            QCOMPARE(args.at(3).toBool(), args.at(1).toString() == "127.0.0.31");
            ips << args.at(1).toString();
        }
        // Hosts are reported as their connections open, in no fixed order.
        ips.sort();
        QCOMPARE(ips, (QStringList{"127.0.0.31", "127.0.0.77"}));
        QCOMPARE(testedOn.loadRelaxed(), &thread);
    }

    void aNewScanDropsTheProbesOfTheOldOne()
    {
        FindSMBIP finder;
        finder.setData(8, "127.0.0.1");
        finder.setPort(port);
        QSignalSpy found(&finder, &FindSMBIP::signal_findedSMBIP);
        QSignalSpy ended(&finder, &FindSMBIP::signal_endedFind);
        finder.findNetworkHost();
        // Called again before the event loop has run. Were the first scan's probes kept, the two
        // listeners could be reported four times and the end twice.
        finder.findNetworkHost();
        QVERIFY(ended.wait(10000));
        QTest::qWait(200);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(found.size(), 2);
    }

    void theOwnLookAtAShareRootStaysOnLoopback()
    {
        // Here no loopback host has a share root the file system can read.
        QCOMPARE(FindSMBIP::shareRootReadable("127.0.0.31"), false);
        // Both looks answer false, but only this one leaves a record, which tells a refusal from a
        // loopback root that cannot be read.
        QCOMPARE(FindSMBIP::shareRootReadable("192.168.0.9"), false);
        QCOMPARE(ScanAddressSource::refusedAddresses(), QStringList{"192.168.0.9"});
        ScanAddressSource::clearRefusedAddresses();
    }

    void nothingToProbeEndsAtOnce()
    {
        ScanAddressSource::setTestAddresses("10.0.0.1");
        FindSMBIP finder;
        finder.setData(9, "10.0.0.5");
        QSignalSpy ended(&finder, &FindSMBIP::signal_endedFind);
        finder.findNetworkHost();
        // No wait comes before this: with its only address refused, the scan signals its end
        // before findNetworkHost returns.
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ScanAddressSource::refusedAddresses(), QStringList{"10.0.0.1"});
        ScanAddressSource::clearRefusedAddresses();
    }
};

LIRK_TEST(TestScanAddressSource)
LIRK_TEST(TestFindSMBIP)
#include "tst_scanaddresses.moc"
