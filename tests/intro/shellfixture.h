#pragma once
// What the whole-window tests of this area share: the fake device with its
// media database and file ports, a loopback sink for every outside base,
// `global` pointed at them, and small readers of what a window shows.
#include "core/appsettings.h"
#include "core/global.h"
#include "core/scanaddresssource.h"
#include "core/sqlitehelper.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "fakedevicemediadb.h"
#include "fakedeviceplaystate.h"
#include "home/mainwindow.h"
#include "core/devicetable.h"
#include "loopbackbases.h"
#include "sqliteprobe.h"
#include "toastprobe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTest>

struct ShellFixture {
    FakeDevice device;
    FakeDeviceMediaDb mediaDb;
    FakeHttpServer files;
    FakeHttpServer outside; // answers 404 to everything

    bool start(int p_tracks = 40)
    {
        if (!device.start() || !mediaDb.start() || !files.listen() || !outside.listen())
            return false;
        installPlayState(device);
        installCoverFiles(files);
        device.state()["dbFileSize"] = static_cast<double>(mediaDb.serveGenerated(p_tracks));
        global.port = device.portText();
        global.port_img = QString::number(files.port());
        LoopbackBases::pointGlobalAt(outside.baseUrl());
        ScanAddressSource::setTestAddresses(device.ip());
        return true;
    }
    ~ShellFixture() { ScanAddressSource::clearTestAddresses(); }
};

namespace shell {

inline void clearGlobalDevice()
{
    QJsonObject empty;
    for (const char *key : {"deviceID", "deviceIP", "deviceName", "deviceLirkToken", "deviceType", "deviceVersion"})
        empty.insert(key, QString());
    empty.insert("dbFileSize", 0);
    global.device.setData(empty);
    global.flagConnected = false;
}

inline void writeFile(const QString &p_path, const QByteArray &p_bytes)
{
    QDir().mkpath(QFileInfo(p_path).absolutePath());
    QFile file(p_path);
    if (file.open(QIODevice::WriteOnly))
        file.write(p_bytes);
}

// Where p_widget sits: its class and name and those of three parents.
inline QString describe(const QWidget *p_widget)
{
    QStringList chain;
    for (const QWidget *w = p_widget; w && chain.size() < 4; w = w->parentWidget())
        chain << QString("%1(%2)").arg(w->metaObject()->className(), w->objectName());
    return chain.join(" < ");
}

inline bool showsLabel(QWidget *p_widget, const QString &p_text)
{
    for (QLabel *label : p_widget->findChildren<QLabel *>())
        if (label->text() == p_text && label->isVisible())
            return true;
    return false;
}

inline QStringList storedDeviceIPs()
{
    return SqliteProbe::firstColumn(SqliteHelper::pathLocal(), "SELECT deviceIP FROM Device");
}

// Writes the device as the one row of table Device, as the device search does.
inline bool storeDevice(const QJsonObject &p_data)
{
    QDir().mkpath(SqliteHelper::configFolder());
    DataDevice record;
    record.setData(p_data);
    return DeviceTable::save(record);
}

// The next window starts on p_device as the stored device, 1300 by 900,
// without the tutorial, connecting as it starts.
inline bool startOnStoredDevice(const FakeDevice &p_device)
{
    {
        QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
        settings.setValue(AppSettings::key_tutorial, false);
        settings.setValue(AppSettings::key_width, 1300);
        settings.setValue(AppSettings::key_height, 900);
    }
    if (!storeDevice(p_device.deviceData()))
        return false;
    clearGlobalDevice();
    return true;
}

// Opens p_window as the application does: at its stored size, shown, with
// its home layout in place.
inline bool openWindow(MainWindow &p_window)
{
    p_window.restoreWindowSize();
    p_window.show();
    return QTest::qWaitForWindowExposed(&p_window) && p_window.homeMain();
}

} // namespace shell
