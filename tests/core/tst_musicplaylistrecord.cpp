/*
 * Checks how a playlist record takes in a JSON playlist and gives it back as plain values, as
 * track items and as the entry used to play one track. The two helpers build a complete playlist
 * with two differing tracks, and most tests fill a fresh record from it before they read or refill
 * it. Wrong types give empty values, a refill rebuilds the lists but keeps the single values, and
 * an index outside the track list gives an empty result.
 */
#include "core/data_m_playlist.h"
#include "testregistry.h"

#include <QtTest>

namespace {

// Every text is derived from the title, so a value that ends up on the wrong track or in the wrong
// field shows at once: "One" gives "c-One" and "/mnt/usb/One.flac". The id is a QJsonValue so that
// a caller can pass a number or a text.
QJsonObject trackObject(const QString &p_title, const QJsonValue &p_id, const QJsonArray &p_artists)
{
    return QJsonObject{
        {"album", "Album " + p_title},
        {"title", p_title},
        {"artists", p_artists},
        {"client_id", "c-" + p_title},
        {"id", p_id},
        {"isFavorite", true},
        {"thumbnails", QJsonArray{QJsonObject{{"url", "http://127.0.0.1/t/" + p_title + ".jpg"}}}},
        {"url", "/mnt/usb/" + p_title + ".flac"},
        {"mac_address", "00:11:22:33:44:55"},
    };
}

// The two tracks differ where reading can go wrong: the first has a numeric id and two artists,
// the second a text id and none. The flag is false because a fresh record starts with true, so the
// test can see that it was read.
QJsonObject fullPlaylist()
{
    return QJsonObject{
        {"flagPlayListMy", false},
        {"type", "user"},
        {"user_name", "owner"},
        {"name", "Evening"},
        {"memo", "quiet songs"},
        {"album_key", "ak-1"},
        {"id", 31},
        {"isFavorite", true},
        {"isFavoriteTrack", true},
        {"share", "2"},
        {"star", 4},
        {"tags", "jazz,,night"},
        {"thumbnails", QJsonArray{QJsonObject{{"url", "http://127.0.0.1/p.jpg"}}}},
        {"tracks", QJsonArray{
                       trackObject("One", 7, QJsonArray{QJsonObject{{"name", "First"}}, QJsonObject{{"name", "Second"}}}),
                       trackObject("Two", "8", QJsonArray{}),
                   }},
    };
}

} // namespace

class TestMusicPlaylistRecord : public QObject {
    Q_OBJECT
private slots:
    void freshRecordBelongsToMember()
    {
        Data_M_PlayList record;
        QVERIFY(record.getFlagPlayListMy());
        QCOMPARE(record.getId(), 0);
        QVERIFY(record.getThumbnailUrl().isEmpty());
        // Index 0 is already out of range while there are no tracks, and it must give an empty
        // object.
        QVERIFY(record.getTrackJsonData(0).isEmpty());
    }

    void readsPlaylistAndTracks()
    {
        Data_M_PlayList record;
        record.setData(fullPlaylist());
        QCOMPARE(record.getFlagPlayListMy(), false);
        QCOMPARE(record.getType(), QString("user"));
        QCOMPARE(record.getUser_name(), QString("owner"));
        QCOMPARE(record.getName(), QString("Evening"));
        QCOMPARE(record.getMemo(), QString("quiet songs"));
        QCOMPARE(record.getAlbum_key(), QString("ak-1"));
        QCOMPARE(record.getId(), 31);
        QVERIFY(record.getIsFavorite());
        QVERIFY(record.getIsFavoriteTrack());
        QCOMPARE(record.getShare(), QString("2"));
        QCOMPARE(record.getStar(), 4);
        // The tags text is split at each comma and the empty part between two commas is kept, so
        // "jazz,,night" gives three entries.
        QCOMPARE(record.getTags(), (QList<QString>{"jazz", "", "night"}));
        QCOMPARE(record.getThumbnailUrl(), QString("http://127.0.0.1/p.jpg"));
        // The record also keeps the object it was filled from, unchanged.
        QCOMPARE(record.getJsonData(), fullPlaylist());

        const QList<Data_M_PlayList::TrackItem> tracks = record.getTracks();
        QCOMPARE(tracks.size(), 2);
        QCOMPARE(record.getTracksJson().size(), 2);
        // Of several artists the track item takes the first name.
        QCOMPARE(tracks.at(0).artist, QString("First"));
        QCOMPARE(tracks.at(0).id, 7);
        // The track's isFavorite is a number, so a JSON true becomes 1.
        QCOMPARE(tracks.at(0).isFavorite, 1);
        QCOMPARE(tracks.at(0).album, QString("Album One"));
        QCOMPARE(tracks.at(0).client_id, QString("c-One"));
        QCOMPARE(tracks.at(0).thumbnail, QString("http://127.0.0.1/t/One.jpg"));
        QCOMPARE(tracks.at(0).url, QString("/mnt/usb/One.flac"));
        QCOMPARE(tracks.at(0).mac_address, QString("00:11:22:33:44:55"));
        QVERIFY(tracks.at(1).artist.isEmpty());
        QCOMPARE(tracks.at(1).id, 0); // a text id is not a number
    }

