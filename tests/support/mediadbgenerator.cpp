/*
 * Builds a small media database from fixed SQL and from rows worked out by arithmetic on their
 * ids, so the same spec gives the same contents each time. write() creates the base tables, fills
 * them column by column through batch(), then creates the views, all in one transaction on a
 * connection of its own. The steps are chained through one flag: after the first failure the later
 * ones are skipped, so the error text still tells of the step that failed.
 */
#include "mediadbgenerator.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

// The rows are inserted with explicit ids, so the links between tables can be computed in advance
// rather than read back. A path must be unique in files, which also holds for paths given in the
// spec: one given twice, or one equal to a generated path, makes the insert fail.
const char *const kTables[] = {
    "CREATE TABLE files (_id INTEGER PRIMARY KEY AUTOINCREMENT, _data TEXT UNIQUE, _display_name TEXT,"
    " _size INTEGER, mime_type TEXT, media_type INTEGER, title TEXT, title_key TEXT, duration INTEGER,"
    " track INTEGER, year INTEGER, composer TEXT, artist_id INTEGER, album_id INTEGER,"
    " date_added INTEGER, bit_depth INTEGER, sampling_rate REAL, width INTEGER, height INTEGER)",
    "CREATE TABLE artists (artist_id INTEGER PRIMARY KEY, artist_key TEXT NOT NULL UNIQUE, artist TEXT NOT NULL)",
    "CREATE TABLE albums (album_id INTEGER PRIMARY KEY, album_key TEXT NOT NULL UNIQUE, album TEXT NOT NULL)",
    "CREATE TABLE album_art (album_id INTEGER PRIMARY KEY, _data TEXT, album_art TEXT)",
    "CREATE TABLE audio_genres (_id INTEGER PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE audio_genres_map (_id INTEGER PRIMARY KEY, audio_id INTEGER NOT NULL, genre_id INTEGER NOT NULL,"
    " UNIQUE (audio_id, genre_id))",
    "CREATE TABLE android_metadata (locale TEXT)",
};

// Views in the order a device creates them. "composer" comes before
// "composer_albums_map_noid" on purpose: the converter must cope.
const char *const kViews[][2] = {
    {"audio_meta", "CREATE VIEW audio_meta AS SELECT * FROM files WHERE media_type=2"},
    {"audio",
     "CREATE VIEW audio AS SELECT audio_meta.*, artists.artist_key AS artist_key, artists.artist AS artist,"
     " albums.album_key AS album_key, albums.album AS album,"
     " (SELECT genre_id FROM audio_genres_map WHERE audio_genres_map.audio_id = audio_meta._id) AS genre_id"
     " FROM audio_meta LEFT OUTER JOIN artists ON audio_meta.artist_id = artists.artist_id"
     " LEFT OUTER JOIN albums ON audio_meta.album_id = albums.album_id"},
    {"album_info",
     "CREATE VIEW album_info AS SELECT audio.album_id AS _id, album, album_key, MIN(year) AS minyear,"
     " MAX(year) AS maxyear, artist, artist_id, artist_key, count(*) AS numsongs,"
     " MAX(date_added) AS date_added FROM audio GROUP BY audio.album_id"},
    {"artist_info",
     "CREATE VIEW artist_info AS SELECT artist_id AS _id, artist, artist_key,"
     " COUNT(DISTINCT album_id) AS number_of_albums, COUNT(*) AS number_of_tracks FROM audio"
     " GROUP BY artist_key"},
    {"artists_albums_map",
     "CREATE VIEW artists_albums_map AS SELECT DISTINCT artist_id, album_id FROM audio_meta"},
    {"composer",
     "CREATE VIEW composer AS SELECT composer, COUNT(*) AS number_of_tracks FROM audio_meta"
     " WHERE composer IS NOT NULL GROUP BY composer"},
    {"composers",
     "CREATE VIEW composers AS SELECT composer AS name, COUNT(*) AS numsongs FROM audio_meta"
     " WHERE composer IS NOT NULL GROUP BY composer"},
    {"composer_albums_map_noid",
     "CREATE VIEW composer_albums_map_noid AS SELECT DISTINCT IFNULL(audio_meta.composer, '<unknown>') AS composer,"
     " audio_meta.album_id AS album_id, album_art._data AS album_art FROM audio_meta"
     " LEFT OUTER JOIN album_art ON audio_meta.album_id = album_art.album_id"},
    {"audio_genres_map_noid",
     "create view audio_genres_map_noid as select audio_id, genre_id from audio_genres_map"},
    // Every generated video lies in the folder "video" (/storage/video/),
    // which the device names as the video's album.
    {"video", "CREATE VIEW video AS SELECT *, 'video' AS album FROM files WHERE media_type=3"},
    {"search",
     "CREATE VIEW search AS SELECT _id, 'audio' AS mime_type, artist, album, title, _data,"
     " title_key AS match FROM audio UNION ALL SELECT _id, 'video', NULL, NULL, title, _data, title_key"
     " FROM video"},
    {"searchhelpertitle", "CREATE VIEW searchhelpertitle AS SELECT * FROM audio ORDER BY title_key"},
};

