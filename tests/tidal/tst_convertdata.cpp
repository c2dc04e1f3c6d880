// The TIDAL records: what each API object gives, the own JSON form there and
// back, the device's session form, menu headers, edit rows and image URLs.
#include "testregistry.h"

#include "core/global.h"
#include "tidal/convertdata.h"

#include <QJsonArray>
#include <QtTest>

using tidal::ConvertData;

namespace {

// The conversions are pure functions on values in memory, so nothing here sends a request. API
// objects are turned into records, records into the program's own JSON and back, and records into
// what menus and edit lists show. Image ids become full URLs under global.tidal_imageUrl, the one
// piece of shared state, which init() sets to this base before each test. Missing or mistyped
// fields mostly turn into empty text or 0, and the tests fix those results as well as the normal
// ones.
const QString BASE = "http://127.0.0.1:9/images/";

} // namespace

class TestTidalConvertData : public QObject {
    Q_OBJECT
private slots:
    // Set again for each test and data row, because imageBaseWithoutTrailingSlash() overwrites it.
    // The order of the tests then does not matter.
    void init() { global.tidal_imageUrl = BASE; }

    void imageUrl_data()
    {
        // The size is kept as a plain int so that a row can also hold 99, which is no enumerator;
        // the test casts it back for the call.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        // The id gives the folders and the size gives the file name: "ab-cd-ef" at 320 becomes
        // ab/cd/ef/320x320.jpg under the base.
        QTest::newRow("320") << "ab-cd-ef" << int(ConvertData::Size_320x320) << BASE + "ab/cd/ef/320x320.jpg";
        QTest::newRow("160") << "a1b2-c3d4" << int(ConvertData::Size_160x160) << BASE + "a1b2/c3d4/160x160.jpg";
        QTest::newRow("1080") << "x" << int(ConvertData::Size_1080x1080) << BASE + "x/1080x1080.jpg";
        QTest::newRow("out of range gives 160") << "x" << 99 << BASE + "x/160x160.jpg";
        // No id must give no URL at all. A base with just a file name behind it would look like a
        // real picture to the caller.
        QTest::newRow("empty id") << "" << int(ConvertData::Size_320x320) << QString();
    }
    void imageUrl()
    {
        QFETCH(QString, id);
        QFETCH(int, size);
        QFETCH(QString, expected);
        QCOMPARE(ConvertData::make_imageUrl(id, ConvertData::ImageSize_Square(size)), expected);
    }

    void imageBaseWithoutTrailingSlash()
    {
        global.tidal_imageUrl = "http://127.0.0.1:9/images";
        // The missing slash is put in, so "a-b" gives the same address as it would with a base
        // that ends in one.
        QCOMPARE(ConvertData::make_imageUrl("a-b", ConvertData::Size_640x640), BASE + "a/b/640x640.jpg");
    }

    void apiTrack()
    {
        // The second artist has a name but no id, to show what a gap in the API data does to the
        // two artist lists.
        const QJsonObject api{
            {"id", 11}, {"title", "T"}, {"duration", 245}, {"audioQuality", "HI_RES"},
            {"album", QJsonObject{{"id", 5}, {"title", "Al"}, {"cover", "aa-bb"}}},
            {"artists", QJsonArray{QJsonObject{{"id", 1}, {"name", "A"}}, QJsonObject{{"name", "B"}}}}};
        const tidal::TrackItemData t = ConvertData::make_trackData_fromTidalJsonObj(api);
        QCOMPARE(t.id, 11);
        QCOMPARE(t.title, QString("T"));
        QCOMPARE(t.duration, 245);
        QCOMPARE(t.audioQuality, QString("HI_RES"));
        QCOMPARE(t.album_id, 5);
        QCOMPARE(t.albumName, QString("Al"));
        // Track covers are made at 160 x 160; albums, artists and playlists below use 320 x 320.
        QCOMPARE(t.image, BASE + "aa/bb/160x160.jpg");
        // A missing id is filled in as 0 and not skipped. The lists stay the same length, so index
        // 1 still pairs id 0 with "B".
        QCOMPARE(t.list_artist_id, (QList<int>{1, 0}));
        QCOMPARE(t.list_artist_name, (QStringList{"A", "B"}));

        // Without an album: no cover, no album name, album id 0.
        const tidal::TrackItemData bare = ConvertData::make_trackData_fromTidalJsonObj({{"id", "123"}});
        QCOMPARE(bare.image, QString());
        QCOMPARE(bare.albumName, QString());
        QCOMPARE(bare.album_id, 0);
        QCOMPARE(bare.id, 0); // an id sent as text is not a number
    }

