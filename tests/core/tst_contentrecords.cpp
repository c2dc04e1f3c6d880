#include "core/data_lt_playlist.h"
#include "core/data_lt_track.h"
#include "core/data_pc_channel.h"
#include "core/datapopup.h"
#include "core/dataradio.h"
#include "testregistry.h"

#include <QtTest>

namespace {

// Every key of p_expected must be in p_actual with the same value and JSON type.
void verifySubset(const QJsonObject &p_actual, const QJsonObject &p_expected)
{
    for (auto it = p_expected.begin(); it != p_expected.end(); ++it) {
        QVERIFY2(p_actual.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(p_actual.value(it.key()).type(), it.value().type());
        QCOMPARE(p_actual.value(it.key()), it.value());
    }
}

} // namespace

class TestDataPopup : public QObject {
    Q_OBJECT
private slots:
    void readsItemObject_data()
    {
        QTest::addColumn<QJsonObject>("input");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("numeric id") << QJsonObject{{"id", 42}} << QJsonObject{{"id", "42"}};
        QTest::newRow("text id") << QJsonObject{{"id", "abc"}} << QJsonObject{{"id", "abc"}};
        QTest::newRow("empty id") << QJsonObject{{"id", ""}} << QJsonObject{{"id", "0"}};
        QTest::newRow("fractional id") << QJsonObject{{"id", 4.5}} << QJsonObject{{"id", "0"}};
        QTest::newRow("id past 32 bits") << QJsonObject{{"id", 1099511627776.0}}
                                         << QJsonObject{{"id", "1099511627776"}};
        QTest::newRow("numeric artist id") << QJsonObject{{"artist_id", 7}} << QJsonObject{{"artist_id", "7"}};
        QTest::newRow("text artist id") << QJsonObject{{"artist_id", "ar-7"}} << QJsonObject{{"artist_id", "ar-7"}};
        QTest::newRow("numeric album id") << QJsonObject{{"album_id", 9}} << QJsonObject{{"album_id", 9}};
        QTest::newRow("text album id") << QJsonObject{{"album_id", "al-9"}} << QJsonObject{{"album_id", "al-9"}};
        QTest::newRow("radio name wins") << QJsonObject{{"radio_nm", "Radio"}, {"title", "Title"}}
                                         << QJsonObject{{"title", "Radio"}, {"radio_nm", "Radio"}};
        QTest::newRow("radio url wins") << QJsonObject{{"data", "/a.flac"}, {"radio_url", "http://s/x"}}
                                        << QJsonObject{{"data", "http://s/x"}, {"radio_url", "http://s/x"}};
        QTest::newRow("favorite flag") << QJsonObject{{"favorite", true}} << QJsonObject{{"favorite", 1}};
        QTest::newRow("favorite number") << QJsonObject{{"favorite", 1}} << QJsonObject{{"favorite", 1}};
        QTest::newRow("favorite zero") << QJsonObject{{"favorite", 0}} << QJsonObject{{"favorite", 0}};
        QTest::newRow("favorite text") << QJsonObject{{"favorite", "1"}} << QJsonObject{{"favorite", 0}};
        QTest::newRow("select is boolean only") << QJsonObject{{"isSelect", 1}} << QJsonObject{{"isSelect", false}};
        QTest::newRow("wrong types") << QJsonObject{{"title", 5}, {"duration", "60"}, {"album_id", 1.5}}
                                     << QJsonObject{{"title", ""}, {"duration", 0}, {"album_id", 0}};
        QTest::newRow("tube fields apart") << QJsonObject{{"channelName", "Chan"}}
                                           << QJsonObject{{"channelName", "Chan"}, {"thumbnailUrl", ""}};
    }
    void readsItemObject()
    {
        QFETCH(QJsonObject, input);
        QFETCH(QJsonObject, expected);
        DataPopup record;
        record.setJsonData(input);
        verifySubset(record.getJsonData(), expected);
    }

