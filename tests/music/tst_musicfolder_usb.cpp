// The Folder tab's roots page and its SMB pages against the fake device,
// loopback listeners and the recorded network-drive command: the drives and
// shares the device lists, the path bar, the host scan (loopback only), the
// share probe with its connection and access test, opening a share without
// its login in what is handed on, and the removal of a share.
#include "testregistry.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/scanaddresssource.h"
#include "dialoghook.h"
#include "fakedevice.h"
#include "fakedevicenetworkshares.h"
#include "fakedeviceusbfolders.h"
#include "login/dialogadd_network.h"
#include "music/musicfolder_network.h"
#include "music/musicfolder_usb.h"
#include "netdriverecorder.h"
#include "testkit.h"
#include "toastprobe.h"
#include "widget/clickablewidget.h"
#include "widget/folder_clickablerow.h"
#include "widget/folder_topdirname.h"
#include "widget/folder_topdirpath.h"
#include "widget/foldernetwork_clickablerow.h"
#include "widget/mediafiletree.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

namespace {

// Gives the first label that has text, skipping empty ones. A row without text yields an empty
// string, so a comparison fails instead of crashing.
QString rowTextOf(QWidget *p_row)
{
    for (QLabel *label : p_row->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            return label->text();
    return QString();
}

// Rows are told apart by their "type" property, not by class. Widgets without the property read as
// an empty string and are left out. The order is that of the children, so first() and last()
// follow the page's build order.
QList<QWidget *> rowsOfType(QWidget &p_page, const QString &p_type)
{
    QList<QWidget *> rows;
    for (QWidget *row : p_page.findChildren<QWidget *>())
        if (row->property("type").toString() == p_type)
            rows << row;
    return rows;
}

// Takes each ClickableWidget of the page as a host row, without sorting or dropping repeats. A
// host listed twice therefore shows up twice, which the scan tests need in order to notice it.
QStringList hostIpsOf(MusicFolder_Network &p_page)
{
    QStringList ips;
    for (ClickableWidget *row : p_page.findChildren<ClickableWidget *>())
        ips << row->property("ip").toString();
    return ips;
}

// The bar's elements from the root to the current place, so the last name is where the page
// stands.
QStringList pathNamesOf(QWidget &p_page)
{
    QStringList names;
    for (Folder_TopDirName *element : p_page.findChild<Folder_TopDirPath *>()->dirNames())
        names << element->getDirName();
    return names;
}

} // namespace

class TestMusicFolderNetwork : public QObject {
    Q_OBJECT

    QTcpServer smbHost;
    // Listens on the same port as smbHost. Both addresses answer the scan, so the own address can
    // be missing from the list just because the page filters it, not because nothing was found
    // there.
    QTcpServer ownHost;

    // The loopback hosts on the test port, whose share roots can be read.
    void prepare(MusicFolder_Network &p_page)
    {
        // Has to run before findHosts, which would otherwise scan with the page's own port,
        // address and share root test.
        p_page.setScanPort(smbHost.serverPort());
        p_page.setOwnAddress("127.0.0.3");
        p_page.setHostRootTest([](const QString &) { return true; });
    }

private slots:
    void init()
    {
        NetDriveRecorder::install();
        DialogHook::reset();
        // Without a port argument the system picks a free one. The second server takes that number
        // over, so this one must be listening first.
        QVERIFY(smbHost.listen(QHostAddress("127.0.0.2")));
        QVERIFY(ownHost.listen(QHostAddress("127.0.0.3"), smbHost.serverPort()));
        // Three addresses are scanned: .2 has a listener, .3 is the PC's own and .4 has none. One
        // row is the right result.
        ScanAddressSource::setTestAddresses("127.0.0.2-127.0.0.4");
    }

    void cleanup()
    {
        // The servers are members and outlive a single test. listen() fails on a server that is
        // still listening, so the next init needs them closed.
        smbHost.close();
        ownHost.close();
        ScanAddressSource::clearTestAddresses();
        // The address source keeps a list of addresses it refused. An empty list shows that these
        // tests stayed within what it allows.
        QVERIFY(ScanAddressSource::refusedAddresses().isEmpty());
        NetDriveRecorder::uninstall();
        // Runs last, so that widgets left for deferred deletion are gone before the next test.
        TestKit::flushDeletes();
    }

