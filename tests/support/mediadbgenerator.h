#pragma once
// Writes a SQLite file shaped like the media database a device ships: base
// tables of files, artists, albums, covers and genres, and the library as
// views over them (which the application converts into indexed tables).
#include <QString>
#include <QStringList>

struct MediaDbSpec {
    int tracks = 40;
    int albums = 8;
    int artists = 5;
    int composers = 3;
    int genres = 4;
    int videos = 3;
    // Cover paths are "/<coverDir>/album_<id>.jpg" on the device's file server.
    QString coverDir = QStringLiteral("covers");
    // File paths of the first tracks, in place of the generated ones (paths
    // with quotes or LIKE wildcards, for example).
    QStringList trackPaths;
};

class MediaDbGenerator {
public:
    // Writes a new file at `path` (replacing one that exists). Track i
    // (1-based) is titled "Track i", on album ((i-1) % albums)+1, and so on:
    // see the .cpp for the exact deterministic pattern tests may rely on.
    static bool write(const QString &path, const MediaDbSpec &spec = MediaDbSpec(), QString *error = nullptr);

    // The names of the views the generated file holds, in creation order.
    static QStringList viewNames();
    static QString trackTitle(int id) { return QStringLiteral("Track %1").arg(id); }
    // The file of track `id` (1-based), as the generated library files it.
    static QString trackPath(const MediaDbSpec &spec, int id);
    static QString albumName(int id) { return QStringLiteral("Album %1").arg(id); }
    static QString artistName(int id) { return QStringLiteral("Artist %1").arg(id); }
    static QString composerName(int id) { return QStringLiteral("Composer %1").arg(id); }
    static QString genreName(int id) { return QStringLiteral("Genre %1").arg(id); }
};
