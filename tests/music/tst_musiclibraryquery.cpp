// The music pages' reads of "lirk.db": search text matched as typed (quotes,
// "%", "_" and "\" included), bound values only, the columns the pages read,
// covers from the device's file server, and a missing or broken file read
// as no rows.
#include "testregistry.h"

#include "core/global.h"
#include "core/sqlitehelper.h"
#include "librarydbfixture.h"
#include "music/musiclibraryquery.h"
#include "sqliteprobe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// Tracks 4 and 5, 6 and 7, 9 and 11 form pairs: one title holds the special character, its twin
// differs just there. If "_" acted as a wildcard, a search for "e_c" would also find "snakeXcase".
// The ids matter to other tests: track 11 loses its "Track 11" title here, while tracks 1, 10 and
// 12 to 19 must keep theirs.
const QStringList EDITS{
    "UPDATE files SET title = 'O''Brien Blues' WHERE _id = 3",
    "UPDATE files SET title = '100% Pure' WHERE _id = 4",
    "UPDATE files SET title = '100 Percent' WHERE _id = 5",
    "UPDATE files SET title = 'snake_case' WHERE _id = 6",
    "UPDATE files SET title = 'snakeXcase' WHERE _id = 7",
    "UPDATE files SET title = 'back\\slash' WHERE _id = 9",
    "UPDATE files SET title = 'backXslash' WHERE _id = 11",
    // Album 2 has no cover.
    "DELETE FROM album_art WHERE album_id = 2",
};

// Keeps the order of the rows, so comparing the result with a list checks the sorting as well as
// the matches.
QStringList titles(const QJsonArray &p_rows)
{
    QStringList out;
    for (const QJsonValue &row : p_rows)
        out << row.toObject().value("title").toString();
    return out;
}

// A failing QVERIFY in here returns from this helper alone; the calling test is marked failed but
// runs on.
void writeFile(const QByteArray &p_bytes)
{
    // The named connection goes before its file is overwritten, so that the next read opens the
    // new bytes and not a handle on the old database.
    SqliteHelper::removeConnection("lirk");
    QFile file(SqliteHelper::pathLirk());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(p_bytes);
}

} // namespace