    void listsTheHostsButNeverItsOwnAddress()
    {
        MusicFolder_Network page;
        prepare(page);
        page.findHosts(true);
        QTRY_COMPARE(hostIpsOf(page), QStringList{"127.0.0.2"});
        // The first row may appear before the scan is over. The extra time lets a late result,
        // such as the own address, show itself.
        QTest::qWait(200);
        QCOMPARE(hostIpsOf(page), QStringList{"127.0.0.2"});
        ClickableWidget *row = page.findChild<ClickableWidget *>();
        QCOMPARE(row->objectName(), QString("wg_item"));
        QCOMPARE(rowTextOf(row), QString("127.0.0.2"));

        // Results of an earlier scan and the own address never get a row.
        page.findedIP(page.currentScanId() - 1, "127.0.0.4", "OLD", true);
        // Here the scan id is the current one, so the address is the one reason to drop the
        // result. findedIP is called directly, without a scan, which is why the list can be
        // compared at once.
        page.findedIP(page.currentScanId(), "127.0.0.3", "ME", true);
        QCOMPARE(hostIpsOf(page), QStringList{"127.0.0.2"});

        // Shown again without force: the hosts found stay, no new scan.
        const qint64 scanId = page.currentScanId();
        page.findHosts(false);
        // An unchanged id is the proof that no scan was started; the same list alone could also
        // come from a quick second scan.
        QCOMPARE(page.currentScanId(), scanId);
        QCOMPARE(hostIpsOf(page), QStringList{"127.0.0.2"});
    }

    void twoScansInARowEndWithTheFullList()
    {
        MusicFolder_Network page;
        prepare(page);
        page.findHosts(true);
        const qint64 firstId = page.currentScanId();
        page.findHosts(true);
        // Ids grow with each forced scan. Results that carry the first id are dropped, so .2 is
        // not listed by both scans.
        QVERIFY(page.currentScanId() > firstId);
        QTRY_COMPARE(hostIpsOf(page), QStringList{"127.0.0.2"});
        QTest::qWait(300);
        QCOMPARE(hostIpsOf(page), QStringList{"127.0.0.2"});
    }

    void aHostThatCannotBeBrowsedAsksForALogin()
    {
        MusicFolder_Network page;
        prepare(page);
        QSignalSpy clicked(&page, &MusicFolder_Network::signal_clickedHost);
        page.findHosts(true);
        QTRY_COMPARE(hostIpsOf(page).size(), 1);
        QTest::mousePress(page.findChild<ClickableWidget *>(), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        // The signal carries address and name. The scan gave this host its address as name, so the
        // two are equal.
        QCOMPARE(clicked.first(), (QList<QVariant>{"127.0.0.2", "127.0.0.2"}));

        // Adds a host by hand whose last argument marks it as not readable. It needs the current
        // scan id, or it would be dropped as a result of an earlier scan.
        page.findedIP(page.currentScanId(), "127.0.0.4", "NAS", false);
        const qint64 scanId = page.currentScanId();
        DialogHook::answerNext([](QDialog *p_dialog) {
            // Just the first field, the user name, is filled. With no password the recorded
            // command goes from the host straight to "/user:me".
            p_dialog->findChildren<QLineEdit *>().at(0)->setText("me");
            TestKit::buttonOf(p_dialog, "Confirm")->click();
        });
        // The host added by hand is the last row. Its press opens the login dialog instead of
        // sending signal_clickedHost, so the spy still holds one entry afterwards.
        QTest::mousePress(page.findChildren<ClickableWidget *>().last(), Qt::LeftButton);
        QCOMPARE(DialogHook::seen().size(), 1);
        QVERIFY(DialogHook::seen().first().text.contains("NAS"));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(NetDriveRecorder::calls().last(), (QStringList{"use", "\\\\127.0.0.4", "/user:me", "/persistent:no"}));
        // Accepted: the hosts are looked for again.
        QVERIFY(page.currentScanId() > scanId);
        // The new scan starts from an empty list. Nothing listens on .4, so the host added by hand
        // does not come back.
        QTRY_COMPARE(hostIpsOf(page), QStringList{"127.0.0.2"});
    }

    void aHostWhoseShareRootCannotBeReadIsListedOff()
    {
        // The PC's own look: no loopback host has a readable share root here.
        MusicFolder_Network page;
        // Set up without prepare(), which would replace the share root test with one that accepts
        // each host.
        page.setScanPort(smbHost.serverPort());
        page.setOwnAddress("127.0.0.3");
        QSignalSpy clicked(&page, &MusicFolder_Network::signal_clickedHost);
        page.findHosts(true);
        QTRY_COMPARE(hostIpsOf(page), QStringList{"127.0.0.2"});
        ClickableWidget *row = page.findChild<ClickableWidget *>();
        QCOMPARE(row->property("flagOn").toBool(), false);
        DialogHook::answerNext(DialogHook::Reject);
        QTest::mousePress(row, Qt::LeftButton);
        QCOMPARE(DialogHook::seen().size(), 1);
        QVERIFY(DialogHook::seen().first().text.contains("127.0.0.2"));
        // With the login rejected, the host is not handed on either.
        QCOMPARE(clicked.size(), 0);
    }
};

class TestMusicFolderUSB : public QObject {
    Q_OBJECT