    void absentKeysKeepValues()
    {
        DataPopup record;
        record.setJsonData({{"title", "T"}, {"id", 3}, {"duration", 200}});
        record.setJsonData({{"artist", "A"}});
        QCOMPARE(record.getTitle(), QString("T"));
        QCOMPARE(record.getId(), QString("3"));
        QCOMPARE(record.getDuration(), 200);
        record.setAlbum_id(12);
        QCOMPARE(record.getJsonData().value("album_id"), QJsonValue(12));
    }

    void freshForms()
    {
        DataPopup record;
        const QJsonObject item = record.getJsonData();
        QCOMPARE(item.size(), 22);
        QCOMPARE(item.value("favorite"), QJsonValue(0));
        QCOMPARE(item.value("isSelect"), QJsonValue(false));
        QCOMPARE(item.value("album_id"), QJsonValue(0));
        QCOMPARE(item.value("id"), QJsonValue(""));
        const QJsonObject folder = record.getJsonData_forNetworkFolder();
        const QStringList keys{"ext", "id", "pw", "smbParamPath", "ip", "name", "path", "thumbnail", "isFile",
                               "isServer", "isCloud", "isDir", "isNetworkAdd", "isShare", "isThumbNailGetting",
                               "isUp", "rcloneServe"};
        QCOMPARE(folder.keys().size(), keys.size());
        for (const QString &key : keys)
            QVERIFY2(folder.contains(key), qPrintable(key));
    }

    void itemRoundTrip()
    {
        const QJsonObject item{{"id", "17"}, {"title", "Song"}, {"album_art", "/art.jpg"}, {"album", "LP"},
                               {"data", "/music/a.flac"}, {"artist", "Band"}, {"album_key", "ak"},
                               {"artist_key", "rk"}, {"artist_id", "5"}, {"filePath", "/v.mkv"},
                               {"country", "KR"}, {"radio_thumbnail_url", "http://logo"}, {"channelId", "UC1"},
                               {"channelName", "Chan"}, {"thumbnailUrl", "http://thumb"}, {"album_id", 8},
                               {"duration", 245}, {"favorite_id", 3}, {"radio_nm", "Song"},
                               {"radio_url", "/music/a.flac"}, {"favorite", 1}, {"isSelect", true}};
        DataPopup first;
        first.setJsonData(item);
        QCOMPARE(first.getJsonData(), item);
        DataPopup second;
        second.setJsonData(first.getJsonData());
        QCOMPARE(second.getJsonData(), item);
    }

    void networkShareEntry()
    {
        const QJsonObject entry{{"ext", "flac"}, {"id", "guest"}, {"pw", "secret"}, {"ip", "127.0.0.9"},
                                {"isFile", true}, {"isServer", true}, {"name", "a.flac"}, {"path", "/share/a.flac"},
                                {"smbParamPath", "smb://guest:secret@127.0.0.9/share/a.flac"},
                                {"thumbnail", "/t.jpg"}, {"isDir", true}, {"isCloud", true}};
        DataPopup record;
        record.setJsonData(entry);
        const QJsonObject body = record.getJsonData_forNetworkFolder();
        for (const char *key : {"ext", "id", "pw", "ip", "isFile", "isServer", "name", "path", "smbParamPath",
                                "thumbnail"})
            QCOMPARE(body.value(key), entry.value(key));
        // Constant parts of the device's network play entry.
        QCOMPARE(body.value("isDir"), QJsonValue(false));
        QCOMPARE(body.value("isCloud"), QJsonValue(false));
        QCOMPARE(body.value("rcloneServe"), QJsonValue(""));
        // A plain item whose "id" is the item id leaves the share login empty.
        DataPopup track;
        track.setJsonData({{"id", 5}, {"name", "x"}});
        QCOMPARE(track.getJsonData_forNetworkFolder().value("id"), QJsonValue(""));
    }
};

class TestLirkTubeRecords : public QObject {
    Q_OBJECT
private slots:
    void durationConvert_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("expected");
        QTest::newRow("minutes") << "PT4M13S" << "4:13";
        QTest::newRow("all parts") << "PT1H2M3S" << "1:02:03";
        QTest::newRow("seconds") << "PT45S" << "0:45";
        QTest::newRow("minutes only") << "PT2M" << "2:00";
        QTest::newRow("hour only") << "PT1H" << "1:00:00";
        QTest::newRow("hour and seconds") << "PT1H5S" << "1:00:05";
        QTest::newRow("long hours") << "PT12H30M0S" << "12:30:00";
        QTest::newRow("days count as hours") << "P1DT2H3M4S" << "26:03:04";
        QTest::newRow("fraction of a second") << "PT4M13.5S" << "4:13";
        QTest::newRow("short text unchanged") << "PT" << "PT";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("crawler time text") << "4:13" << "0:00";
        QTest::newRow("not a duration") << "1 HOUR 5 MIN" << "0:00";
        QTest::newRow("letters out of order") << "PT5S4M" << "0:00";
    }
    void durationConvert()
    {
        QFETCH(QString, duration);
        QFETCH(QString, expected);
        Data_LT_Track track;
        track.setData_crawling({{"time", duration}});
        QCOMPARE(track.getDurationConvert(), expected);
        QCOMPARE(track.getJsonData().value("duration_convert").toString(), expected);
    }