    void trackThroughOwnJsonKeepsAllButQuality()
    {
        tidal::TrackItemData t;
        t.image = "i";
        t.title = "t";
        t.albumName = "a";
        t.duration = 3;
        t.id = 4;
        // Filled on purpose: the quality is absent from the JSON because the conversion leaves it
        // out, not because it was empty.
        t.audioQuality = "LOSSLESS";
        t.album_id = 5;
        t.list_artist_id = {6, 7};
        t.list_artist_name = QStringList{"x", "y"};
        const QJsonObject json = ConvertData::getObjectJson_trackData(t);
        // The record has nine fields set here, and all but the quality are written, which makes
        // eight keys. A key added to the form shows up in this count.
        QCOMPARE(json.keys().size(), 8);
        QVERIFY(!json.contains("audioQuality"));
        QCOMPARE(json.value("list_artist_id").toArray(), (QJsonArray{6, 7}));
        const tidal::TrackItemData back = ConvertData::convertData_trackData(json);
        QCOMPARE(back.audioQuality, QString());
        QCOMPARE(back.image, t.image);
        QCOMPARE(back.title, t.title);
        QCOMPARE(back.albumName, t.albumName);
        QCOMPARE(back.duration, t.duration);
        QCOMPARE(back.id, t.id);
        QCOMPARE(back.album_id, t.album_id);
        QCOMPARE(back.list_artist_id, t.list_artist_id);
        QCOMPARE(back.list_artist_name, t.list_artist_name);
    }

    // The own form is more lenient about artist ids than the API track is about its id: the text
    // "12" is read as 12. Text that is no number becomes 0 and keeps its place in the list.
    void ownJsonArtistIds_data()
    {
        QTest::addColumn<QJsonArray>("ids");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("numbers") << QJsonArray{12, 13} << QList<int>{12, 13};
        QTest::newRow("text number") << QJsonArray{"12"} << QList<int>{12};
        QTest::newRow("text") << QJsonArray{"x"} << QList<int>{0};
    }
    void ownJsonArtistIds()
    {
        QFETCH(QJsonArray, ids);
        QFETCH(QList<int>, expected);
        // An object with just the id list is enough for the conversion; the other keys may be
        // missing.
        QCOMPARE(ConvertData::convertData_albumData({{"list_artist_id", ids}}).list_artist_id, expected);
    }

    void albumArtistPlaylistRoundTrip()
    {
        tidal::AlbumItemData al;
        al.image = "i";
        al.title = "t";
        al.id = 9;
        al.numberOfTracks = 12;
        al.list_artist_id = {1};
        al.list_artist_name = QStringList{"n"};
        const tidal::AlbumItemData al2 = ConvertData::convertData_albumData(ConvertData::getObjectJson_albumData(al));
        QCOMPARE(al2.numberOfTracks, 12);
        QCOMPARE(al2.list_artist_name, al.list_artist_name);

        tidal::ArtistItemData ar;
        ar.image = "p";
        ar.name = "N";
        ar.id = 3;
        // Comparing the whole object catches an extra key as well as a wrong value.
        QCOMPARE(ConvertData::getObjectJson_artistData(ar), (QJsonObject{{"image", "p"}, {"name", "N"}, {"id", 3}}));

        tidal::PlaylistItemData pl;
        pl.uuid = "u-1";
        pl.creatorName = "ME";
        // Set to true, since false is also what a lost flag would read back as.
        pl.flagCreatedByUser = true;
        pl.numberOfTracks = 2;
        const tidal::PlaylistItemData pl2
            = ConvertData::convertData_playlistData(ConvertData::getObjectJson_playlistData(pl));
        QCOMPARE(pl2.uuid, pl.uuid);
        QCOMPARE(pl2.creatorName, pl.creatorName);
        QCOMPARE(pl2.flagCreatedByUser, true);
        QCOMPARE(pl2.numberOfTracks, 2);
    }

    // A creator with id 0 stands for the service itself: the name becomes "TIDAL" even where the
    // API sends "X". A missing creator is treated alike, and just an id such as 5 lets the sent
    // name through.
    void apiPlaylistCreator_data()
    {
        QTest::addColumn<QJsonObject>("api");
        QTest::addColumn<QString>("creator");
        QTest::newRow("id 0") << QJsonObject{{"creator", QJsonObject{{"id", 0}, {"name", "X"}}}} << "TIDAL";
        QTest::newRow("missing") << QJsonObject{} << "TIDAL";
        QTest::newRow("user") << QJsonObject{{"creator", QJsonObject{{"id", 5}, {"name", "X"}}}} << "X";
    }
    void apiPlaylistCreator()
    {
        QFETCH(QJsonObject, api);
        QFETCH(QString, creator);
        // Added to every row, so that the picture is checked whether or not there is a creator.
        api.insert("squareImage", "s-q");
        const tidal::PlaylistItemData p = ConvertData::make_playlistData_fromTidalJsonObj(api);
        QCOMPARE(p.creatorName, creator);
        QCOMPARE(p.image, BASE + "s/q/320x320.jpg");
        // The API object alone does not mark a playlist as the user's own, not even for the
        // creator with id 5.
        QCOMPARE(p.flagCreatedByUser, false);
    }

