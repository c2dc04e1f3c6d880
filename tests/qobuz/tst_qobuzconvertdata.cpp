// The Qobuz records: what each API object gives, the own JSON form there
// and back, the menu headers and the edit row.
#include "testregistry.h"

#include "core/global.h"
#include "qobuz/convertdata.h"

#include <QJsonArray>
#include <QtTest>

using qobuz::ConvertData;

namespace {

// The trailing slash matters: apiVideo builds its expected address by joining this string directly
// to "ab/cd/ef/320x180.jpg".
const QString kImageBase = "http://127.0.0.1:9/images/";

// Carries two artists and two qobuz_id values, one pair on the track and one on its album, all
// different. A test can then tell which source a field came from, or remove the track's own value
// and watch the album's take its place. The album id is a string with a leading zero, which a
// detour through a number would lose.
QJsonObject fullApiTrack()
{
    return QJsonObject{
        {"id", 101},
        {"title", "Song"},
        {"duration", 245},
        {"copyright", "(c) X"},
        {"hires", true},
        {"hires_streamable", true},
        {"maximum_bit_depth", 24},
        {"maximum_sampling_rate", 96},
        {"media_number", 2},
        {"track_number", 7},
        {"performers", "A, Main"},
        {"previewable", true},
        {"purchasable", true},
        {"sampleable", true},
        {"streamable", true},
        {"qobuz_id", 5005},
        {"performer", QJsonObject{{"id", 31}, {"name", "Perf"}}},
        {"composer", QJsonObject{{"id", 41}, {"name", "Comp"}}},
        {"artist", QJsonObject{{"id", 51}, {"name", "Artist"}, {"albums_count", 9}}},
        {"album",
         QJsonObject{{"id", "0123456789012"},
                     {"title", "Album"},
                     {"duration", 3000},
                     {"hires", true},
                     {"hires_streamable", true},
                     {"streamable", true},
                     {"tracks_count", 12},
                     {"qobuz_id", 6006},
                     {"image", QJsonObject{{"large", "L"}, {"small", "S"}, {"thumbnail", "T"}}},
                     {"artist", QJsonObject{{"id", 61}, {"name", "Album artist"}}}}},
    };
}

} // namespace

