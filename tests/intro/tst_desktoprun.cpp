// The built program against the fake device program, both on loopback and
// headless: it starts straight into the home layout from a prepared
// configuration, connects, downloads and converts the media database, polls
// the play state, and ends cleanly with code 0 on SIGTERM.
#include "testregistry.h"

#include "shellfixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kDeviceIP = QStringLiteral("127.0.0.2");

struct FakePorts {
    QString control;
    QString db;
    QString files;
};

} // namespace

class TestDesktopRun : public QObject {
    Q_OBJECT
private:
    QTemporaryDir root;
    FakeHttpServer outside;
    QProcess fake;
    QProcess app;
    QByteArray fakeOut;

    QString configHome() const { return root.filePath("config"); }
    // The application's folder for its SQLite files: the organisation name
    // that main sets last.
    QString appFolder() const { return configHome() + "/ZizuderOroVara/LIRK ZERERIZ"; }
    QString settingsFile() const { return configHome() + "/PELNOR/LIRK ZERERIZ.conf"; }

    int fakeRequests(const QString &p_port, const QString &p_path) const
    {
        const QByteArray line = QString("request %1 %2\n").arg(p_port, p_path).toUtf8();
        return fakeOut.count(line);
    }

    bool startFake(FakePorts &p_ports)
    {
        connect(&fake, &QProcess::readyReadStandardOutput, this, [this] { fakeOut += fake.readAllStandardOutput(); });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        fake.setProcessEnvironment(env);
        fake.start(LIRK_FAKE_DEVICE_EXE, {"--address", kDeviceIP, "--control-port", "0", "--db-port", "0",
                                          "--file-port", "0", "--tracks", "60", "--albums", "6", "--log-requests"});
        fake.closeWriteChannel();
        const QRegularExpression ready("control (\\d+), database (\\d+) .*files (\\d+)");
        QRegularExpressionMatch match;
        const bool flagDone = QTest::qWaitFor(
            [&] {
                match = ready.match(QString::fromUtf8(fakeOut));
                return match.hasMatch() || fake.state() == QProcess::NotRunning;
            },
            10000);
        if (!flagDone || !match.hasMatch())
            return false;
        p_ports = {match.captured(1), match.captured(2), match.captured(3)};
        return true;
    }

    // A configuration past the first run: the ports, every outside base on
    // loopback, and the device row; no window size yet.
    bool prepareConfiguration(const FakePorts &p_ports)
    {
        {
            QSettings settings(settingsFile(), QSettings::IniFormat);
            settings.setValue("settings/tutorial", false);
            settings.setValue("endpoints/port", p_ports.control);
            settings.setValue("endpoints/port_db", p_ports.db);
            settings.setValue("endpoints/port_img", p_ports.files);
            LoopbackBases::writeSettings(settings, outside.baseUrl());
            settings.sync();
            if (settings.status() != QSettings::NoError)
                return false;
        }
        // The row is written by the program's own table code here, then
        // handed to the child's folder: the fake program's device record.
        QJsonObject record = FakeDevice().deviceData();
        record["deviceIP"] = kDeviceIP;
        if (!shell::storeDevice(record) || !QDir().mkpath(appFolder()))
            return false;
        return QFile::copy(SqliteHelper::pathLocal(), appFolder() + "/lirk_desktop.db");
    }

    void startApp()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", root.path());
        env.insert("XDG_CONFIG_HOME", configHome());
        env.insert("XDG_DATA_HOME", root.filePath("data"));
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // Korean, with no translation file at the path.
        env.insert("LANG", "ko_KR.UTF-8");
        env.insert("LC_ALL", "ko_KR.UTF-8");
        env.insert("LIRK_SCAN_ADDRESSES", kDeviceIP);
        app.setProcessEnvironment(env);
        app.start(LIRK_DESKTOP_EXE, QStringList());
        app.closeWriteChannel();
    }

private slots:
    void cleanup()
    {
        for (QProcess *process : {&app, &fake}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        if (QTest::currentTestFailed())
            qWarning().noquote() << "application output:\n" << app.readAllStandardError().right(4000);
    }

    void connectsDownloadsPollsAndEndsCleanly()
    {
        QVERIFY(root.isValid());
        QVERIFY(outside.listen());
        FakePorts ports;
        QVERIFY2(startFake(ports), fake.readAllStandardError().constData());
        QVERIFY(prepareConfiguration(ports));
        QVERIFY(!QFileInfo::exists(appFolder() + "/translations/myapp_ko.qm"));

        startApp();
        QVERIFY(app.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(fakeRequests(ports.control, "/device_connected") >= 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(fakeRequests(ports.db, "/media.provider.get") >= 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!SqliteProbe::tables(appFolder() + "/lirk.db").isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(fakeRequests(ports.control, "/get_current_state") >= 2, 5000);
        QCOMPARE(app.state(), QProcess::Running);

        app.terminate();
        QVERIFY(app.waitForFinished(10000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);

        const QString out = QString::fromUtf8(app.readAllStandardOutput());
        QVERIFY2(out.contains("Qt Version: 5.14.2\n"), qPrintable(out));
        QVERIFY2(out.contains("cout-langFilePath ---------------- : " + appFolder() + "/translations/myapp_ko.qm\n"),
                 qPrintable(out));
        // The close on SIGTERM stored the (maximized) window's size.
        QSettings settings(settingsFile(), QSettings::IniFormat);
        QVERIFY(settings.value("settings/width").toInt() > 0);
        QVERIFY(settings.value("settings/height").toInt() > 0);
    }
};

LIRK_TEST(TestDesktopRun)

#include "tst_desktoprun.moc"
