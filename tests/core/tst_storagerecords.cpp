// The storage records: folder entries with their share URL, cloud remotes
// and media-library locations.
#include "core/data_media_library.h"
#include "core/datacloud.h"
#include "core/datanetworkfolder.h"
#include "testregistry.h"

#include <QUrl>
#include <QtTest>

class TestDataNetworkFolder : public QObject {
    Q_OBJECT
private slots:
    void freshRecordIsAServerFolder()
    {
        DataNetworkFolder folder;
        QVERIFY(folder.getIsDir());
        QVERIFY(folder.getIsServer());
        QVERIFY(!folder.getIsCloud() && !folder.getIsFile() && !folder.getIsShare() && !folder.getIsUp());
        const QJsonObject json = folder.getJsonData();
        QCOMPARE(json.size(), 15);
        QCOMPARE(json.value("isDir"), QJsonValue(true));
        QCOMPARE(json.value("pw"), QJsonValue(QString()));
    }

    void setDataTakesPresentKeysOnly()
    {
        DataNetworkFolder folder;
        folder.setData(QJsonObject{{"name", "Music"}, {"isFile", "yes"}, {"extra", 1}});
        QJsonObject json = folder.getJsonData();
        QCOMPARE(json.value("name"), QJsonValue("Music"));
        QCOMPARE(json.value("isDir"), QJsonValue(true));
        QCOMPARE(json.value("isServer"), QJsonValue(true));
        QCOMPARE(json.value("isFile"), QJsonValue(false));
        QVERIFY(!json.contains("extra"));

        const QJsonObject full{{"ext", "flac"},       {"id", "me"},           {"ip", "127.0.0.9"},
                               {"isCloud", true},     {"isDir", false},       {"isFile", true},
                               {"isServer", false},   {"isShare", true},      {"isUp", true},
                               {"name", "a.flac"},    {"path", "/m/a.flac"},  {"pw", "pw"},
                               {"rcloneServe", "rs"}, {"smbParamPath", "sp"}, {"thumbnail", "t.jpg"}};
        folder.setData(full);
        QCOMPARE(folder.getJsonData(), full);
        folder.setData(QJsonObject{{"ip", 5}, {"isUp", 1}});
        QCOMPARE(folder.getIp(), QString());
        QVERIFY(!folder.getIsUp());
        folder.setName("root");
        folder.setPath("/usb");
        QCOMPARE(folder.getName(), QString("root"));
        QCOMPARE(folder.getPath(), QString("/usb"));
    }

    void smbPath_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pw");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host root") << "me" << "pw" << "/" << "smb://me:pw@127.0.0.9/";
        QTest::newRow("two segments") << "me" << "pw" << "share/dir" << "smb://me:pw@127.0.0.9/share/dir";
        QTest::newRow("leading slash") << "me" << "pw" << "/share/dir" << "smb://me:pw@127.0.0.9/share/dir";
        QTest::newRow("empty login") << "" << "" << "/" << "smb://:@127.0.0.9/";
        QTest::newRow("empty path") << "me" << "pw" << "" << "smb://me:pw@127.0.0.9/";
        QTest::newRow("reserved in login") << "a@b:c/d" << "p@ss:w/rd?#" << "/"
                                           << "smb://a%40b%3Ac%2Fd:p%40ss%3Aw%2Frd%3F%23@127.0.0.9/";
        QTest::newRow("reserved in path") << "me" << "pw" << "/my share/50%?#x"
                                          << "smb://me:pw@127.0.0.9/my%20share/50%25%3F%23x";
    }
    void smbPath()
    {
        QFETCH(QString, id);
        QFETCH(QString, pw);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        DataNetworkFolder folder;
        folder.setData(QJsonObject{{"id", id}, {"pw", pw}, {"ip", "127.0.0.9"}, {"path", path}});
        const QString smb = folder.getSmbPath();
        QCOMPARE(smb, expected);

        // Read back, the URL names the share's host and the login as typed.
        const QUrl url(smb, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.host(), QString("127.0.0.9"));
        QCOMPARE(url.userName(QUrl::FullyDecoded), id);
        QCOMPARE(url.password(QUrl::FullyDecoded), pw);
    }

    void smbPathNeedsAValidHost()
    {
        DataNetworkFolder folder;
        folder.setData(QJsonObject{{"id", "me"}, {"pw", "pw"}, {"ip", "evil.example/x@y"}, {"path", "/"}});
        QCOMPARE(folder.getSmbPath(), QString());
        folder.setData(QJsonObject{{"ip", ""}});
        QCOMPARE(folder.getSmbPath(), QString());
    }
};

