// The Bugs records: reading the service's objects, the own JSON form, the
// "more" menu headers and the chart and genre sub-paths.
#include "testregistry.h"

#include "bugs/convertdata.h"

#include <QJsonArray>
#include <QtTest>

using namespace bugs;
using namespace bugs::ConvertData;
using Type = ConvertGenreCode_BugsAPI::ContentType;

// Needed for the "type" column of subPaths. Type is merely an alias, so registering the full name
// covers it.
Q_DECLARE_METATYPE(bugs::ConvertGenreCode_BugsAPI::ContentType)

class TestBugsConvertData : public QObject {
    Q_OBJECT
private slots:
    // At most one leading zero is dropped. "00:45" has to become "0:45", so stripping zeros until
    // none is left would be wrong, as would shortening "0:45" any further.
    void duration_data()
    {
        QTest::addColumn<QString>("len");
        QTest::addColumn<QString>("shown");
        QTest::newRow("03:45") << "03:45" << "3:45";
        QTest::newRow("00:45") << "00:45" << "0:45";
        QTest::newRow("0:45") << "0:45" << "0:45";
        QTest::newRow("12:05") << "12:05" << "12:05";
        QTest::newRow("empty") << "" << "";
    }
    void duration()
    {
        QFETCH(QString, len);
        QFETCH(QString, shown);
        QCOMPARE(make_trackData_fromBugsJsonObj({{"len", len}}).len, shown);
        QCOMPARE(make_videoData_fromBugsJsonObj({{"len", len}}).len, shown);
    }

    void images()
    {
        // An empty path gives an empty URL instead of an address that ends at a folder.
        QCOMPARE(getImageUrl_bugs("https://img.test/album/images/", "", 350), QString());
        // The size goes between the base, which ends in a slash, and the path, which starts with
        // one: images/ + 350 + /12/34.jpg. The scheme also changes from https to http.
        QCOMPARE(getImageUrl_bugs("https://img.test/album/images/", "/12/34.jpg", 350),
                 QString("http://img.test/album/images/350/12/34.jpg"));
        const QJsonObject image{{"url", "https://img.test/a/"}, {"path", "/1.jpg"}};
        // The picture size depends on the record: 250 for a PD album, 350 for an album and for a
        // track, whose picture is taken from its nested album object.
        QCOMPARE(make_pdAlbumData_fromBugsJsonObj({{"image", image}}).image, QString("http://img.test/a/250/1.jpg"));
        QCOMPARE(make_albumData_fromBugsJsonObj({{"image", image}}).album_image, QString("http://img.test/a/350/1.jpg"));
        QCOMPARE(make_trackData_fromBugsJsonObj({{"album", QJsonObject{{"image", image}}}}).album_image,
                 QString("http://img.test/a/350/1.jpg"));
    }

    // The ids are accepted as JSON numbers or as text, and text that is no number reads as 0
    // instead of dropping the record.
    void idsAsNumbersOrTexts_data()
    {
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<int>("read");
        QTest::newRow("number") << QJsonValue(123) << 123;
        QTest::newRow("text") << QJsonValue("123") << 123;
        QTest::newRow("not a number") << QJsonValue("x") << 0;
    }
    void idsAsNumbersOrTexts()
    {
        QFETCH(QJsonValue, id);
        QFETCH(int, read);
        const TrackItemData track = make_trackData_fromBugsJsonObj(
            {{"track_id", id}, {"album", QJsonObject{{"album_id", id}}},
             {"artists", QJsonArray{QJsonObject{{"artist_id", id}}, QJsonObject{{"artist_id", id}}}}});
        QCOMPARE(track.track_id, read);
        QCOMPARE(track.album_id, read);
        // Both artists have the same id and both stay, so the list keeps one entry for each artist
        // object.
        QCOMPARE(track.list_artist_id, (QList<int>{read, read}));
        // A video has its track's id one level down and its album's id two levels down, inside
        // that track.
        const VideoItemData video = make_videoData_fromBugsJsonObj(
            {{"mv_id", id}, {"track", QJsonObject{{"track_id", id}, {"album", QJsonObject{{"album_id", id}}}}}});
        QCOMPARE(video.mv_id, read);
        QCOMPARE(video.track_id, read);
        QCOMPARE(video.album_id, read);
    }

    // Absent flags read false and absent arrays give empty lists. Present arrays keep their order,
    // as the video ids 4, 5 and the genres Pop, Rock show.
    void missingPartsGiveDefaults()
    {
        const TrackItemData track = make_trackData_fromBugsJsonObj(
            {{"track_id", 1}, {"mvs", QJsonArray{QJsonObject{{"mv_id", 4}}, QJsonObject{{"mv_id", 5}}}},
             {"adult_yn", "true"}});
        QVERIFY(!track.likes_yn);
        QVERIFY(!track.service_yn);
        QVERIFY(!track.adult_yn); // a flag as text reads false
        QVERIFY(track.list_artist_id.isEmpty());
        QVERIFY(track.list_artist_nm.isEmpty());
        QCOMPARE(track.list_mv_id, (QList<int>{4, 5}));
        const ArtistItemData artist = make_artistData_fromBugsJsonObj(
            {{"artist_id", 3}, {"type", QJsonObject{{"group_cd_nm", "Group"}}},
             {"genres", QJsonArray{QJsonObject{{"genre_nm", "Pop"}}, QJsonObject{{"genre_nm", "Rock"}}}}});
        QCOMPARE(artist.group_cd_nm, QString("Group"));
        QCOMPARE(artist.list_genre_nm, (QStringList{"Pop", "Rock"}));
    }