    FakeDevice *device = nullptr;
    QTcpServer shareHost;
    // A port on the share's address where nothing listens. Tests that are not about the probe use
    // it, so the share stays off and no network-drive command runs.
    quint16 closedPort = 0;

    int rootRequests() { return device->requests(FakeDeviceNetworkShares::endpoint_roots).size(); }

    // Drives "usb_a" and "usb_b" around one share of the loopback host.
    void setSampleRoots(const QString &p_shareHost = "127.0.0.2")
    {
        // The share stands between the drives on purpose. Rows are numbered per kind, not by place
        // in the reply: "usb_b" is third in the array but becomes usb_1, and the share, second in
        // the array, becomes netfolder_0.
        FakeDeviceNetworkShares::setRoots(
            *device, QJsonArray{FakeDeviceNetworkShares::driveRecord("usb_a", "/storage/a"),
                                FakeDeviceNetworkShares::shareRecord(p_shareHost, "music/", "u", "p"),
                                FakeDeviceNetworkShares::driveRecord("usb_b", "/storage/b")});
    }

    // p_requests is the total of list requests since init, not the number this call causes. The
    // wait for three rows fits the sample of two drives and one share, so other roots need their
    // own wait.
    void openPage(MusicFolder_USB &p_page, int p_requests = 1)
    {
        p_page.goToRoot();
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_roots, p_requests));
        QTRY_COMPARE(rowsOfType(p_page, "folder_bic").size() + rowsOfType(p_page, "added_network").size(), 3);
    }

private slots:
    void init()
    {
        NetDriveRecorder::install();
        DialogHook::reset();
        device = new FakeDevice;
        QVERIFY(device->start());
        FakeDeviceUsbFolders::install(*device);
        FakeDeviceNetworkShares::install(*device);
        device->pointGlobal();
        // goToRoot sends no request while this flag is off. It is global, so cleanup turns it off
        // again for the tests that follow.
        global.flagConnected = true;
        setSampleRoots();
        QVERIFY(shareHost.listen(QHostAddress("127.0.0.2")));
        // Borrows a free port and gives it back when the local server goes out of scope at the end
        // of init. shareHost is already listening by then, so the two ports differ.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress("127.0.0.2")));
        closedPort = closed.serverPort();
        ScanAddressSource::setTestAddresses("127.0.0.2");
    }

    void cleanup()
    {
        global.flagConnected = false;
        shareHost.close();
        delete device;
        ScanAddressSource::clearTestAddresses();
        // One test below leaves "nas" among the refused addresses. The cleanup of the network page
        // tests expects that list to be empty, so it must not be carried over.
        ScanAddressSource::clearRefusedAddresses();
        NetDriveRecorder::uninstall();
        TestKit::flushDeletes();
    }