    void trackForms_data()
    {
        QTest::addColumn<bool>("crawled");
        QTest::addColumn<QJsonObject>("input");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject thumbs{{"medium", QJsonObject{{"url", "http://m"}}},
                                 {"default", QJsonObject{{"url", "http://d"}}}};
        QTest::newRow("cloud track")
            << false
            << QJsonObject{{"no", 4}, {"star", 3}, {"playlistno", 9}, {"title", "Clip"},
                           {"playurl", "https://www.youtube.com/watch?v=abc"}, {"favorites", "1"},
                           {"snippet", QJsonObject{{"channelId", "UC1"}, {"channelTitle", "Chan"},
                                                   {"thumbnails", thumbs}}},
                           {"contentDetails", QJsonObject{{"duration", "PT1H5S"}}},
                           {"statistic", QJsonObject{{"viewCount", "1200"}}}}
            << QJsonObject{{"no", 4}, {"star", 3}, {"playlistno", 9}, {"title", "Clip"},
                           {"playurl", "https://www.youtube.com/watch?v=abc"}, {"favorites", "1"},
                           {"channelId", "UC1"}, {"channelTitle", "Chan"}, {"duration", "PT1H5S"},
                           {"duration_convert", "1:00:05"}, {"viewCount", "1200"}, {"thumbnails", "http://m"}};
        QTest::newRow("default thumbnail")
            << false
            << QJsonObject{{"snippet", QJsonObject{{"thumbnails", QJsonObject{{"default",
                                                                               QJsonObject{{"url", "http://d"}}}}}}}}
            << QJsonObject{{"thumbnails", "http://d"}};
        QTest::newRow("crawled entry")
            << true
            << QJsonObject{{"title", "Clip"}, {"url", "https://youtube.com/watch?v=xyz"}, {"hit", "5K"},
                           {"img", "http://i"}, {"time", "4:13"}, {"days", "2 days ago"}, {"channelId", "UC2"},
                           {"channelTitle", "Chan2"}}
            << QJsonObject{{"title", "Clip"}, {"playurl", "https://www.youtube.com/watch?v=xyz"},
                           {"viewCount", "5K"}, {"thumbnails", "http://i"}, {"duration", "4:13"},
                           {"channelId", "UC2"}, {"channelTitle", "Chan2"}, {"no", 0}, {"favorites", ""}};
        QTest::newRow("crawled url already full")
            << true << QJsonObject{{"url", "https://www.youtube.com/watch?v=xyz"}}
            << QJsonObject{{"playurl", "https://www.youtube.com/watch?v=xyz"}};
        QTest::newRow("fresh")
            << true << QJsonObject()
            << QJsonObject{{"no", 0}, {"star", 0}, {"playlistno", 0}, {"title", ""}, {"playurl", ""},
                           {"favorites", ""}, {"channelId", ""}, {"channelTitle", ""}, {"duration", ""},
                           {"duration_convert", ""}, {"viewCount", ""}, {"thumbnails", ""}};
    }
    void trackForms()
    {
        QFETCH(bool, crawled);
        QFETCH(QJsonObject, input);
        QFETCH(QJsonObject, expected);
        Data_LT_Track track;
        if (crawled)
            track.setData_crawling(input);
        else
            track.setData(input);
        const QJsonObject json = track.getJsonData();
        QCOMPARE(json.size(), 12);
        verifySubset(json, expected);
    }