    // The second line of the header depends on the kind of record: artist names joined by a comma
    // without a space, the track count with its Korean suffix, a PD album's nickname, or nothing
    // for an artist. The id is handed over as text.
    void headers()
    {
        TrackItemData track;
        track.track_id = 9;
        track.track_title = "T";
        track.list_artist_nm = QStringList{"A", "B"};
        track.album_image = "http://i/1.png";
        const OptMoreTypes::HeaderData t = get_optHeaderData_ofTrack(track);
        QCOMPARE(t.sub_title, QString("A,B"));
        QCOMPARE(t.data_pk, QString("9"));
        QCOMPARE(t.imageUrl, QString("http://i/1.png"));
        QVERIFY(!t.flagProcStar);
        MyAlbumItemData mine;
        mine.track_count = 12;
        QCOMPARE(get_optHeaderData_ofMyAlbum(mine).sub_title, QString::fromUtf8("12곡"));
        ArtistItemData artist;
        artist.artist_nm = "N";
        QCOMPARE(get_optHeaderData_ofArtist(artist).sub_title, QString());
        PD_AlbumItemData pd;
        pd.pd_nickname = "Curator";
        QCOMPARE(get_optHeaderData_ofPDAlbum(pd).sub_title, QString("Curator"));
    }

    // The same code can mean different paths: 20152 is realtime for chart tracks but day for chart
    // albums, and tracks reach day with 20154. On the genre side 20151 and 20153 become total/all
    // and total/for, while a code such as 11 is appended as it is.
    void subPaths_data()
    {
        QTest::addColumn<bool>("chart");
        QTest::addColumn<Type>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("path");
        QTest::newRow("chart track realtime") << true << Type::track << 20152 << "chart/track/realtime/20152";
        QTest::newRow("chart album day") << true << Type::album << 20152 << "chart/album/day/20152";
        QTest::newRow("chart track day") << true << Type::track << 20154 << "chart/track/day/20154";
        QTest::newRow("genre mv foreign") << false << Type::mv << 20153 << "genre/mv/total/for";
        QTest::newRow("genre track all") << false << Type::track << 20151 << "genre/track/total/all";
        QTest::newRow("genre album code") << false << Type::album << 11 << "genre/album/11";
    }
    void subPaths()
    {
        QFETCH(bool, chart);
        QFETCH(Type, type);
        QFETCH(int, code);
        QFETCH(QString, path);
        QCOMPARE(chart ? makeChartSubPath(type, code) : makeGenreSubPath(type, code), path);
    }

    // The code goes in as the number 5 and comes back as the text "5", so code that reads it after
    // a round trip must not rely on an integer variant.
    void filterCodeComesBackAsText()
    {
        const QJsonObject json = getObjectJson_filterOptData({5, "Five"});
        QCOMPARE(json.value("opt_code"), QJsonValue("5"));
        const FilterOptData back = convertData_filterOptData(json);
        QCOMPARE(back.opt_code.type(), QVariant::String);
        QCOMPARE(back.opt_code.toString(), QString("5"));
        // Text that is no number becomes 0 and keeps its place, so the result is as long as the
        // input.
        QCOMPARE(convertListString_toListInt({"3", "x", "-2"}), (QList<int>{3, 0, -2}));
    }

    // Each record is written to JSON, read back and compared as a whole. The braces fill the
    // members in the order of their declaration, so a member inserted or moved there shifts the
    // values here.
    void recordsSurviveTheirOwnJson()
    {
        TrackItemData track{12, "T", "3:05", true, true, false, "Al", "http://i/1", 7, {1, 2}, {"A", "B"}, {4}};
        QCOMPARE(convertData_trackData(getObjectJson_trackData(track)), track);
        AlbumItemData album{7, "Al", "http://i/2", true, true, {1}, {"A"}};
        QCOMPARE(convertData_albumData(getObjectJson_albumData(album)), album);
        ArtistItemData artist{3, "N", "http://i/3", true, "Solo", "Male", {"Pop", "Rock"}};
        QCOMPARE(convertData_artistData(getObjectJson_artistData(artist)), artist);
        PD_AlbumItemData pd{4, "P", "http://i/4", true, "C", {1, 2}, {"x", "y"}};
        QCOMPARE(convertData_pdAlbumData(getObjectJson_pdAlbumData(pd)), pd);
        MyAlbumItemData mine{5, "M", "http://i/5", 3};
        QCOMPARE(convertData_myAlbumData(getObjectJson_myAlbumData(mine)), mine);
        PageInfo_ofArtist ofArtist{3, "All", "Popular", "Tracks"};
        QCOMPARE(convertData_pageInfo_ofArtist(getObjectJson_pageInfo_ofArtist(ofArtist)), ofArtist);
        PageInfo_PDAlbumAllView pdView{"Recent", "12", "Calm"};
        QCOMPARE(convertData_pageInfo_pdAlbumAllView(getObjectJson_pageInfo_pdAlbumAllView(pdView)), pdView);
        PageInfo_TrackAllView trackView{"chart/track/realtime/20151", "Chart"};
        QCOMPARE(convertData_pageInfo_trackAllView(getObjectJson_pageInfo_trackAllView(trackView)), trackView);
        const FavoriteUpdateData fav{1, 2, true, "77"};
        const QJsonObject favJson = getObjectJson_favoriteUpdateData(fav);
        // A round trip alone can't notice a key misnamed in both directions, so the keys are
        // spelled out. They are the four that likeReplies in tst_bugsapi.cpp passes along with a
        // like.
        QCOMPARE(favJson, (QJsonObject{{"section", 1}, {"index", 2}, {"data_id", "77"}, {"likes_yn", true}}));
        QCOMPARE(convertData_favoriteUpdateData(favJson).data_id, QString("77"));
    }
};

LIRK_TEST(TestBugsConvertData)
#include "tst_bugsconvertdata.moc"
