// The two SMB dialogs against the recorded network-drive command and the
// fake device: the address forms the add dialog takes, the commands it runs
// and the share it registers; that nothing is registered when the PC could
// not connect; the device's answers; and the host login, which is taken
// only when its connection succeeded.
#include "testregistry.h"

#include "core/linker.h"
#include "core/netdrivecommand.h"
#include "core/netdriveunavailable.h"
#include "fakedevice.h"
#include "fakedevicenetworkshares.h"
#include "fakedeviceusbfolders.h"
#include "login/dialogadd_network.h"
#include "login/dialoglogin_network.h"
#include "netdriverecorder.h"
#include "testkit.h"
#include "toastprobe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fields in their order: address (add dialog only), ID, password.
void fillNetworkFields(QDialog &p_dialog, const QStringList &p_texts)
{
    const QList<QLineEdit *> fields = p_dialog.findChildren<QLineEdit *>();
    for (int i = 0; i < p_texts.size() && i < fields.size(); i++)
        fields.at(i)->setText(p_texts.at(i));
}

} // namespace

class TestDialogAddNetwork : public QObject {
    Q_OBJECT

    FakeDevice *device = nullptr;

    QList<FakeHttpServer::Request> shareRequests() { return device->requests(FakeDeviceNetworkShares::endpoint_share); }

private slots:
    void init()
    {
        NetDriveRecorder::install();
        device = new FakeDevice;
        QVERIFY(device->start());
        FakeDeviceUsbFolders::install(*device);
        FakeDeviceNetworkShares::install(*device);
        device->pointGlobal();
    }

    void cleanup()
    {
        delete device;
        NetDriveRecorder::uninstall();
        TestKit::flushDeletes();
    }