// The failing statement is added to the error text, since many statements run through here and the
// driver's message alone may not tell which one it was.
bool run(QSqlQuery &q, const QString &sql, QString *error)
{
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text() + " in: " + sql;
    return false;
}

// Takes the data by column, not by row: columns points to columnCount lists, and entry n of each
// list together makes row n. The lists must therefore be equally long, and columnCount must match
// the number of question marks in the statement.
bool batch(QSqlDatabase &db, const QString &sql, const QVariantList *columns, int columnCount, QString *error)
{
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    // Values are bound by position, so the order of the lists is the order of the question marks.
    for (int c = 0; c < columnCount; ++c)
        q.addBindValue(columns[c]);
    if (!q.execBatch()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

} // namespace

QStringList MediaDbGenerator::viewNames()
{
    QStringList names;
    for (const auto &v : kViews)
        names << QString::fromLatin1(v[0]);
    return names;
}

bool MediaDbGenerator::write(const QString &path, const MediaDbSpec &spec, QString *error)
{
    // The tables are created without IF NOT EXISTS, so a file left from an earlier run would make
    // the first CREATE fail.
    QFile::remove(path);
    // Qt keeps connections by name for the whole process; a fresh name keeps this one from
    // replacing a connection that is already in use.
    const QString name = "mediadbgen_" + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (!db.open()) {
            if (error)
                *error = db.lastError().text();
            QSqlDatabase::removeDatabase(name);
            return false;
        }
        QSqlQuery q(db);
        // Both settings have to come before the transaction, because SQLite does not change them
        // inside one. They trade crash protection for speed, which suits a file that can simply be
        // generated again.
        ok = run(q, "PRAGMA journal_mode=OFF", error) && run(q, "PRAGMA synchronous=OFF", error);
        ok = ok && db.transaction();
        for (const char *sql : kTables)
            ok = ok && run(q, sql, error);
        ok = ok && run(q, "CREATE INDEX audio_genres_map_audio ON audio_genres_map(audio_id)", error);
        ok = ok && run(q, "INSERT INTO android_metadata VALUES ('ko_KR')", error);

        // Albums, artists and genres are divisors in the formulas below, so they are raised to at
        // least 1. Composers may be 0, and the composer column checks for that before dividing.
        const int artists = qMax(1, spec.artists), albums = qMax(1, spec.albums);
        const int genres = qMax(1, spec.genres), composers = qMax(0, spec.composers);
        {
            QVariantList ids, keys, names;
            for (int a = 1; a <= artists; ++a) {
                ids << a;
                // The number is padded to six digits so that keys sort as text in the order of
                // their ids: "artist 000002" comes before "artist 000010", while "2" would come
                // after "10".
                keys << QString("artist %1").arg(a, 6, 10, QChar('0'));
                names << artistName(a);
            }
            const QVariantList cols[] = {ids, keys, names};
            ok = ok && batch(db, "INSERT INTO artists VALUES (?,?,?)", cols, 3, error);
        }
        {
            QVariantList ids, keys, names, art, art2;
            for (int a = 1; a <= albums; ++a) {
                ids << a;
                keys << QString("album %1").arg(a, 6, 10, QChar('0'));
                names << albumName(a);
                const QString cover = QString("/%1/album_%2.jpg").arg(spec.coverDir).arg(a);
                art << cover;
                art2 << cover;
            }
            const QVariantList cols[] = {ids, keys, names};
            // The first three columns match the artists' layout: id, sort key, shown name. The
            // cover goes to its own table, joined by album id, with the same path in both of its
            // text columns.
            ok = ok && batch(db, "INSERT INTO albums VALUES (?,?,?)", cols, 3, error);
            const QVariantList artCols[] = {ids, art, art2};
            ok = ok && batch(db, "INSERT INTO album_art VALUES (?,?,?)", artCols, 3, error);
        }
        {
            QVariantList ids, names;
            for (int g = 1; g <= genres; ++g) {
                ids << g;
                names << genreName(g);
            }
            const QVariantList cols[] = {ids, names};
            ok = ok && batch(db, "INSERT INTO audio_genres VALUES (?,?)", cols, 2, error);
        }
        {
            // Tracks: album = (i-1)%albums+1; an album's artist is (album-1)%artists+1,
            // so every album has one artist; composer every third track only.
            QVariantList c[19];
            QVariantList mapAudio, mapGenre;
            const int total = qMax(0, spec.tracks) + qMax(0, spec.videos);
            for (int i = 1; i <= total; ++i) {
                // Tracks and videos share one run of ids, tracks first. With 40 tracks and 3
                // videos, ids 41 to 43 are the videos "Video 1" to "Video 3".
                const bool isVideo = i > spec.tracks;
                // Worked through with 8 albums and 5 artists: track 14 lies on album 13 % 8 + 1 =
                // 6, whose artist is 5 % 5 + 1 = 1.
                const int album = (i - 1) % albums + 1;
                const int artist = (album - 1) % artists + 1;
                const QString title = isVideo ? QString("Video %1").arg(i - spec.tracks) : trackTitle(i);
                const QString file = isVideo ? QString("/storage/video/video_%1.mp4").arg(i - spec.tracks)
                                             : trackPath(spec, i);
                c[0] << i;
                c[1] << file;
                c[2] << file.section('/', -1);
                c[3] << 1000000 + i;
                c[4] << (isVideo ? "video/mp4" : "audio/flac");
                c[5] << (isVideo ? 3 : 2);
                c[6] << title;
                c[7] << title.toLower();
                c[8] << 180000 + (i % 120) * 1000;
                // Counts how often the albums have been gone round, which is the track's place on
                // its album: with 8 albums, track 14 gets 13 / 8 + 1 = 2, the second on album 6
                // after track 6.
                c[9] << (i - 1) / albums + 1;
                // The year depends on the album alone, so the tracks of an album agree and
                // album_info finds the same minyear and maxyear. Album 6 gets 2006; album 20 wraps
                // round to 2000.
                c[10] << 2000 + album % 20;
                // With 3 composers, tracks 3, 6 and 9 get composers 1, 2 and 3, and track 12
                // starts again at 1. The others get a null, not an empty string: the composer
                // views leave nulls out, and composer_albums_map_noid shows them as '<unknown>'.
                c[11] << ((!isVideo && composers > 0 && i % 3 == 0) ? QVariant(composerName((i / 3 - 1) % composers + 1))
                                                                     : QVariant(QVariant::String));
                // Videos carry null artist and album ids, although both numbers were computed
                // above.
                c[12] << (isVideo ? QVariant(QVariant::Int) : QVariant(artist));
                c[13] << (isVideo ? QVariant(QVariant::Int) : QVariant(album));
                c[14] << 1600000000 + album * 100 + i;
                c[15] << 24;
                c[16] << 44100.0;
                c[17] << (isVideo ? 1920 : 0);
                c[18] << (isVideo ? 1080 : 0);
                if (!isVideo) {
                    // Each track gets exactly one genre, so the subquery in the audio view has a
                    // single row to pick from. With 4 genres, track 6 gets 5 % 4 + 1 = 2.
                    mapAudio << i;
                    mapGenre << (i - 1) % genres + 1;
                }
            }
            // A spec without tracks and videos is allowed: the inserts are skipped, and the tables
            // and views are still made.
            if (total > 0)
                ok = ok && batch(db,
                                 "INSERT INTO files (_id,_data,_display_name,_size,mime_type,media_type,title,"
                                 "title_key,duration,track,year,composer,artist_id,album_id,date_added,bit_depth,"
                                 "sampling_rate,width,height) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                                 c, 19, error);
            const QVariantList mapCols[] = {mapAudio, mapGenre};
            if (!mapAudio.isEmpty())
                ok = ok && batch(db, "INSERT INTO audio_genres_map (audio_id, genre_id) VALUES (?,?)", mapCols, 2,
                                 error);
        }
        // The views follow the order of kViews, which is also the order viewNames() reports, so a
        // new view needs an entry there and nothing else.
        for (const auto &v : kViews)
            ok = ok && run(q, QString::fromLatin1(v[1]), error);
        ok = ok && db.commit();
        db.close();
    }
    // The connection can be removed here because the database handle and the query ended with the
    // block above; Qt warns and leaves queries unusable when a handle is still alive.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString MediaDbGenerator::trackPath(const MediaDbSpec &spec, int id)
{
    // Given paths replace the generated ones by position: with two paths in the spec, tracks 1 and
    // 2 use them and track 3 is back to the pattern.
    if (id >= 1 && id <= spec.trackPaths.size())
        return spec.trackPaths.at(id - 1);
    // This must stay the same formula as the album column in write(), or a track's folder would
    // name another album than its row. With 8 albums, track 14 gives "/storage/music/Album 6/Track
    // 14.flac".
    const int album = (id - 1) % qMax(1, spec.albums) + 1;
    return QString("/storage/music/%1/%2.flac").arg(albumName(album)).arg(trackTitle(id));
}