// Three kinds of check share the class. The api tests feed hand-made JSON to the make_ functions
// and compare single fields. The round trip writes a record with getObjectJson_ and reads it back
// with convertData_. The last test takes filled records and looks at the small header and edit
// structures made from them.
class TestQobuzConvertData : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before each test function and each data row, so the global image base is in
    // place whatever ran before. apiVideo depends on it, because its expected image address starts
    // with this value.
    void init() { global.tidal_imageUrl = kImageBase; }

    // What one API track gives, case by case.
    void apiTrack_data()
    {
        // The column names and types have to match the QFETCH lines in apiTrack, and the values of
        // a row are streamed in this same order. A mismatch shows up only when the test runs, not
        // when it compiles.
        QTest::addColumn<QJsonObject>("api");
        QTest::addColumn<QString>("albumId");
        QTest::addColumn<int>("qobuzId");
        QTest::addColumn<double>("samplingRate");
        QTest::addColumn<QStringList>("artists");
        QTest::addColumn<QString>("composer");

        // With only an id and a title, each other field must fall back to its default. The empty
        // albumId of this row also switches on the additional default checks at the end of
        // apiTrack.
        QJsonObject bare{{"id", 1}, {"title", "Bare"}};
        QTest::newRow("no album, composer, performer") << bare << QString() << 0 << 0.0 << QStringList() << QString();

        const QJsonObject full = fullApiTrack();
        // Both sources are present here and the track's own values win: 5005 over the album's
        // 6006, and "Artist" over "Album artist".
        QTest::newRow("own artist and qobuz_id")
            << full << "0123456789012" << 5005 << 96.0 << QStringList{"Artist"} << "Comp";

        // A copy of the full track, so removing keys here leaves the row above as it was. Without
        // the track's own artist and qobuz_id, the album's must step in: 6006 and "Album artist".
        QJsonObject albumArtist = full;
        albumArtist.remove("artist");
        albumArtist.remove("qobuz_id");
        // A rate with a fraction shows that the value is kept as a double; read as an integer it
        // would become 44.
        albumArtist.insert("maximum_sampling_rate", 44.1);
        QTest::newRow("album's artist and qobuz_id")
            << albumArtist << "0123456789012" << 6006 << 44.1 << QStringList{"Album artist"} << "Comp";
    }
    void apiTrack()
    {
        QFETCH(QJsonObject, api);
        QFETCH(QString, albumId);
        QFETCH(int, qobuzId);
        QFETCH(double, samplingRate);
        QFETCH(QStringList, artists);
        QFETCH(QString, composer);
        const qobuz::TrackItemData t = ConvertData::make_trackData_fromQobuzJsonObj(api);
        QCOMPARE(t.album_id, albumId);
        QCOMPARE(t.qobuz_id, qobuzId);
        // QCOMPARE compares doubles with a relative tolerance, so 44.1 need not match bit for bit,
        // while the 0.0 of the bare row must be met exactly.
        QCOMPARE(t.maximum_sampling_rate, samplingRate);
        QCOMPARE(t.list_artist_name, artists);
        // The three artist lists run in parallel, one entry per artist at the same index, so their
        // lengths must agree. For the bare track all three are empty.
        QCOMPARE(t.list_artist_id.size(), artists.size());
        QCOMPARE(t.list_artist_albums_count.size(), artists.size());
        QCOMPARE(t.composer_name, composer);
        // Only the bare row has an empty album id. The other rows have an album, a performer and a
        // composer, so these defaults would not hold for them.
        if (albumId.isEmpty()) {
            QCOMPARE(t.album_title, QString());
            QCOMPARE(t.album_tracks_count, 0);
            QCOMPARE(t.performer_id, 0);
            QCOMPARE(t.performer_name, QString());
            QCOMPARE(t.composer_id, 0);
        }
    }

    void apiAlbumArtistPlaylist()
    {
        // With a "large" picture present, the small and thumbnail addresses are taken over as
        // given.
        const qobuz::AlbumItemData withImage = ConvertData::make_albumData_fromQobuzJsonObj(
            QJsonObject{{"id", "0123456789012"},
                        {"image", QJsonObject{{"large", "L"}, {"small", "S"}, {"thumbnail", "T"}}}});
        QCOMPARE(withImage.id, QString("0123456789012"));
        QCOMPARE(withImage.image_small, QString("S"));
        QCOMPARE(withImage.image_thumbnail, QString("T"));

        // Without "large" the marker "qobuz_album" goes into both the large and the small field.
        // The "S" and "T" that were supplied are dropped, and the thumbnail stays empty rather
        // than getting the marker.
        const qobuz::AlbumItemData noLarge = ConvertData::make_albumData_fromQobuzJsonObj(
            QJsonObject{{"image", QJsonObject{{"small", "S"}, {"thumbnail", "T"}}}});
        QCOMPARE(noLarge.image_large, QString("qobuz_album"));
        QCOMPARE(noLarge.image_small, QString("qobuz_album"));
        QCOMPARE(noLarge.image_thumbnail, QString());
        // One artist entry even without "artist".
        QCOMPARE(noLarge.list_artist_id, QList<int>{0});
        QCOMPARE(noLarge.list_artist_name, QStringList{QString()});

        // Only a small picture is given, and it is not used: the marker "qobuz_artist" lands in
        // the medium field while large and small stay empty. The biography text comes from the
        // nested "content" value.
        const qobuz::ArtistItemData artist = ConvertData::make_artistData_fromQobuzJsonObj(
            QJsonObject{{"id", 3}, {"name", "N"}, {"image", QJsonObject{{"small", "S"}}},
                        {"biography", QJsonObject{{"content", "Bio"}}}});
        QCOMPARE(artist.image_medium, QString("qobuz_artist"));
        QCOMPARE(artist.image_large, QString());
        QCOMPARE(artist.image_small, QString());
        QCOMPARE(artist.biography, QString("Bio"));
    }

    void apiPlaylist_data()
    {
        QTest::addColumn<QJsonObject>("api");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("description");
        // Both picture lists are present, so this row fixes their order of preference, and "R1"
        // out of two entries shows that the first one is taken.
        QTest::newRow("rectangle first") << QJsonObject{{"image_rectangle", QJsonArray{"R1", "R2"}},
                                                        {"images300", QJsonArray{"P"}}}
                                         << "R1" << QString();
        QTest::newRow("images300") << QJsonObject{{"images300", QJsonArray{"P1", "P2"}}} << "P1" << QString();
        // An object without either picture key gives the marker, not an empty string.
        QTest::newRow("marker") << QJsonObject() << "qobuz_playlist" << QString();
        // A present but empty "image_rectangle" still counts as the chosen source. The result is
        // an empty string, with no step on to the marker, unlike the row above where the key is
        // absent.
        QTest::newRow("empty rectangle") << QJsonObject{{"image_rectangle", QJsonArray()}} << QString() << QString();
        // Removal of the tags is case-sensitive: the lower-case pair goes, the upper-case pair
        // stays in the text.
        QTest::newRow("italic tags") << QJsonObject{{"description", "a <i>word</i> and <I>caps</I>"}}
                                     << "qobuz_playlist" << "a word and <I>caps</I>";
    }
    void apiPlaylist()
    {
        QFETCH(QJsonObject, api);
        QFETCH(QString, image);
        QFETCH(QString, description);
        const qobuz::PlaylistItemData p = ConvertData::make_playlistData_fromQobuzJsonObj(api);
        QCOMPARE(p.image, image);
        QCOMPARE(p.description, description);
        // No row supplies an id, so each one checks that a missing id becomes the string "0" and
        // not an empty one.
        QCOMPARE(p.id, api.contains("id") ? p.id : QString("0"));
        QVERIFY(!p.flagCreatedByUser);
    }

    void apiVideo()
    {
        // The object is kept by name because the test later compares it as a whole with what the
        // record stored.
        const QJsonObject api{{"imageId", "ab-cd-ef"}, {"id", 9}, {"title", "V"}, {"duration", 3700},
                              {"artists", QJsonArray{QJsonObject{{"id", 1}, {"name", "A"}},
                                                     QJsonObject{{"id", 2}, {"name", "B"}}}}};
        const qobuz::VideoItemData v = ConvertData::make_videoData_fromQobuzJsonObj(api);
        // The dashes of the image id become path separators, and the size is added as the file
        // name: "ab-cd-ef" turns into "ab/cd/ef/320x180.jpg" behind the global base.
        QCOMPARE(v.image, kImageBase + "ab/cd/ef/320x180.jpg");
        // The extra parentheses keep the comma inside the braces from being read by the
        // preprocessor as another macro argument.
        QCOMPARE(v.list_artist_name, (QStringList{"A", "B"}));
        QCOMPARE(v.list_artist_id, (QList<int>{1, 2}));
        // The record keeps the complete API object, including keys that have no field of their
        // own.
        QCOMPARE(v.jsonObj_toPlay, api);
        // An empty image id must give an empty address, not the base followed by a bare file name.
        QCOMPARE(ConvertData::make_videoData_fromQobuzJsonObj(QJsonObject{{"imageId", ""}}).image, QString());
    }

    // The own JSON form is not a full copy of each record. This test fixes both what survives the
    // way there and back and which fields come back as defaults, so a change to either side shows
    // up here.
    void ownFormsRoundTrip()
    {
        qobuz::TrackItemData track = ConvertData::make_trackData_fromQobuzJsonObj(fullApiTrack());
        // Both fields get values that differ from their defaults, so a loss on the way can be
        // seen. The streamable flag checked next is already true from the API object, for the same
        // reason.
        track.maximum_sampling_rate = 44.1;
        track.appearson_total = 40;
        QVERIFY(track.album_streamable);
        const qobuz::TrackItemData back = ConvertData::convertData_trackData(ConvertData::getObjectJson_trackData(track));
        // The number of keys is fixed, so adding or removing one in the track's form means
        // changing this number too.
        QCOMPARE(ConvertData::getObjectJson_trackData(track).size(), 32);
        // These two fields do not survive: 40 comes back as 0 and true comes back as false.
        QCOMPARE(back.appearson_total, 0);
        QCOMPARE(back.album_streamable, false);
        // Setting the two lost fields to what came back lets the whole objects be compared, so
        // that any other difference in the written keys fails the test.
        track.appearson_total = 0;
        track.album_streamable = false;
        QCOMPARE(ConvertData::getObjectJson_trackData(back), ConvertData::getObjectJson_trackData(track));
        // Comparing two JSON forms cannot reveal a value that both lack or both wrote wrongly, so
        // the fractional rate and the albums count are also checked on the record itself.
        QCOMPARE(back.maximum_sampling_rate, 44.1);
        QCOMPARE(back.list_artist_albums_count, QList<int>{9});

        qobuz::AlbumItemData album = ConvertData::make_albumData_fromQobuzJsonObj(fullApiTrack().value("album").toObject());
        album.tracks_count = 12;
        const qobuz::AlbumItemData albumBack = ConvertData::convertData_albumData(ConvertData::getObjectJson_albumData(album));
        // The records are compared through their JSON, which covers the written keys only; a field
        // left out of the form would go unnoticed here.
        QCOMPARE(ConvertData::getObjectJson_albumData(albumBack), ConvertData::getObjectJson_albumData(album));
        QCOMPARE(albumBack.id, QString("0123456789012"));

        qobuz::ArtistItemData artist;
        artist.name = "N";
        artist.id = 4;
        artist.image_small = "S";
        artist.biography = "Bio";
        artist.albums_count = 3;
        const qobuz::ArtistItemData artistBack = ConvertData::convertData_artistData(ConvertData::getObjectJson_artistData(artist));
        QCOMPARE(artistBack.name, QString("N"));
        QCOMPARE(artistBack.id, 4);
        QCOMPARE(artistBack.image_small, QString("S"));
        // The biography and the albums count were set to "Bio" and 3 but are not carried by the
        // artist's own form, so they return as an empty string and 0.
        QCOMPARE(artistBack.biography, QString());
        QCOMPARE(artistBack.albums_count, 0);

        qobuz::PlaylistItemData playlist;
        playlist.id = "77";
        playlist.title = "P";
        playlist.numberOfTracks = 12;
        playlist.flagCreatedByUser = true;
        const qobuz::PlaylistItemData playlistBack =
            ConvertData::convertData_playlistData(ConvertData::getObjectJson_playlistData(playlist));
        QCOMPARE(ConvertData::getObjectJson_playlistData(playlistBack), ConvertData::getObjectJson_playlistData(playlist));

        qobuz::PageInfo_AlbumAllView albums;
        albums.api_subPath = "album/getFeatured";
        albums.pathTitle = "New";
        albums.type = "new-releases";
        albums.page = "p";
        // The two ids differ, so a mix-up of the keys between writing and reading would fail the
        // checks below.
        albums.genre_id = 3;
        albums.artist_id = 8;
        const qobuz::PageInfo_AlbumAllView albumsBack =
            ConvertData::convertData_pageInfo_albumAllView(ConvertData::getObjectJson_pageInfo_albumAllView(albums));
        QCOMPARE(albumsBack.api_subPath, albums.api_subPath);
        QCOMPARE(albumsBack.page, albums.page);
        QCOMPARE(albumsBack.genre_id, 3);
        QCOMPARE(albumsBack.artist_id, 8);

        // For the remaining page records one field each goes there and back, which shows that the
        // writing and the reading function agree on that key.
        qobuz::PageInfo_PlaylistAllView playlists;
        playlists.type = "editor-picks";
        playlists.genre_id = 2;
        QCOMPARE(ConvertData::convertData_pageInfo_playlistAllView(
                     ConvertData::getObjectJson_pageInfo_playlistAllView(playlists)).genre_id, 2);
        qobuz::PageInfo_TrackAllView tracks;
        tracks.artist_id = 5;
        QCOMPARE(ConvertData::convertData_pageInfo_trackAllView(
                     ConvertData::getObjectJson_pageInfo_trackAllView(tracks)).artist_id, 5);
        qobuz::PageInfo_ArtistAllView artists;
        artists.pathTitle = "Similar";
        QCOMPARE(ConvertData::convertData_pageInfo_artistAllView(
                     ConvertData::getObjectJson_pageInfo_artistAllView(artists)).pathTitle, QString("Similar"));
    }

    void headersAndEditRow()
    {
        qobuz::TrackItemData track = ConvertData::make_trackData_fromQobuzJsonObj(fullApiTrack());
        // Only the name list grows, so the artist names are now longer than the id list. The
        // header needs just the names and joins them with a comma and no space.
        track.list_artist_name << "Second";
        const OptMoreTypes::HeaderData t = ConvertData::get_optHeaderData_ofTrack(track);
        QCOMPARE(t.data_pk, QString("101"));
        QCOMPARE(t.sub_title, QString("Artist,Second"));
        // Of the pictures "L", "S" and "T", the track header takes the smallest, the thumbnail.
        QCOMPARE(t.imageUrl, QString("T"));
        QVERIFY(!t.flagProcStar);

        qobuz::ArtistItemData artist;
        artist.id = 4;
        // Both sizes are set, so the header's choice of the small one over the medium one is
        // visible.
        artist.image_small = "small";
        artist.image_medium = "medium";
        const OptMoreTypes::HeaderData a = ConvertData::get_optHeaderData_ofArtist(artist);
        QCOMPARE(a.imageUrl, QString("small"));
        QCOMPARE(a.data_pk, QString("4"));

        qobuz::AlbumItemData album = ConvertData::make_albumData_fromQobuzJsonObj(fullApiTrack().value("album").toObject());
        // The album's key stays text from the API to the header, which keeps the leading zero.
        // Track and artist ids are numbers and are turned into text for the same field.
        QCOMPARE(ConvertData::get_optHeaderData_ofAlbum(album).data_pk, QString("0123456789012"));
        QCOMPARE(ConvertData::get_optHeaderData_ofAlbum(album).imageUrl, QString("T"));

        qobuz::PlaylistItemData playlist;
        playlist.id = "77";
        playlist.ownerName = "Owner";
        QCOMPARE(ConvertData::get_optHeaderData_ofPlaylist(playlist).sub_title, QString("Owner"));

        // The edit row draws on the same track as the header above, so the thumbnail and the
        // joined names must agree with it, and a new row starts unchecked.
        const AbstractEditListDelegate::ItemEditData edit = ConvertData::get_itemEditData_ofTrack(track);
        QCOMPARE(edit.album_image, QString("T"));
        QCOMPARE(edit.artist_name, QString("Artist,Second"));
        QCOMPARE(edit.album_title, QString("Album"));
        QVERIFY(!edit.flagChecked);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc has to be included after it, or
// the meta-object code is missing at link time.
LIRK_TEST(TestQobuzConvertData)

#include "tst_qobuzconvertdata.moc"