    void listsDrivesAndSharesOfOneReply()
    {
        MusicFolder_USB page(nullptr, true);
        page.setProbePort(closedPort);
        openPage(page);
        // The whole body is compared, so an extra or missing key fails the test. "musicType" is
        // text, and "music" is sent even though it is empty.
        QCOMPARE(device->last(FakeDeviceNetworkShares::endpoint_roots).json(),
                 (QJsonObject{{"lirkToken", device->token()}, {"musicType", "10"}, {"music", QJsonArray()}}));
        const QList<QWidget *> drives = rowsOfType(page, "folder_bic");
        QCOMPARE(drives.size(), 2);
        for (int i = 0; i < 2; i++) {
            QCOMPARE(drives.at(i)->property("index").toInt(), i);
            QCOMPARE(drives.at(i)->property("contentStep").toString(), QString("usb_%1").arg(i));
        }
        QCOMPARE(rowTextOf(drives.at(1)), QString("usb_b"));
        const QList<QWidget *> shares = rowsOfType(page, "added_network");
        QCOMPARE(shares.size(), 1);
        // The row shows the address without the login, although the record holds user "u" and
        // password "p".
        QCOMPARE(rowTextOf(shares.first()), QString("smb://127.0.0.2/music/"));
        QCOMPARE(shares.first()->property("contentStep").toString(), QString("netfolder_0"));

        QSignalSpy usb(&page, &MusicFolder_USB::clickedUSB);
        QTest::mousePress(drives.first(), Qt::LeftButton);
        QCOMPARE(usb.size(), 1);
        // The press hands on the row's contentStep together with the drive's record, so the
        // receiver gets the path without asking the device again.
        QCOMPARE(usb.first().at(0).toString(), QString("usb_0"));
        const QJsonObject record = usb.first().at(1).toJsonObject();
        QCOMPARE(record.value("name").toString(), QString("usb_a"));
        QCOMPARE(record.value("path").toString(), QString("/storage/a"));

        // Added elsewhere: the list is asked again and shown once.
        emit Linker::getInstance()->signal_networkFolderAdded();
        // The second request is the one caused by the signal; the first came from openPage. Four
        // drives after it would mean that the reload added rows without removing the old ones.
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_roots, 2));
        QTRY_COMPARE(rowsOfType(page, "folder_bic").size(), 2);
        QCOMPARE(rowsOfType(page, "added_network").size(), 1);
    }

    void aShareAddedFromItsRowIsListed()
    {
        QWidget window;
        auto *page = new MusicFolder_USB(&window, true);
        page->setProbePort(closedPort);
        openPage(*page);
        DialogHook::answerNext([](QDialog *p_dialog) {
            const QList<QLineEdit *> fields = p_dialog->findChildren<QLineEdit *>();
            fields.at(0)->setText("//127.0.0.2/video");
            TestKit::buttonOf(p_dialog, "Confirm")->click();
        });
        QTest::mousePress(rowsOfType(*page, "net_add_fol").first(), Qt::LeftButton);
        QCOMPARE(DialogHook::seen().size(), 1);
        QCOMPARE(DialogHook::seen().first().className, QString("Dialog::DialogAdd_Network"));
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_roots, 2));
        QTRY_COMPARE(rowsOfType(*page, "added_network").size(), 2);
        QCOMPARE(rowTextOf(rowsOfType(*page, "added_network").last()), QString("smb://127.0.0.2/video/"));
        // The dialog must be gone by now, not left behind as a child of the page.
        QCOMPARE(page->findChildren<Dialog::DialogAdd_Network *>().size(), 0);
    }

    void onlyTheLatestListingFillsTheList()
    {
        MusicFolder_USB page(nullptr, true);
        page.setProbePort(closedPort);
        // Two requests are started in a row, and both are answered. If each reply filled the list,
        // four drives and two shares would show; the pause gives the other reply time to do so.
        page.goToRoot();
        page.slot_requestNetworkFolderList();
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_roots, 2));
        QTRY_COMPARE(rowsOfType(page, "folder_bic").size(), 2);
        QTest::qWait(150);
        QCOMPARE(rowsOfType(page, "folder_bic").size(), 2);
        QCOMPARE(rowsOfType(page, "added_network").size(), 1);

        // Not connected: nothing is asked, the rows stay.
        global.flagConnected = false;
        page.goToRoot();
        QTest::qWait(50);
        // The count stays at the two requests above, so this goToRoot sent none.
        QCOMPARE(rootRequests(), 2);
        QCOMPARE(rowsOfType(page, "folder_bic").size(), 2);
    }

    void pathBarLeadsBackWithoutARequest()
    {
        MusicFolder_USB page(nullptr, true);
        page.setProbePort(closedPort);
        page.networkPage()->setScanPort(shareHost.serverPort());
        page.networkPage()->setOwnAddress("127.0.0.9");
        openPage(page);
        auto *stack = page.findChild<QStackedWidget *>();
        QCOMPARE(pathNamesOf(page), QStringList{"Explore"});

        // Opening the network page also starts its first scan, so the host appears without a call
        // to findHosts here.
        QTest::mousePress(rowsOfType(page, "network").first(), Qt::LeftButton);
        QCOMPARE(pathNamesOf(page), (QStringList{"Explore", "Network"}));
        QCOMPARE(stack->currentWidget(), page.networkPage());
        QTRY_COMPARE(hostIpsOf(*page.networkPage()), QStringList{"127.0.0.2"});

        QTest::mousePress(page.findChild<Folder_TopDirPath *>()->dirNames().first(), Qt::LeftButton);
        QCOMPARE(pathNamesOf(page), QStringList{"Explore"});
        QCOMPARE(stack->currentIndex(), 0);
        QTest::qWait(50);
        // Still the one request from openPage: going back shows the rows that are already there.
        QCOMPARE(rootRequests(), 1);

        // The path element keeps the hosts found before: no new scan.
        QTest::mousePress(rowsOfType(page, "network").first(), Qt::LeftButton);
        QTRY_COMPARE(hostIpsOf(*page.networkPage()), QStringList{"127.0.0.2"});
        // Read once the host is listed. A scan started by the press on the path element would
        // change this id.
        const qint64 scanId = page.networkPage()->currentScanId();
        QTest::mousePress(page.findChild<Folder_TopDirPath *>()->dirNames().last(), Qt::LeftButton);
        QCOMPARE(pathNamesOf(page), (QStringList{"Explore", "Network"}));
        QCOMPARE(page.networkPage()->currentScanId(), scanId);
        QCOMPARE(hostIpsOf(*page.networkPage()), QStringList{"127.0.0.2"});

        // A host chosen: its shares in the tree, the path bar naming the host alone.
        emit page.networkPage()->signal_clickedHost("127.0.0.2", "MEDIA-PC");
        QCOMPARE(stack->currentWidget(), page.treePage());
        // The tree root is built from the address, while the path bar shows the host's name.
        // Mixing the two up would give a root that depends on name lookup.
        QCOMPARE(page.treePage()->getRootPath(), QString("//127.0.0.2"));
        QCOMPARE(pathNamesOf(page), QStringList{"MEDIA-PC"});
    }

    void aReachableShareIsConnectedAndOpensWithoutItsLogin()
    {
        MusicFolder_USB page(nullptr, true);
        page.setProbePort(shareHost.serverPort());
        QStringList tested;
        QThread *testThread = nullptr;
        // The look at the share runs off the GUI thread: it may hang there.
        page.setShareAccessTest([&tested, &testThread](const QString &p_host, const QString &p_path) {
            tested << p_host + "|" + p_path;
            testThread = QThread::currentThread();
            return true;
        });
        openPage(page);
        QWidget *row = rowsOfType(page, "added_network").first();
        QTRY_COMPARE(row->property("flagAccess").toBool(), true);
        QCOMPARE(row->property("flagOn").toBool(), true);
        const QString unc = "\\\\127.0.0.2\\music";
        // An old connection to the share is removed before the new one is made. The record's
        // "music/" becomes "music" behind backslashes, and the password stands before the user.
        QCOMPARE(NetDriveRecorder::calls(),
                 (QList<QStringList>{{"use", "/delete", unc}, {"use", unc, "p", "/user:u", "/persistent:no"}}));
        // The access test gets host and path as the record has them, with the trailing slash, and
        // runs once when it succeeds at the first try.
        QCOMPARE(tested, QStringList{"127.0.0.2|music/"});
        QVERIFY(testThread && testThread != QThread::currentThread());

        QSignalSpy opened(&page, &MusicFolder_USB::clickedNetworkFolder);
        QTest::mousePress(row, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        // The name is "music" without its slash, and the address carries no login. Whoever needs
        // the login asks getShareLoginUrl for it.
        QCOMPARE(opened.first(), (QList<QVariant>{"netfolder_0", "music", "smb://127.0.0.2/music/"}));
        QVERIFY(ToastProbe::texts(&page).isEmpty());

        // The tree that lists it gets the login from the share record.
        QCOMPARE(page.getShareLoginUrl("smb://127.0.0.2/music/"), QString("smb://u:p@127.0.0.2/music/"));
        QCOMPARE(page.getShareLoginUrl("smb://127.0.0.2/music/jazz"), QString("smb://u:p@127.0.0.2/music/jazz"));
        QCOMPARE(page.getShareLoginUrl("smb://127.0.0.2/musicals/"), QString("smb://127.0.0.2/musicals/"));
        QCOMPARE(page.getShareLoginUrl("smb://127.0.0.3/music/"), QString("smb://127.0.0.3/music/"));

        // While the roots page reloads, a step into the share keeps its login.
        device->route(FakeDeviceNetworkShares::endpoint_roots, FakeHttpServer::Reply::hang());
        page.goToRoot();
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_roots, 2));
        QCOMPARE(page.getShareLoginUrl("smb://127.0.0.2/music/jazz"), QString("smb://u:p@127.0.0.2/music/jazz"));
    }

    // Each row stops the probe at a later step. A closed port runs no command. A failing exit code
    // gives the two commands, delete and use, but no access test. An unreadable share is tested
    // twice after one connection, so the second try does not connect again.
    void anUnusableShareStaysOff_data()
    {
        QTest::addColumn<bool>("flagOpenPort");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("flagReadable");
        QTest::addColumn<int>("commands");
        QTest::addColumn<int>("accessTests");
        QTest::newRow("closed port") << false << 0 << true << 0 << 0;
        QTest::newRow("connection refused") << true << 2 << true << 2 << 0;
        QTest::newRow("not readable, tried twice") << true << 0 << false << 2 << 2;
    }
    void anUnusableShareStaysOff()
    {
        QFETCH(bool, flagOpenPort);
        QFETCH(int, exitCode);
        QFETCH(bool, flagReadable);
        QFETCH(int, commands);
        QFETCH(int, accessTests);
        NetDriveRecorder::setExitCode(exitCode);
        MusicFolder_USB page(nullptr, true);
        page.setProbePort(flagOpenPort ? shareHost.serverPort() : closedPort);
        int tests = 0;
        page.setShareAccessTest([&tests, flagReadable](const QString &, const QString &) {
            ++tests;
            return flagReadable;
        });
        openPage(page);
        QWidget *row = rowsOfType(page, "added_network").first();
        QTRY_COMPARE(row->property("flagOn").toBool(), false);
        // The row may be off long before the probe is done. This wait covers the second access
        // test, so the counts below are final.
        QTest::qWait(700);
        QCOMPARE(row->property("flagAccess").toBool(), false);
        QCOMPARE(NetDriveRecorder::calls().size(), commands);
        QCOMPARE(tests, accessTests);

        QSignalSpy opened(&page, &MusicFolder_USB::clickedNetworkFolder);
        QTest::mousePress(row, Qt::LeftButton);
        QCOMPARE(opened.size(), 0);
        QCOMPARE(ToastProbe::texts(&page), QStringList{"Could not connect to network folder."});
    }

    void clickedBeforeItsProbeEnded()
    {
        // Each command takes a while, so the share is not usable at first.
        NetDriveRecorder::setDelay(200);
        MusicFolder_USB page(nullptr, true);
        page.setProbePort(shareHost.serverPort());
        page.setShareAccessTest([](const QString &, const QString &) { return true; });
        openPage(page);
        QTest::mousePress(rowsOfType(page, "added_network").first(), Qt::LeftButton);
        // The commands are still running, so the share counts as unusable, and the click gets the
        // same toast as a failed connection.
        QCOMPARE(ToastProbe::texts(&page), QStringList{"Could not connect to network folder."});
        QTRY_COMPARE(NetDriveRecorder::calls().size(), 1);

        // A reload while the connection runs: the old one touches no new row,
        // the new row is marked by its own.
        page.slot_requestNetworkFolderList();
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_roots, 2));
        QTRY_COMPARE(rowsOfType(page, "added_network").size(), 1);
        QWidget *row = rowsOfType(page, "added_network").first();
        // A probe runs two commands one after the other, 200 ms each, so the new row cannot be
        // usable by its own probe after 250 ms. If flagAccess were true here, the old probe would
        // have set it.
        QTest::qWait(250);
        QCOMPARE(row->property("flagAccess").toBool(), false);
        QTRY_COMPARE(row->property("flagAccess").toBool(), true);
        // Two commands for each of the two probes: the old one is left to finish and is not cut
        // off.
        QCOMPARE(NetDriveRecorder::calls().size(), 4);
    }

    void aShareOffTheLoopbackIsNeverProbed()
    {
        setSampleRoots("nas");
        MusicFolder_USB page(nullptr, true);
        // The port is the open one, so the share's address is what stops the probe, not a missing
        // listener.
        page.setProbePort(shareHost.serverPort());
        openPage(page);
        QWidget *row = rowsOfType(page, "added_network").first();
        QCOMPARE(row->property("flagOn").toBool(), false);
        QCOMPARE(ScanAddressSource::refusedAddresses(), QStringList{"nas"});
        QVERIFY(NetDriveRecorder::calls().isEmpty());
    }

    void removalConfirmsSendsTheRecordAndReloads()
    {
        MusicFolder_USB page(nullptr, true);
        page.setProbePort(closedPort);
        openPage(page);

        DialogHook::answerNext(DialogHook::Reject);
        // rowsOfType returns plain widgets, so the cast is needed to reach the remove signal. It
        // holds because "added_network" rows are of this class.
        emit static_cast<FolderNetwork_ClickableRow *>(rowsOfType(page, "added_network").first())->signal_clickedRemove();
        QTest::qWait(50);
        // Checked after a pause, since a request sent in spite of the rejected question would take
        // a moment to arrive.
        QVERIFY(device->requests(FakeDeviceNetworkShares::endpoint_share).isEmpty());

        DialogHook::answerNext(DialogHook::Accept);
        emit static_cast<FolderNetwork_ClickableRow *>(rowsOfType(page, "added_network").first())->signal_clickedRemove();
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_share));
        QVERIFY(DialogHook::seen().last().text.contains("Delete network folder"));
        QVERIFY(DialogHook::seen().last().text.contains("Are you sure you want to delete?"));
        const QJsonObject body = device->last(FakeDeviceNetworkShares::endpoint_share).json();
        QCOMPARE(body.value("orderstate").toString(), QString("DELETE"));
        QCOMPARE(body.value("lirkToken").toString(), device->token());
        // The record goes back just as the device listed it, login included.
        QCOMPARE(body.value("fileInfo").toObject(),
                 FakeDeviceNetworkShares::shareRecord("127.0.0.2", "music/", "u", "p"));
        // "SUCCESS" in capitals is a success: the list comes again, without the share.
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_roots, 2));
        // Two drives were shown before the reload as well, so this can pass early; the pause after
        // it lets the new list settle before the share is counted.
        QTRY_COMPARE(rowsOfType(page, "folder_bic").size(), 2);
        QTest::qWait(50);
        QCOMPARE(rowsOfType(page, "added_network").size(), 0);
    }

    void refusedRemovalKeepsTheList_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        // Without a usable reply the page shows its own text. In the second row the reply arrives
        // with status 200 but reports no success, so the device's message "Busy" is shown instead.
        QTest::newRow("failed") << QJsonObject() << 500 << "Please check the network status.";
        QTest::newRow("refused") << QJsonObject{{"status", QJsonObject()}, {"message", "Busy"}} << 200 << "Busy";
    }
    void refusedRemovalKeepsTheList()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(int, status);
        QFETCH(QString, toast);
        // Replaces the answer that init installed, so it must come before the removal is sent.
        device->route(FakeDeviceNetworkShares::endpoint_share, FakeHttpServer::Reply::json(reply, status));
        MusicFolder_USB page(nullptr, true);
        page.setProbePort(closedPort);
        openPage(page);
        DialogHook::answerNext(DialogHook::Accept);
        emit static_cast<FolderNetwork_ClickableRow *>(rowsOfType(page, "added_network").first())->signal_clickedRemove();
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_share));
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{toast});
        // The count of one shows that the list was not asked for again, so the share still shown
        // is the old row and not a reloaded one.
        QCOMPARE(rootRequests(), 1);
        QCOMPARE(rowsOfType(page, "added_network").size(), 1);
    }
};

// Both classes carry Q_OBJECT and are defined in this source file, so the moc output included at
// the end has to stay: without it their meta-object code would be missing at link time.
LIRK_TEST(TestMusicFolderNetwork)
LIRK_TEST(TestMusicFolderUSB)
#include "tst_musicfolder_usb.moc"