class TestMusicLibraryQuery : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so a file broken or removed by one case is
    // rebuilt for the next.
    void init()
    {
        // coverUrl() expects this address as the host of the device's covers.
        global.device.setData(QJsonObject{{"deviceIP", "127.0.0.2"}});
        // The expected numbers below follow from these sizes: 40 tracks over 8 albums give 5 songs
        // an album, with track 10 on album 2 ((10 - 1) % 8 + 1). With 5 artists, album 8 falls to
        // artist 3 again.
        MediaDbSpec spec;
        spec.tracks = 40;
        spec.albums = 8;
        spec.artists = 5;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, EDITS, &error), qPrintable(error));
    }

    void trackSearchMatchesTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("apostrophe") << "O'Brien" << QStringList{"O'Brien Blues"};
        QTest::newRow("ASCII case") << "o'brien" << QStringList{"O'Brien Blues"};
        QTest::newRow("percent") << "100%" << QStringList{"100% Pure"};
        QTest::newRow("underscore") << "e_c" << QStringList{"snake_case"};
        QTest::newRow("backslash") << "k\\s" << QStringList{"back\\slash"};
        // Pasted into the statement, this text would turn the condition into one that is true for
        // every row; as a bound value it is a title that no track has.
        QTest::newRow("statement text") << "x' OR '1'='1" << QStringList();
        QTest::newRow("nothing") << "no such title" << QStringList();
    }
    void trackSearchMatchesTheTextAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        // The limit of 50 lies above the 40 tracks, so it can't cut off a wrong extra match.
        QCOMPARE(titles(MusicLibraryQuery::searchTracks(this, text, 50)), found);
    }

    void trackRowsCarryTheColumnsOfTheLists()
    {
        // Track 11 is missing between 10 and 12 because EDITS gave it another title.
        const QJsonArray rows = MusicLibraryQuery::searchTracks(this, "Track 1", 5);
        // Title order, at most five; "Track 1" matches 1, 10..19.
        QCOMPARE(titles(rows), (QStringList{"Track 1", "Track 10", "Track 12", "Track 13", "Track 14"}));
        // The last argument is the number of rows to skip: the second five matches follow the
        // first five without a gap or a repeat.
        QCOMPARE(titles(MusicLibraryQuery::searchTracks(this, "Track 1", 5, 5)),
                 (QStringList{"Track 15", "Track 16", "Track 17", "Track 18", "Track 19"}));

        const QJsonObject first = rows.at(0).toObject();
        // QJsonObject returns its keys sorted, so the expected names stand in alphabetical order;
        // a missing column fails here, and so does an extra one.
        QCOMPARE(first.keys(), (QStringList{"album", "album_art", "album_id", "artist", "data", "duration", "id", "title"}));
        QCOMPARE(first.value("id").toInt(), 1);
        QCOMPARE(first.value("album_id").toInt(), 1);
        // The row holds the bare path from the database; turning it into an address is the work of
        // coverUrl().
        QCOMPARE(first.value("album_art").toString(), QString("/covers/album_1.jpg"));
        QCOMPARE(first.value("data").toString(), QString("/storage/music/Album 1/Track 1.flac"));
        QVERIFY(first.value("duration").isDouble());

        // Track 10 is on album 2, which has no cover: still listed, with an empty cover.
        const QJsonObject uncovered = rows.at(1).toObject();
        QCOMPARE(uncovered.value("album_id").toInt(), 2);
        // Compares the value itself, because toString() would give the same empty string for a
        // null or a missing key.
        QCOMPARE(uncovered.value("album_art"), QJsonValue(QString()));
    }

    void searchByArtistAlbumAndName()
    {
        // Album 2's artist is "Artist 2": a track matches by its artist alone.
        const QJsonArray tracks = MusicLibraryQuery::searchTracks(this, "Artist 2", 100);
        // Artist 2 has albums 2 and 7, with 5 tracks each.
        QCOMPARE(tracks.size(), 10);
        for (const QJsonValue &row : tracks)
            QCOMPARE(row.toObject().value("artist").toString(), QString("Artist 2"));

        const QJsonArray albums = MusicLibraryQuery::searchAlbums(this, "Artist 3", 10);
        QCOMPARE(albums.size(), 2); // albums 3 and 8
        QCOMPARE(albums.at(0).toObject().keys(),
                 (QStringList{"album", "album_art", "album_id", "artist", "num_of_song"}));
        QCOMPARE(albums.at(0).toObject().value("album").toString(), QString("Album 3"));
        QCOMPARE(albums.at(0).toObject().value("num_of_song").toInt(), 5);

        // Every artist once, although each has several albums.
        const QJsonArray artists = MusicLibraryQuery::searchArtists(this, "artist", 10);
        QCOMPARE(artists.size(), 5);
        QCOMPARE(artists.at(0).toObject().keys(), (QStringList{"_id", "album_art", "artist", "number_of_tracks"}));
        QSet<int> ids;
        // The set drops repeated ids, so five rows with five different ids mean that no artist is
        // listed twice.
        for (const QJsonValue &row : artists)
            ids << row.toObject().value("_id").toInt();
        QCOMPARE(ids.size(), 5);
        QCOMPARE(MusicLibraryQuery::searchArtists(this, "Album", 10).size(), 0); // by name only
    }

    // The results of both reads are ignored; what counts is that the table still exists and holds
    // its 40 rows, counted through a separate probe.
    void boundValuesLeaveTheFileAsItWas()
    {
        MusicLibraryQuery::searchTracks(this, "'; DROP TABLE audio; --", 5);
        MusicLibraryQuery::select(this, "SELECT count(*) AS n FROM audio WHERE title = ?", {"x'); DELETE FROM audio; --"});
        QCOMPARE(SqliteProbe::rows(SqliteHelper::pathLirk(), "SELECT count(*) AS n FROM audio")
                     .value(0).toMap().value("n").toInt(), 40);
    }

    void missingOrBrokenFileReadsAsNoRows_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // null: no file at all
        QTest::newRow("missing") << QByteArray();
        // The length is given because the text holds zero bytes, at the first of which a plain
        // conversion would stop. The 21 bytes include the literal's closing zero and end well
        // inside SQLite's 100-byte header.
        QTest::newRow("half written") << QByteArray("SQLite format 3\0\x10\0\x01\x01", 21);
        QTest::newRow("not a database") << QByteArray("<html>busy</html>");
    }
    void missingOrBrokenFileReadsAsNoRows()
    {
        QFETCH(QByteArray, bytes);
        // As in writeFile(), the connection is closed before the file under it goes away.
        SqliteHelper::removeConnection("lirk");
        QFile::remove(SqliteHelper::pathLirk());
        // isNull() and not isEmpty(): a null array means that no file is written, whereas an empty
        // one would create a file of zero bytes.
        if (!bytes.isNull())
            writeFile(bytes);
        QVERIFY(MusicLibraryQuery::searchTracks(this, "Track", 5).isEmpty());
        QVERIFY(MusicLibraryQuery::searchAlbums(this, "Album", 5).isEmpty());
        QVERIFY(MusicLibraryQuery::searchArtists(this, "Artist", 5).isEmpty());
        // The reads get this test object as parent, so a helper left behind by a failed read would
        // show up among its children.
        QVERIFY(findChildren<SqliteHelper *>().isEmpty());
    }

    void missingTableReadsAsNoRows()
    {
        const QJsonArray rows = MusicLibraryQuery::select(this, "SELECT * FROM no_such_table");
        QVERIFY(rows.isEmpty());
        // The next read on the same connection still works.
        QCOMPARE(MusicLibraryQuery::searchTracks(this, "O'Brien", 5).size(), 1);
    }

    void coverUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        // "%1" takes the image port in coverUrl(). QString::arg() replaces the lowest numbered
        // marker, so the "%20" of the encoded blank stays as it is.
        QTest::newRow("device path") << "/covers/a b.jpg" << "http://127.0.0.2:%1/covers/a%20b.jpg";
        QTest::newRow("address") << "http://127.0.0.5/c.jpg" << "http://127.0.0.5/c.jpg";
        QTest::newRow("secure address") << "https://127.0.0.5/c.jpg" << "https://127.0.0.5/c.jpg";
        QTest::newRow("no cover") << "" << "";
        QTest::newRow("relative") << "covers/a.jpg" << "";
        // Begins with "http" but is another scheme, so a mere check for that prefix would wrongly
        // accept it.
        QTest::newRow("other scheme") << "httpx://127.0.0.5/c.jpg" << "";
    }
    void coverUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        // FullyEncoded keeps the blank as "%20", as the expected text has it. An expected text
        // without "%1" comes out of arg() unchanged.
        QCOMPARE(MusicLibraryQuery::coverUrl(path).toString(QUrl::FullyEncoded), url.arg(global.port_img));
    }
};

LIRK_TEST(TestMusicLibraryQuery)
#include "tst_musiclibraryquery.moc"
