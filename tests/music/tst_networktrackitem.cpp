// How cloud tracks are handed to the device: the short and full network
// items (file name, loopback folder, the device holding the file), the
// cloud object of a library track and the network play body.
#include "testregistry.h"

#include "core/data_m_playlist.h"
#include "core/datapopup.h"
#include "core/global.h"
#include "music/networktrackitem.h"

#include <QtTest>

// Compares the JSON built by the NetworkTrackItem functions with whole expected objects, so a
// missing or extra key fails as well as a wrong value. Device "AA" is put into the shared global
// before the first test, and the later cases depend on it: a track's device is compared with it,
// and the library track and play body take their device and token from it. Playlist and library
// records are mostly filled through setData and setJsonData, so the parsing of those classes is
// exercised on the way.
class TestNetworkTrackItem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        global.device.setData(QJsonObject{{"deviceID", "AA"}, {"deviceLirkToken", "tok"}});
    }

    void shortAndFullForms_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("file") << "/mnt/usb/Music/a.flac" << "a.flac" << "http://127.0.0.1:7080/mnt/usb/Music/";
        // The folder is what stands before the last slash, not the url with the name's text
        // removed: "/x/a/a" must give the name "a" and keep "/x/a/" whole, although "a" occurs
        // twice.
        QTest::newRow("name again in the folder") << "/x/a/a" << "a" << "http://127.0.0.1:7080/x/a/";
        QTest::newRow("ends in /") << "/x/a/" << "" << "http://127.0.0.1:7080/x/a/";
        // With no slash the whole text is the name, and the path is the bare loopback address
        // without a slash at its end.
        QTest::newRow("no /") << "a.flac" << "a.flac" << "http://127.0.0.1:7080";
    }
    void shortAndFullForms()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QFETCH(QString, path);
        const QJsonObject shortForm = NetworkTrackItem::shortForm(url, "AA", "http://cover/1.jpg");
        QCOMPARE(shortForm, (QJsonObject{{"ip", "?AA"}, {"isFile", true}, {"isServer", true}, {"name", name},
                                          {"path", path}, {"thumbnail", "http://cover/1.jpg"}}));

        Data_M_PlayList playlist;
        playlist.setData(QJsonObject{
            {"tracks", QJsonArray{QJsonObject{{"id", 41}, {"title", "T"}, {"album", "Al"}, {"client_id", "31"},
                                              {"artists", QJsonArray{QJsonObject{{"name", "Ar"}}}},
                                              {"thumbnails", QJsonArray{QJsonObject{{"url", "http://cover/1.jpg"}}}},
                                              {"url", url}, {"mac_address", "AA"}}}}});
        // The full form must be the short form plus these keys. The two numbers change places on
        // the way: the client's "31" becomes "id", while the cloud's 41 becomes "favorite_id".
        QJsonObject expected = shortForm;
        for (const auto &pair : QList<QPair<QString, QJsonValue>>{{"id", "31"}, {"data", url}, {"album", "Al"},
                                                                  {"title", "T"}, {"artist", "Ar"},
                                                                  {"favorite_id", 41}, {"isShare", false}})
            expected.insert(pair.first, pair.second);
        QCOMPARE(NetworkTrackItem::fullForm(playlist.getTracks().first()), expected);
    }

    void fileOfAnotherDeviceIsShared()
    {
        Data_M_PlayList::TrackItem track;
        track.url = "/mnt/a.flac";
        // "BB" differs from the "AA" set in initTestCase, which is what turns isShare true.
        track.mac_address = "BB";
        const QJsonObject item = NetworkTrackItem::fullForm(track);
        QCOMPARE(item.value("isShare"), QJsonValue(true));
        QCOMPARE(item.value("ip"), QJsonValue("?BB"));
    }

    void libraryTrackAndPlayBody()
    {
        DataPopup record;
        record.setJsonData(QJsonObject{{"id", "7"}, {"title", "T"}, {"album", "Al"}, {"artist", "Ar"},
                                       {"data", "/mnt/a.flac"}, {"album_art", "/covers/7.jpg"}});
        // The flat record is reshaped: "id" becomes "client_id", "data" becomes "url", and the
        // artist and cover are each wrapped in an array of one object.
        QCOMPARE(NetworkTrackItem::libraryCloudTrack(record),
                 (QJsonObject{{"album", "Al"}, {"artists", QJsonArray{QJsonObject{{"name", "Ar"}}}},
                              {"client_id", "7"}, {"thumbnails", QJsonArray{QJsonObject{{"url", "/covers/7.jpg"}}}},
                              {"title", "T"}, {"url", "/mnt/a.flac"}, {"isFavorite", false}, {"isSelected", false},
                              {"mac_address", "AA"}, {"type", "music"}}));
        const QJsonArray items{QJsonObject{{"name", "a.flac"}}};
        QCOMPARE(NetworkTrackItem::playBody(items, true),
                 (QJsonObject{{"music", items}, {"musicPlayType", 15}, {"playType", 20}, {"shuffle", 1},
                              {"lirkToken", "tok"}}));
    }
};

LIRK_TEST(TestNetworkTrackItem)
#include "tst_networktrackitem.moc"
