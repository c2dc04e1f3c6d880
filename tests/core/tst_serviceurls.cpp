// The addresses of the device and cloud interfaces follow `global` and keep
// outside values inside their own path segment.
#include "testregistry.h"

#include "core/cloudapi.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/urlutil.h"

#include <QtTest>

// The device addresses are built from the host and ports in `global`, while the cloud calls get
// their base as an argument, so only the first test fills `global`.
class TestServiceUrls : public QObject {
    Q_OBJECT
private slots:
    void deviceAddresses()
    {
        global.device.setData(QJsonObject{{"deviceIP", "127.0.0.5"}});
        // Three different ports, so an address built with the wrong one shows up in the
        // comparison.
        global.port = "4001";
        global.port_img = "4002";
        global.port_db = "4003";
        QCOMPARE(DeviceApi::controlUrl(DeviceApi::get_current_state).toString(),
                 QString("http://127.0.0.5:4001/get_current_state"));
        // A leading slash in the path isn't doubled.
        QCOMPARE(DeviceApi::controlUrl("/music.rate.get").toString(), QString("http://127.0.0.5:4001/music.rate.get"));
        // A host passed in replaces the one from `global`, but the port still comes from there.
        QCOMPARE(DeviceApi::controlUrl("127.0.0.9", DeviceApi::device_name).toString(),
                 QString("http://127.0.0.9:4001/device_name"));
        QCOMPARE(DeviceApi::mediaDbUrl().toString(), QString("http://127.0.0.5:4003/media.provider.get"));
        // A raw # would start the fragment and cut the path at "a b", so it must become %231 in
        // "b%231.jpg".
        QCOMPARE(DeviceApi::fileUrl("/mnt/usb/a b#1.jpg").toString(QUrl::FullyEncoded),
                 QString("http://127.0.0.5:4002/mnt/usb/a%20b%231.jpg"));
        QVERIFY(!DeviceApi::fileUrl("@evil.invalid/x.jpg").isValid());
    }

    void cloudAddresses()
    {
        const QString base = "http://127.0.0.3:5000/legacy/mod";
        QCOMPARE(CloudApi::url(base, CloudApi::path_userGet).toString(), base + "/user/get");
        QCOMPARE(CloudApi::myPlaylists(base, 2).toString(), base + "/playlist/all/mod/?page=2&size=10");
        // The slash and the question mark are encoded, so the value stays one segment and starts
        // no query.
        QCOMPARE(CloudApi::friendPlaylists(base, "a/b?c", 0).toString(QUrl::FullyEncoded),
                 base + "/playlist/friend/mod/a%2Fb%3Fc?page=0&size=10");
        // Encoding can't help with "..", which still means the parent folder, so no valid address
        // is given.
        QVERIFY(!CloudApi::friendPlaylists(base, "..", 0).isValid());
        QCOMPARE(CloudApi::playlist(base, "77").toString(), base + "/playlist/77?page=0&size=20");
        QCOMPARE(CloudApi::playlistTrackFetch(base, 30).toString(),
                 base + "/playlist/track/fetch?range_start=0&range_end=30");
    }

    // Folder paths shown or kept never hold the share's user and password.
    void pathsWithoutUserInfo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("user and password") << "smb://u:p@nas/music" << "smb://nas/music";
        // The user info ends at the last @ before the path, so "p@ss" goes completely while the @
        // in "a@b" stays.
        QTest::newRow("@ in the password") << "smb://u:p@ss@nas/music/a@b" << "smb://nas/music/a@b";
        QTest::newRow("user only") << "smb://u@nas" << "smb://nas";
        QTest::newRow("none") << "smb://nas/music" << "smb://nas/music";
        // Without a scheme there is no host part, so an @ is just a character of the path.
        QTest::newRow("device path") << "/mnt/usb/a@b" << "/mnt/usb/a@b";
    }
    void pathsWithoutUserInfo()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QCOMPARE(UrlUtil::withoutUserInfo(path), shown);
    }
};

LIRK_TEST(TestServiceUrls)
#include "tst_serviceurls.moc"