    void playlistResetsStarAndFavorites()
    {
        const QJsonObject first{{"no", 11}, {"username", "me"}, {"title", "Mix"}, {"coverimg", "http://c"},
                                {"memo", "m"}, {"type", "youtube"}, {"toshare", "ALL"}, {"isdefault", 1},
                                {"totalcount", 25}, {"tags", QJsonArray{"a", 5, "b"}}, {"star", 4},
                                {"favorites", "1"}, {"extra", true}};
        Data_LT_PlayList playlist;
        playlist.setData(first);
        QCOMPARE(playlist.getJsonData(), first);
        QCOMPARE(playlist.getNo(), 11);
        QCOMPARE(playlist.getTotalcount(), 25);
        QCOMPARE(playlist.getIsdefault(), 1);
        QCOMPARE(playlist.getTags(), (QList<QString>{"a", "", "b"}));
        QCOMPARE(playlist.getStar(), 4);
        QCOMPARE(playlist.getFavorites(), QString("1"));

        playlist.setData({{"title", "Renamed"}});
        QCOMPARE(playlist.getTitle(), QString("Renamed"));
        QCOMPARE(playlist.getCoverimg(), QString("http://c"));
        QCOMPARE(playlist.getTags(), (QList<QString>{"a", "", "b"}));
        QCOMPARE(playlist.getStar(), 0);
        QCOMPARE(playlist.getFavorites(), QString("0"));
        QCOMPARE(playlist.getJsonData(), (QJsonObject{{"title", "Renamed"}}));
    }
};

class TestPodcastRadioRecords : public QObject {
    Q_OBJECT
private slots:
    void podcastChannel_data()
    {
        QTest::addColumn<QJsonObject>("input");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject full{{"artistName", "Host"}, {"collectionName", "Show"}, {"feedUrl", "http://f"},
                               {"artworkUrl100", "http://a100"}, {"artworkUrl600", "http://a600"},
                               {"collectionViewUrl", "http://v"}, {"collectionId", "1234"}, {"isInit", true},
                               {"isSubScribe", true}};
        QTest::newRow("device channel round trip") << full << full;
        QTest::newRow("search result id") << QJsonObject{{"collectionId", 1535809341}, {"trackCount", 3}}
                                          << QJsonObject{{"collectionId", "1535809341"}, {"isInit", false}};
        QTest::newRow("id past 32 bits") << QJsonObject{{"collectionId", 4294967296.0}}
                                         << QJsonObject{{"collectionId", "4294967296"}};
        QTest::newRow("fractional id") << QJsonObject{{"collectionId", 1.5}} << QJsonObject{{"collectionId", "0"}};
        QTest::newRow("wrong types") << QJsonObject{{"feedUrl", 3}, {"isSubScribe", 1}}
                                     << QJsonObject{{"feedUrl", ""}, {"isSubScribe", false}};
    }
    void podcastChannel()
    {
        QFETCH(QJsonObject, input);
        QFETCH(QJsonObject, expected);
        Data_PC_Channel channel(input);
        const QJsonObject json = channel.getJsonData();
        QCOMPARE(json.size(), 9);
        verifySubset(json, expected);
        Data_PC_Channel again(json);
        QCOMPARE(again.getJsonData(), json);
    }

