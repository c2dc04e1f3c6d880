/*
 * Serves the related videos and the tags of a track from the fake's state. Tags are stored by
 * track id, and a second map leads from a file's path to its id; setMetaInfoFromLibrary fills
 * both. The "meta_info_get" request looks up the id directly, while withFileTags goes from path to
 * id to tags to complete a now-playing object. Tags given through setMetaInfo get no path of their
 * own, so withFileTags finds them only when a library load has mapped a path to that id.
 */
#include "fakedevicetrackdetails.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString KEY_RELATED = "relatedVideos";
const QString KEY_META = "metaInfo";
const QString KEY_META_FILES = "metaInfoFiles";

FakeHttpServer::Reply answerRelated(FakeDevice &p_device)
{
    return FakeHttpServer::Reply::json(
        QJsonObject{{"code", "G0000"}, {"currentPlayRelate", p_device.state().value(KEY_RELATED).toArray()}});
}

FakeHttpServer::Reply answerMetaInfo(FakeDevice &p_device, const FakeHttpServer::Request &p_request)
{
    if (!p_device.hasToken(p_request))
        return FakeHttpServer::Reply::withStatus(403);
    const QJsonObject body = p_request.json();
    // Going through toVariant() accepts the id as a number or as text, both ending as the text key
    // "12"; toString() on the JSON value itself would give an empty text for a number.
    const QString id =
        body.value("musicData").toObject().value("mMusicSongInfo").toObject().value("id").toVariant().toString();
    // A track without tags is no error: the reply then holds nothing but the code.
    QJsonObject reply = p_device.state().value(KEY_META).toObject().value(id).toObject();
    reply.insert("code", "G0000");
    return FakeHttpServer::Reply::json(reply);
}

} // namespace

namespace FakeDeviceTrackDetails {

void install(FakeDevice &p_device)
{
    // Videos and tags set before the installation are kept.
    if (!p_device.state().contains(KEY_RELATED))
        setRelatedVideos(p_device, sampleRelatedVideos("http://127.0.0.1:1"));
    if (!p_device.state().contains(KEY_META))
        p_device.state()[KEY_META] = QJsonObject();
    p_device.route("youtube.current.play.relate.list",
                   [&p_device](const FakeHttpServer::Request &) { return answerRelated(p_device); });
    p_device.route("meta_info_get", [&p_device](const FakeHttpServer::Request &p_request) {
        return answerMetaInfo(p_device, p_request);
    });
}

QJsonArray sampleRelatedVideos(const QString &p_thumbBase)
{
    QJsonArray samples;
    // Gives "sample1" to "sample5" with view counts "1000" to "5000", which are sent as text.
    for (int i = 1; i <= 5; ++i)
        samples.append(relatedVideo(QString("sample%1").arg(i), p_thumbBase, "hqdefault.jpg", QString::number(i * 1000)));
    return samples;
}

void setRelatedVideos(FakeDevice &p_device, const QJsonArray &p_videos)
{
    p_device.state()[KEY_RELATED] = p_videos;
}

QJsonObject relatedVideo(const QString &p_id, const QString &p_thumbBase, const QString &p_file,
                         const QString &p_viewsCount)
{
    // All three texts go into one arg() call, so a "%2" inside one of them is not mistaken for a
    // placeholder, as it could be with chained calls.
    return QJsonObject{{"id", p_id},
                       {"thumbnailUrl", QString("%1/vi/%2/%3").arg(p_thumbBase, p_id, p_file)},
                       {"duration", "3:25"},
                       {"title", "Video " + p_id},
                       {"channelName", "Channel " + p_id},
                       {"viewsCount", p_viewsCount}};
}

// Replaces the track's whole set of tags and does not merge. A later library load leaves the set
// alone, because it skips ids that already have tags.
void setMetaInfo(FakeDevice &p_device, const QString &p_trackId, const QJsonObject &p_tags)
{
    QJsonObject meta = p_device.state().value(KEY_META).toObject();
    meta[p_trackId] = p_tags;
    p_device.state()[KEY_META] = meta;
}

// Collects into copies of both maps and stores them only if the database opened and the query ran,
// so a failure returns false and leaves the state as it was. Loading again updates the paths but
// does not refresh the tags of ids already known.
bool setMetaInfoFromLibrary(FakeDevice &p_device, const QString &p_dbFile)
{
    const QString connection = QStringLiteral("fake_device_tags");
    bool ok = false;
    QJsonObject meta = p_device.state().value(KEY_META).toObject();
    QJsonObject files = p_device.state().value(KEY_META_FILES).toObject();
    {
        // The inner block ends the lifetime of the database handle and the query before
        // removeDatabase() below, which requires that nothing uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(p_dbFile);
        // Has to be set before open(). Read-only mode also makes a missing file fail to open,
        // where SQLite would otherwise create an empty database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        // The left joins keep tracks that lack an album, artist or genre. A track with two genres
        // comes back as two rows, which the loop has to cope with.
        ok = db.open()
             && query.exec(QStringLiteral(
                 "SELECT files._id, albums.album, artists.artist, files.composer, audio_genres.name, files._data"
                 " FROM files"
                 " LEFT JOIN albums ON albums.album_id = files.album_id"
                 " LEFT JOIN artists ON artists.artist_id = files.artist_id"
                 " LEFT JOIN audio_genres_map ON audio_genres_map.audio_id = files._id"
                 " LEFT JOIN audio_genres ON audio_genres._id = audio_genres_map.genre_id"
                 " WHERE files.media_type = 2"));
        while (ok && query.next()) {
            QJsonObject tags;
            const QStringList names{"album", "artist", "composer", "genre"};
            // Column 0 is the id, so the name at i belongs to column i + 1. A NULL leaves its tag
            // out entirely, so contains() in withFileTags is false for it.
            for (int i = 0; i < names.size(); ++i)
                if (!query.value(i + 1).isNull())
                    tags.insert(names.at(i), query.value(i + 1).toString());
            const QString id = query.value(0).toString();
            files.insert(query.value(5).toString(), id);
            // The first genre of a track is the one its tags name.
            if (!meta.contains(id))
                meta.insert(id, tags);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok) {
        p_device.state()[KEY_META] = meta;
        p_device.state()[KEY_META_FILES] = files;
    }
    return ok;
}

// Works on its own copy and fills only names that are missing or empty; a name the device already
// reports wins over the file's tag. A path not in the map leads to an empty id, under which a
// library load stores no tags.
QJsonObject withFileTags(FakeDevice &p_device, QJsonObject p_playing)
{
    const QString id = p_device.state().value(KEY_META_FILES).toObject().value(p_playing.value("path").toString()).toString();
    const QJsonObject tags = p_device.state().value(KEY_META).toObject().value(id).toObject();
    // Each pair is the field of the playing object and the tag that fills it; composer and genre
    // are not carried over.
    const char *const fields[][2] = {{"artistName", "artist"}, {"albumName", "album"}};
    for (const auto &field : fields)
        if (p_playing.value(field[0]).toString().isEmpty() && tags.contains(field[1]))
            p_playing.insert(field[0], tags.value(field[1]));
    return p_playing;
}

} // namespace FakeDeviceTrackDetails