    void apiAlbumArtistVideo()
    {
        const tidal::AlbumItemData al = ConvertData::make_albumData_fromTidalJsonObj(
            {{"id", 2}, {"cover", "c-d"}, {"numberOfTracks", 8}, {"artists", QJsonArray{QJsonObject{{"id", 4}}}}});
        QCOMPARE(al.image, BASE + "c/d/320x320.jpg");
        QCOMPARE(al.numberOfTracks, 8);
        // An artist without a name gives one empty text, not an empty list, so names and ids still
        // match by index.
        QCOMPARE(al.list_artist_name, QStringList{QString()});

        QCOMPARE(ConvertData::make_artistData_fromTidalJsonObj({{"picture", "p-q"}}).image,
                 BASE + "p/q/320x320.jpg");

        const QJsonObject api{{"id", 77}, {"imageId", "v-w"}, {"quality", "MP4_1080P"}, {"type", "Music Video"},
                              {"duration", 300}};
        const tidal::VideoItemData v = ConvertData::make_videoData_fromTidalJsonObj(api);
        // Video pictures are 320 x 180 and not square. Just the end of the address is compared,
        // which leaves its base open.
        QVERIFY(v.image.endsWith("v/w/320x180.jpg"));
        // The record carries the API object along unchanged, beside the fields taken from it.
        QCOMPARE(v.jsonObj_toPlay, api);
        QCOMPARE(v.quality, QString("MP4_1080P"));
    }

    void sessionForm()
    {
        tidal::LirkSessionInfo_forTidal s;
        // A new record starts with "US"; the last check of this test shows that reading JSON does
        // not fall back to it.
        QCOMPARE(s.country_code, QString("US"));
        s.authorization_token = "acc";
        s.refresh_token = "ref";
        s.country_code = "KR";
        s.highestSoundQuality = 3;
        s.sessionId = "S";
        s.soundQuality = 2;
        s.userId = 7;
        // The apostrophe has to survive writing and reading as it is, without any escaping.
        s.user_id_name = "u'n";
        const QJsonObject json = ConvertData::getObjectJson_lirkSessionInfo(s);
        // One key for each of the eight fields set above.
        QCOMPARE(json.size(), 8);
        // QJsonValue("7") and QJsonValue(7) are not equal, so these comparisons fix the type as
        // well: the numbers are written as text.
        QCOMPARE(json.value("userId"), QJsonValue("7"));
        QCOMPARE(json.value("highestSoundQuality"), QJsonValue("3"));
        QCOMPARE(json.value("soundQuality"), QJsonValue("2"));

        // The written integers are text, which reads back as 0.
        const tidal::LirkSessionInfo_forTidal back = ConvertData::convertData_lirkSessionInfo(json);
        QCOMPARE(back.authorization_token, QString("acc"));
        QCOMPARE(back.country_code, QString("KR"));
        QCOMPARE(back.user_id_name, QString("u'n"));
        QCOMPARE(back.userId, 0);
        QCOMPARE(back.highestSoundQuality, 0);

        // A number in the JSON is read as it stands, so the form that is read differs from the
        // form that is written.
        const tidal::LirkSessionInfo_forTidal read = ConvertData::convertData_lirkSessionInfo({{"userId", 7}});
        QCOMPARE(read.userId, 7);
        QCOMPARE(read.country_code, QString()); // missing key: empty, not "US"
    }

    void headersAndEditRow()
    {
        tidal::TrackItemData t;
        t.title = "T";
        t.id = 12;
        t.image = "img";
        t.albumName = "Al";
        t.list_artist_name = QStringList{"A", "B"};
        const OptMoreTypes::HeaderData h = ConvertData::get_optHeaderData_ofTrack(t);
        QCOMPARE(h.main_title, QString("T"));
        // The artist names are joined by a comma without a space.
        QCOMPARE(h.sub_title, QString("A,B"));
        QCOMPARE(h.imageUrl, QString("img"));
        // The key is text for all kinds: a track's number 12 becomes "12", while a playlist passes
        // its uuid on.
        QCOMPARE(h.data_pk, QString("12"));
        QCOMPARE(h.flagProcStar, false);

        tidal::PlaylistItemData p;
        p.title = "P";
        p.uuid = "u-u";
        p.creatorName = "TIDAL";
        const OptMoreTypes::HeaderData hp = ConvertData::get_optHeaderData_ofPlaylist(p);
        QCOMPARE(hp.sub_title, QString("TIDAL"));
        QCOMPARE(hp.data_pk, QString("u-u"));

        tidal::ArtistItemData a;
        a.name = "N";
        a.id = 4;
        // An artist has nothing for the second line, so it stays empty and the name is the main
        // title.
        QCOMPARE(ConvertData::get_optHeaderData_ofArtist(a).sub_title, QString());
        QCOMPARE(ConvertData::get_optHeaderData_ofArtist(a).main_title, QString("N"));

        // A row for the edit list starts unchecked. It takes its artist text in the same joined
        // form as the menu header.
        const AbstractEditListDelegate::ItemEditData e = ConvertData::convertData_itemEditData(t);
        QCOMPARE(e.flagChecked, false);
        QCOMPARE(e.album_image, QString("img"));
        QCOMPARE(e.track_title, QString("T"));
        QCOMPARE(e.artist_name, QString("A,B"));
        QCOMPARE(e.album_title, QString("Al"));
    }
};

LIRK_TEST(TestTidalConvertData)

#include "tst_convertdata.moc"