class TestDataCloud : public QObject {
    Q_OBJECT
private slots:
    void readsRemoteAndKeepsIt()
    {
        DataCloud cloud;
        QCOMPARE(cloud.getType(), 0);
        QVERIFY(!cloud.getIsPinned());
        const QJsonObject remote{{"isAlias", true},     {"isCache", true},  {"isCrypt", true},
                                 {"isDrawerPinned", true}, {"isPinned", true}, {"name", "gdrive"},
                                 {"type", 4},           {"typeReadable", "Google Drive"},
                                 {"unread", "kept"}};
        cloud.setData(remote);
        QCOMPARE(cloud.getJsonData(), remote);
        QVERIFY(cloud.getIsAlias() && cloud.getIsCache() && cloud.getIsCrypt());
        QVERIFY(cloud.getIsDrawerPinned() && cloud.getIsPinned());
        QCOMPARE(cloud.getName(), QString("gdrive"));
        QCOMPARE(cloud.getType(), 4);
        QCOMPARE(cloud.getTypeReadable(), QString("Google Drive"));

        // Absent keys keep what was read; wrong types give the default.
        cloud.setData(QJsonObject{{"type", "7"}, {"isCrypt", 1}});
        QCOMPARE(cloud.getName(), QString("gdrive"));
        QCOMPARE(cloud.getType(), 0);
        QVERIFY(!cloud.getIsCrypt());
        QVERIFY(cloud.getIsAlias());
    }
};

class TestDataMediaLibrary : public QObject {
    Q_OBJECT
private slots:
    void statusText_data()
    {
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QString>("expected");
        QTest::newRow("waiting") << QJsonObject{{"dbStatus", 0}} << "waiting";
        QTest::newRow("scanning") << QJsonObject{{"dbStatus", 1}} << "scanning";
        QTest::newRow("importing") << QJsonObject{{"dbStatus", 2}, {"songCnt", 10}, {"videoCnt", 2}}
                                   << "Importing track 12 (audio 10, video 2)";
        QTest::newRow("importing none") << QJsonObject{{"dbStatus", 2}} << "Importing track 0 (audio 0, video 0)";
        QTest::newRow("negative") << QJsonObject{{"dbStatus", -1}} << "Not connected";
        QTest::newRow("unknown") << QJsonObject{{"dbStatus", 3}} << "Not connected";
        QTest::newRow("no state") << QJsonObject{{"songCnt", 3}} << "Not connected";
        QTest::newRow("state of another type reads as 0") << QJsonObject{{"dbStatus", "1"}} << "waiting";
    }
    void statusText()
    {
        QFETCH(QJsonObject, element);
        QFETCH(QString, expected);
        Data_Media_Library library(element);
        QCOMPARE(library.getDbStatusText(), expected);
    }

    void readsElementAndInfo()
    {
        const QJsonObject element{{"date_finished", "2026-01-02 10:00"},
                                  {"dbStatus", 1},
                                  {"numalbums", 12},
                                  {"numartists", 7.5},
                                  {"songCnt", 100},
                                  {"videoCnt", 3},
                                  {"deviceOnly", "kept"},
                                  {"info", QJsonObject{{"name", "NAS"}, {"path", "/music"}, {"ip", "127.0.0.9"},
                                                       {"isServer", true}, {"pw", "secret"}, {"isDir", "x"}}}};
        Data_Media_Library library(element);
        QCOMPARE(library.getJsonData(), element);
        QCOMPARE(library.getDate_finished(), QString("2026-01-02 10:00"));
        QCOMPARE(library.getDbStatus(), 1);
        QCOMPARE(library.getNumalbums(), 12);
        QCOMPARE(library.getNumartists(), 0);
        QCOMPARE(library.getSongCnt(), 100);
        QCOMPARE(library.getVideoCnt(), 3);
        QCOMPARE(library.getName(), QString("NAS"));
        QCOMPARE(library.getPath(), QString("/music"));
        QCOMPARE(library.getIp(), QString("127.0.0.9"));
        QCOMPARE(library.getPw(), QString("secret"));
        QVERIFY(library.getIsServer());
        QVERIFY(!library.getIsDir());
    }

    void elementWithoutInfo()
    {
        Data_Media_Library library(QJsonObject{{"dbStatus", 2}, {"songCnt", 4}});
        QVERIFY(library.getName().isEmpty() && library.getPath().isEmpty());
        QVERIFY(!library.getIsServer() && !library.getIsDir());
        QCOMPARE(library.getDbStatusText(), QString("Importing track 4 (audio 4, video 0)"));
    }
};

LIRK_TEST(TestDataNetworkFolder)
LIRK_TEST(TestDataCloud)
LIRK_TEST(TestDataMediaLibrary)

#include "tst_storagerecords.moc"