    void radioChannel_data()
    {
        QTest::addColumn<QJsonObject>("input");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<int>("favoriteAsked");
        const QJsonObject full{{"_id", "5f1a"}, {"country", "KR"}, {"radio_nm", "FM"}, {"radio_url", "http://s"},
                               {"radio_thumbnail_url", "http://l"}, {"favorite", 1}, {"isSelect", true}};
        QTest::newRow("favourite round trip") << full << full << 0;
        QTest::newRow("not favourite") << QJsonObject{{"favorite", 0}} << QJsonObject{{"favorite", 0}} << 1;
        QTest::newRow("negative favourite") << QJsonObject{{"favorite", -1}} << QJsonObject{{"favorite", -1}} << 1;
        QTest::newRow("numeric id kept") << QJsonObject{{"_id", 77}} << QJsonObject{{"_id", 77}} << 1;
        QTest::newRow("unusable id") << QJsonObject{{"_id", true}} << QJsonObject{{"_id", ""}} << 1;
        QTest::newRow("wrong types") << QJsonObject{{"favorite", "1"}, {"isSelect", 1}}
                                     << QJsonObject{{"favorite", 0}, {"isSelect", false}} << 1;
    }
    void radioChannel()
    {
        QFETCH(QJsonObject, input);
        QFETCH(QJsonObject, expected);
        QFETCH(int, favoriteAsked);
        DataRadio radio;
        radio.setData(input);
        const QJsonObject json = radio.getJsonData();
        QCOMPARE(json.size(), 7);
        verifySubset(json, expected);
        DataRadio again;
        again.setData(json);
        QCOMPARE(again.getJsonData(), json);

        const QJsonObject fav = radio.getJsonData_fav();
        QCOMPARE(fav, (QJsonObject{{"favorite", favoriteAsked}, {"radio_nm", json.value("radio_nm")},
                                   {"radio_url", json.value("radio_url")}}));
    }

    void catalogueKeepsDeviceFields()
    {
        DataRadio radio;
        radio.setData({{"_id", "d1"}, {"favorite", 2}, {"isSelect", true}, {"radio_nm", "Old"}});
        radio.setData_forREST({{"radio_key", "k1"}, {"radio_nm", "New"}, {"radio_url", "http://n"},
                               {"radio_cate", "news"}, {"radio_type", "aac"}, {"country", "US"},
                               {"_id", "other"}, {"favorite", 0}, {"isSelect", false}});
        QCOMPARE(radio.get_id(), QString("d1"));
        QCOMPARE(radio.getFavorite(), 2);
        QVERIFY(radio.getIsSelect());
        QCOMPARE(radio.getRadio_nm(), QString("New"));
        QCOMPARE(radio.getRadio_key(), QString("k1"));
        QCOMPARE(radio.getRadio_cate(), QString("news"));
        QCOMPARE(radio.getRadio_type(), QString("aac"));
        QVERIFY(!radio.getJsonData().contains("radio_key"));

        radio.setFavorite(0);
        QCOMPARE(radio.getJsonData_fav().value("favorite"), QJsonValue(1));
        radio.setData({{"_id", 31}});
        QCOMPARE(radio.get_id(), QString("31"));
    }

    void radioChannelToItemRecord()
    {
        DataRadio radio;
        radio.setData({{"_id", "r1"}, {"radio_nm", "FM"}, {"radio_url", "http://s"}, {"country", "KR"},
                       {"radio_thumbnail_url", "http://l"}, {"favorite", 1}, {"isSelect", true}});
        DataPopup item;
        item.setJsonData(radio.getJsonData());
        QCOMPARE(item.getTitle(), QString("FM"));
        QCOMPARE(item.getData(), QString("http://s"));
        QCOMPARE(item.getCountry(), QString("KR"));
        QCOMPARE(item.getRadio_thumbnail_url(), QString("http://l"));
        QVERIFY(item.getFavorite());
        QVERIFY(item.getIsSelect());
    }
};

LIRK_TEST(TestDataPopup)
LIRK_TEST(TestLirkTubeRecords)
LIRK_TEST(TestPodcastRadioRecords)
#include "tst_contentrecords.moc"