    void connectsThenRegistersTheShare()
    {
        QWidget opener;
        Dialog::DialogAdd_Network dialog(&opener);
        QCOMPARE(dialog.size(), QSize(600, 425));
        QSignalSpy added(Linker::getInstance(), &Linker::signal_networkFolderAdded);
        fillNetworkFields(dialog, {"//nas/music/jazz", "u", "p"});
        TestKit::buttonOf(&dialog, "Confirm")->click();
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_share));

        const QString unc = "\\\\nas\\music\\jazz";
        QCOMPARE(NetDriveRecorder::calls(),
                 (QList<QStringList>{{"use", "/delete", unc}, {"use", unc, "p", "/user:u", "/persistent:no"}}));
        const QJsonObject body = shareRequests().first().json();
        QCOMPARE(body.value("orderstate").toString(), QString("DIRECT"));
        QCOMPARE(body.value("lirkToken").toString(), device->token());
        QCOMPARE(body.value("fileInfo").toObject(),
                 (QJsonObject{{"ext", ""},           {"id", "u"},           {"ip", "nas"},
                              {"isCloud", false},    {"isDir", true},       {"isFile", false},
                              {"isNetworkAdd", false}, {"isServer", true},  {"isShare", false},
                              {"isThumbNailGetting", false}, {"isUp", false}, {"name", "//nas"},
                              {"path", "music/jazz/"}, {"pw", "p"},          {"rcloneServe", ""},
                              {"smbParamPath", "smb://u:p@nas/"}, {"thumbnail", ""}}));
        QTRY_COMPARE(dialog.result(), 1);
        QCOMPARE(added.size(), 1);
        QCOMPARE(ToastProbe::texts(&opener), QStringList{"A network folder has been added."});
    }

    void readsTheAddressForms_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("unc");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("smbParamPath");
        QTest::newRow("smb with doubled colon") << QStringList{"smb:://nas/music/jazz"} << "\\\\nas\\music\\jazz"
                                                << "music/jazz/" << "smb://nas/";
        QTest::newRow("smb url, trailing slash") << QStringList{" smb://nas/music/ "} << "\\\\nas\\music" << "music/"
                                                 << "smb://nas/";
        QTest::newRow("host alone") << QStringList{"//nas"} << "\\\\nas" << "/" << "smb://nas/";
        QTest::newRow("only a password") << QStringList{"//127.0.0.9/a//b", "", "p"} << "\\\\127.0.0.9\\a\\b" << "a/b/"
                                         << "smb://:p@127.0.0.9/";
        QTest::newRow("reserved characters encoded") << QStringList{"//nas/m", "a@b", "p:w/"} << "\\\\nas\\m" << "m/"
                                                     << "smb://a%40b:p%3Aw%2F@nas/";
    }
    void readsTheAddressForms()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, unc);
        QFETCH(QString, path);
        QFETCH(QString, smbParamPath);
        Dialog::DialogAdd_Network dialog;
        fillNetworkFields(dialog, texts);
        TestKit::buttonOf(&dialog, "Confirm")->click();
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_share));
        QCOMPARE(NetDriveRecorder::calls().first(), (QStringList{"use", "/delete", unc}));
        const QJsonObject info = shareRequests().first().json().value("fileInfo").toObject();
        QCOMPARE(info.value("path").toString(), path);
        QCOMPARE(info.value("smbParamPath").toString(), smbParamPath);
    }

    void refusesWhatNamesNoShare_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty") << QStringList{"   "} << "Please enter the network folder address.";
        QTest::newRow("no leading slashes") << QStringList{"nas/music"} << "Please check the network folder address.";
        QTest::newRow("no host") << QStringList{"///music"} << "Please check the network folder address.";
        QTest::newRow("host as option") << QStringList{"///delete/x"} << "Please check the network folder address.";
        QTest::newRow("share steps up") << QStringList{"//nas/../c"} << "Please check the network folder address.";
        QTest::newRow("password prompt") << QStringList{"//nas/m", "u", "*"} << "Please check the ID and password.";
        QTest::newRow("password as option") << QStringList{"//nas/m", "u", "/savecred"}
                                            << "Please check the ID and password.";
        QTest::newRow("password with newline")
            << QStringList{"//nas/m", "u", "pw\n/savecred"}
            << "The ID and password cannot hold line breaks, tabs or other control characters.";
    }
    void refusesWhatNamesNoShare()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, toast);
        Dialog::DialogAdd_Network dialog;
        fillNetworkFields(dialog, texts);
        TestKit::buttonOf(&dialog, "Confirm")->click();
        QCOMPARE(ToastProbe::texts(&dialog), QStringList{toast});
        QTest::qWait(50);
        QVERIFY(NetDriveRecorder::calls().isEmpty());
        QVERIFY(shareRequests().isEmpty());
        QCOMPARE(dialog.result(), 0);
    }

    void aFailedConnectionSendsNothing()
    {
        NetDriveRecorder::setExitCode(2);
        Dialog::DialogAdd_Network dialog;
        fillNetworkFields(dialog, {"//nas/music", "u", "p"});
        TestKit::buttonOf(&dialog, "Confirm")->click();
        QTRY_COMPARE(ToastProbe::texts(&dialog), QStringList{"Could not connect to network folder."});
        QTest::qWait(100);
        QCOMPARE(NetDriveRecorder::calls().size(), 2);
        QVERIFY(shareRequests().isEmpty());
        QCOMPARE(dialog.result(), 0);
        QVERIFY(TestKit::buttonOf(&dialog, "Confirm")->isEnabled());

        // Where the platform cannot attach shares, the user is told so.
        NetDriveCommand::setFactory([](QObject *p_parent) { return new NetDriveUnavailable(p_parent); });
        TestKit::buttonOf(&dialog, "Confirm")->click();
        QTRY_VERIFY(ToastProbe::texts(&dialog).contains("Attaching a network share is not available on this system."));
        QVERIFY(shareRequests().isEmpty());
    }

    void confirmWaitsForTheRunningConnection()
    {
        NetDriveRecorder::setDelay(100);
        Dialog::DialogAdd_Network dialog;
        fillNetworkFields(dialog, {"//nas/music"});
        QPushButton *confirm = TestKit::buttonOf(&dialog, "Confirm");
        confirm->click();
        QVERIFY(!confirm->isEnabled());
        // A change of the fields meanwhile does not change what is registered.
        fillNetworkFields(dialog, {"//other/x", "v", "q"});
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_share));
        QTest::qWait(50);
        QCOMPARE(NetDriveRecorder::calls().size(), 2);
        QCOMPARE(shareRequests().size(), 1);
        const QJsonObject info = shareRequests().first().json().value("fileInfo").toObject();
        QCOMPARE(info.value("ip").toString(), QString("nas"));
        QCOMPARE(info.value("id").toString(), QString());
    }

    void answersOfTheDevice_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("result");
        QTest::newRow("failed") << QJsonObject() << 500 << QStringList{"Please check the network staus."} << 0;
        QTest::newRow("refused") << QJsonObject{{"status", QJsonObject()}, {"message", "Already registered"}} << 200
                                 << QStringList{"Already registered"} << 0;
        QTest::newRow("no status") << QJsonObject{{"message", "success"}} << 200 << QStringList() << 0;
        // Without an opener the notice shows over the dialog itself.
        QTest::newRow("status alone") << QJsonObject{{"status", QJsonObject()}} << 200
                                      << QStringList{"A network folder has been added."} << 1;
    }
    void answersOfTheDevice()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(int, status);
        QFETCH(QStringList, toasts);
        QFETCH(int, result);
        device->route(FakeDeviceNetworkShares::endpoint_share, FakeHttpServer::Reply::json(reply, status));
        Dialog::DialogAdd_Network dialog;
        fillNetworkFields(dialog, {"//nas/music"});
        TestKit::buttonOf(&dialog, "Confirm")->click();
        QVERIFY(device->waitFor(FakeDeviceNetworkShares::endpoint_share));
        QTest::qWait(150);
        QCOMPARE(ToastProbe::texts(&dialog), toasts);
        QCOMPARE(dialog.result(), result);
        QCOMPARE(TestKit::buttonOf(&dialog, "Confirm")->isEnabled(), true);
    }
};