    void wrongTypesGiveEmptyValues()
    {
        Data_M_PlayList record;
        // Each key is present but has the wrong type or no usable content: a number as name, a
        // fraction as id, the number 1 where a bool belongs. The track's artist and thumbnail
        // objects exist but lack "name" and "url".
        record.setData(QJsonObject{{"name", 5}, {"id", 2.5}, {"isFavorite", 1}, {"star", "3"}, {"tags", ""},
                                   {"tracks", QJsonArray{QJsonObject{{"artists", QJsonArray{QJsonObject{}}},
                                                                     {"thumbnails", QJsonArray{QJsonObject{}}},
                                                                     {"isFavorite", 1}}}}});
        QVERIFY(record.getName().isEmpty());
        QCOMPARE(record.getId(), 0);
        QVERIFY(!record.getIsFavorite());
        QCOMPARE(record.getStar(), 0);
        // An empty tags text must give an empty list. A plain split would give a list with one
        // empty entry.
        QVERIFY(record.getTags().isEmpty());
        // A track with nothing usable still counts, so the indexes keep matching the JSON array.
        QCOMPARE(record.getTracks().size(), 1);
        QVERIFY(record.getTracks().at(0).artist.isEmpty());
        QVERIFY(record.getTracks().at(0).thumbnail.isEmpty());
        QCOMPARE(record.getTracks().at(0).isFavorite, 0);
    }

    void secondFillRebuildsListsKeepsScalars()
    {
        Data_M_PlayList record;
        record.setData(fullPlaylist());
        // The second object has no tracks and no tags. Those lists are emptied by it, while single
        // values such as name, star and thumbnail stay because their keys are absent.
        record.setData(QJsonObject{{"memo", "changed"}});
        QVERIFY(record.getTracks().isEmpty());
        QVERIFY(record.getTracksJson().isEmpty());
        QVERIFY(record.getTags().isEmpty());
        QCOMPARE(record.getName(), QString("Evening"));
        QCOMPARE(record.getStar(), 4);
        QCOMPARE(record.getMemo(), QString("changed"));
        QCOMPARE(record.getThumbnailUrl(), QString("http://127.0.0.1/p.jpg"));
        // The kept JSON is replaced as a whole and not merged, so it can hold less than the
        // getters give.
        QCOMPARE(record.getJsonData(), (QJsonObject{{"memo", "changed"}}));
    }

    void buildsNetworkPlayEntry()
    {
        Data_M_PlayList record;
        record.setData(fullPlaylist());
        // The entry carries the track's mac_address under "ip", and the title under both "title"
        // and "name". The share login keys are present but empty.
        const QJsonObject expected{
            {"ext", ""}, {"id", ""}, {"pw", ""}, {"smbParamPath", ""},
            {"ip", "00:11:22:33:44:55"}, {"isFile", true}, {"isServer", true},
            {"title", "Two"}, {"name", "Two"}, {"path", "/mnt/usb/Two.flac"},
            {"thumbnail", "http://127.0.0.1/t/Two.jpg"},
        };
        QCOMPARE(record.getTrackJsonData(1), expected);
        // The array form wraps the track's original JSON object, here with its text id "8" still
        // in place.
        QCOMPARE(record.getTrackJsonArray(1), (QJsonArray{fullPlaylist().value("tracks").toArray().at(1)}));
    }

    void outOfRangeIndexGivesEmpty_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        // Two tracks have the indexes 0 and 1, so 2 is the first index past the end.
        QTest::newRow("track count") << 2;
    }
    void outOfRangeIndexGivesEmpty()
    {
        QFETCH(int, index);
        Data_M_PlayList record;
        record.setData(fullPlaylist());
        QVERIFY(record.getTrackJsonData(index).isEmpty());
        QVERIFY(record.getTrackJsonArray(index).isEmpty());
    }
};

LIRK_TEST(TestMusicPlaylistRecord)
#include "tst_musicplaylistrecord.moc"