class TestDialogLoginNetwork : public QObject {
    Q_OBJECT
private slots:
    void init() { NetDriveRecorder::install(); }
    void cleanup()
    {
        NetDriveRecorder::uninstall();
        TestKit::flushDeletes();
    }

    void connectsToTheHostRoot()
    {
        Dialog::DialogLogin_network dialog("127.0.0.2", "MEDIA-PC");
        QCOMPARE(dialog.size(), QSize(600, 325));
        QVERIFY(!dialog.findChildren<QLabel *>().isEmpty());
        QStringList labels;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        QVERIFY(labels.contains("Network login"));
        QVERIFY(labels.contains("MEDIA-PC"));
        fillNetworkFields(dialog, {"me", "secret"});
        TestKit::buttonOf(&dialog, "Confirm")->click();
        QTRY_COMPARE(dialog.result(), 1);
        QCOMPARE(NetDriveRecorder::calls(),
                 (QList<QStringList>{{"use", "/delete", "\\\\127.0.0.2"},
                                     {"use", "\\\\127.0.0.2", "secret", "/user:me", "/persistent:no"}}));
    }

    void takenOnlyWhenTheConnectionSucceeded()
    {
        NetDriveRecorder::setExitCode(5);
        Dialog::DialogLogin_network dialog("127.0.0.2", "MEDIA-PC");
        TestKit::buttonOf(&dialog, "Confirm")->click();
        QTRY_COMPARE(ToastProbe::texts(&dialog), QStringList{"The network login failed."});
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(NetDriveRecorder::calls().last(), (QStringList{"use", "\\\\127.0.0.2", "/persistent:no"}));
    }

    void refusesAnUnknownHostOrLogin_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no address") << " " << "PC" << "" << "The network address could not be verified.";
        QTest::newRow("no name") << "127.0.0.2" << "" << "" << "The network address could not be verified.";
        QTest::newRow("address as option") << "/delete" << "PC" << "" << "The network address could not be verified.";
        QTest::newRow("id as option") << "127.0.0.2" << "PC" << "/y" << "Please check the ID and password.";
        QTest::newRow("id with tab") << "127.0.0.2" << "PC" << "u\tv"
                                     << "The ID and password cannot hold line breaks, tabs or other control characters.";
    }
    void refusesAnUnknownHostOrLogin()
    {
        QFETCH(QString, ip);
        QFETCH(QString, hostName);
        QFETCH(QString, id);
        QFETCH(QString, toast);
        Dialog::DialogLogin_network dialog(ip, hostName);
        fillNetworkFields(dialog, {id});
        TestKit::buttonOf(&dialog, "Confirm")->click();
        QCOMPARE(ToastProbe::texts(&dialog), QStringList{toast});
        QTest::qWait(50);
        QVERIFY(NetDriveRecorder::calls().isEmpty());
        QCOMPARE(dialog.result(), 0);
    }
};

LIRK_TEST(TestDialogAddNetwork)
LIRK_TEST(TestDialogLoginNetwork)
#include "tst_networkdialogs.moc"
