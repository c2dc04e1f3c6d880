#include "fakedeviceplay.h"

#include "fakedeviceplaystate.h"
#include "fakedevicequeue.h"
#include "fakedevicetrackdetails.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// Play modes that replace what plays (play now, empty the queue and add);
// the others only add to the queue.
bool replacesCurrent(const QJsonValue &p_mode)
{
    return p_mode.isUndefined() || p_mode.toInt() == 15 || p_mode.toInt() == 12;
}

QString firstText(const QJsonObject &p_item, const QStringList &p_keys)
{
    for (const QString &key : p_keys) {
        const QString text = p_item.value(key).toString();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

QString fileNameOf(const QString &p_path)
{
    return p_path.section(QLatin1Char('/'), -1);
}

// A library or file item's length as the device reports it: milliseconds
// as digits; none when the item gives none.
QJsonValue durationOf(const QJsonObject &p_item)
{
    const qint64 ms = p_item.value("duration").toVariant().toLongLong();
    return ms > 0 ? QJsonValue(QString::number(ms)) : QJsonValue(QJsonValue::Undefined);
}

// A file entry of a folder listing (not a library track).
bool isFileEntry(const QJsonObject &p_item)
{
    return p_item.value("isFile").toBool() && !p_item.contains("title");
}

// What the poll reports for the first item of a play command.
QJsonObject nowPlayingOf(const QString &p_endpoint, const QJsonObject &p_item)
{
    if (p_endpoint.startsWith(QLatin1String("youtubePlay")))
        return lirkTubeNowPlaying(p_item);
    QJsonObject playing;
    QString playType = QStringLiteral("MUSIC");
    QString cover = firstText(p_item, {"album_art", "thumbnail", "thumbnailUrl", "radio_thumbnail_url"});
    QString title = firstText(p_item, {"title", "radio_nm", "name"});
    QString artist = firstText(p_item, {"artist", "channelName"});
    QJsonValue duration = durationOf(p_item);
    if (p_endpoint == QLatin1String("radioPlay")) {
        playType = QStringLiteral("RADIO");
        // A stream has no end.
        duration = QStringLiteral("0");
    } else if (p_endpoint == QLatin1String("external_usb")) {
        const QString path = firstText(p_item, {"path", "filePath", "data"});
        if (title.isEmpty())
            title = fileNameOf(path);
        if (path.endsWith(QLatin1String(".mp4")) || path.endsWith(QLatin1String(".mkv")))
            playType = QStringLiteral("VIDEO");
    }
    playing.insert("playType", playType);
    playing.insert("titleName", title);
    playing.insert("artistName", artist);
    playing.insert("albumName", p_item.value("album").toString());
    // The file or address that plays; a stream or a service track has none.
    playing.insert("path", playType == QLatin1String("RADIO") ? QString()
                                                                : firstText(p_item, {"data", "filePath", "path"}));
    if (!duration.isUndefined())
        playing.insert("duration", duration);
    // Cover path, -, shared-file marker, -, library id: as the device sends it.
    playing.insert("thumbnail", cover.isEmpty() ? QJsonArray()
                                                : QJsonArray{cover, QString(), "isShareFile:false", QString(),
                                                             QStringLiteral("audioId:%1").arg(p_item.value("id").toVariant().toString())});
    return playing;
}

void setPlaying(FakeDevice &p_device, const QJsonObject &p_first, const QStringList &p_titles)
{
    QJsonObject playing = nowPlaying(p_device);
    playing.insert("subAppCurrentData", QString());
    for (auto it = p_first.begin(); it != p_first.end(); ++it)
        playing.insert(it.key(), it.value());
    playing.insert("curPosition", "0");
    playing.insert("isPlaying", true);
    setNowPlaying(p_device, playing);
    // Next and previous step through what was sent.
    setQueueTitles(p_device, p_titles);
}

// The items of a play command and the mode it gives, by endpoint.
QJsonArray playedItems(const QString &p_endpoint, const QJsonObject &p_body, QJsonValue *p_mode)
{
    if (p_endpoint == QLatin1String("radioPlay"))
        return p_body.value("radio").toArray();
    if (p_endpoint.startsWith(QLatin1String("youtubePlay"))) {
        *p_mode = p_body.value("youtubePlayType");
        return p_body.value("youtube").toArray();
    }
    *p_mode = p_body.value("musicPlayType");
    return p_body.value("music").toArray();
}

// The music queue's entry of a played item: a file of a folder is held as
// the file itself, a library track as its song.
QJsonObject musicEntryOf(const QJsonObject &p_item)
{
    if (!isFileEntry(p_item))
        return QJsonObject{{"isDirect", false}, {"mMusicSongInfo", p_item}};
    QJsonObject entry = directFileQueueEntry(p_item.value("name").toString(), p_item.value("ip").toString(),
                                             p_item.value("smbParamPath").toString(),
                                             p_item.value("thumbnail").toString());
    QJsonObject file = entry.value("mDirectFileInfo").toObject();
    file.insert("path", p_item.value("path"));
    entry.insert("mDirectFileInfo", file);
    return entry;
}

// The device plays the first item sent, unless the command only queues.
void playFirstItem(FakeDevice &p_device, const QString &p_endpoint, const QJsonObject &p_body)
{
    // No mode at all (a radio channel) plays now.
    QJsonValue mode(QJsonValue::Undefined);
    const QJsonArray items = playedItems(p_endpoint, p_body, &mode);
    if (items.isEmpty() || !replacesCurrent(mode))
        return;
    QStringList titles;
    for (const QJsonValue &item : items)
        titles << nowPlayingOf(p_endpoint, item.toObject()).value("titleName").toString();
    setPlaying(p_device, FakeDeviceTrackDetails::withFileTags(p_device, nowPlayingOf(p_endpoint, items.first().toObject())),
               titles);
    // The queue panel lists what plays now.
    if (p_endpoint.startsWith(QLatin1String("youtubePlay"))) {
        setQueue(p_device, "lirkTube", items, 0);
    } else if (p_endpoint == QLatin1String("music_song") || p_endpoint == QLatin1String("music_network_play")) {
        QJsonArray entries;
        for (const QJsonValue &item : items)
            entries.append(musicEntryOf(item.toObject()));
        setQueue(p_device, "music", entries, 0);
    }
}

const QJsonObject PLAY_STATUS_OK{{"status", QJsonObject{{"code", "G0000"}}}};

QString ratingKey(bool p_flagAlbum, int p_id)
{
    return QString(p_flagAlbum ? "album/%1" : "track/%1").arg(p_id);
}

QString ratingKey(const QJsonObject &p_body)
{
    return ratingKey(p_body.value("isAlbum").toBool(), p_body.value("id").toInt());
}

} // namespace

QStringList playEndpoints()
{
    return {"music_song", "music_network_play", "external_usb", "radioPlay", "youtubePlay",
            "youtubePlay.playlist.add"};
}

void installPlayCommands(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    for (const QString &endpoint : playEndpoints())
        device->route(endpoint, [device, endpoint](const FakeHttpServer::Request &p_request) {
            return answerPlay(*device, endpoint, p_request);
        });

    device->route("/music.rate.get", [device](const FakeHttpServer::Request &p_request) {
        QJsonObject reply = PLAY_STATUS_OK;
        reply.insert("starRate", device->state().value("ratings").toObject().value(ratingKey(p_request.json())).toInt());
        return FakeHttpServer::Reply::json(reply);
    });
    device->route("/music.rate.set", [device](const FakeHttpServer::Request &p_request) {
        if (device->state().value("refuseRatings").toBool())
            return FakeHttpServer::Reply::json(QJsonObject{{"code", "E0001"}});
        const QJsonObject body = p_request.json();
        QJsonObject ratings = device->state().value("ratings").toObject();
        ratings.insert(ratingKey(body), body.value("starRate").toInt());
        device->state().insert("ratings", ratings);
        return FakeHttpServer::Reply::json(PLAY_STATUS_OK);
    });
    device->route("set.radio.fav.url", [device](const FakeHttpServer::Request &p_request) {
        device->state().insert("radioFav", p_request.json().value("fav"));
        return FakeHttpServer::Reply::json(PLAY_STATUS_OK);
    });
}

void playNow(FakeDevice &p_device, const QJsonObject &p_playing)
{
    setPlaying(p_device, p_playing, {p_playing.value("titleName").toString()});
}

FakeHttpServer::Reply answerPlay(FakeDevice &p_device, const QString &p_endpoint, const FakeHttpServer::Request &p_request)
{
    playFirstItem(p_device, p_endpoint, p_request.json());
    return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
}

void playServiceTracks(FakeDevice &p_device, const QString &p_playType, const QJsonValue &p_mode,
                       const QJsonArray &p_tracks)
{
    if (p_tracks.isEmpty() || !replacesCurrent(p_mode))
        return;
    QStringList titles;
    for (const QJsonValue &track : p_tracks)
        titles << serviceTrackNowPlaying(p_playType, track.toObject()).value("titleName").toString();
    setPlaying(p_device, serviceTrackNowPlaying(p_playType, p_tracks.first().toObject(), tidalImageBase(p_device)),
               titles);
    setQueue(p_device, queueSourceOf(p_playType), p_tracks, 0);
}

namespace {

QString serviceArtist(const QJsonObject &p_track)
{
    const QJsonObject album = p_track.value("album").toObject();
    const QJsonValue artist = p_track.value("artist");
    const QString names[] = {
        firstText(p_track, {"artist", "artist_nm"}),
        firstText(p_track.value("artists").toArray().at(0).toObject(), {"name", "artist_nm"}),
        p_track.value("performer").toObject().value("name").toString(),
        // A Qobuz track as the application sends it: the artist lists.
        artist.toObject().value("list_artist_name").toArray().at(0).toString(),
        album.value("artist").toObject().value("name").toString(),
    };
    for (const QString &name : names)
        if (!name.isEmpty())
            return name;
    return QString();
}

// The cover's address: Qobuz names its pictures, TIDAL gives the album's
// picture id below its image server.
QString serviceCover(const QJsonObject &p_track, const QString &p_tidalImageBase)
{
    const QJsonObject album = p_track.value("album").toObject();
    const QString named = firstText(album.value("image").toObject(), {"thumbnail", "small", "large"});
    if (!named.isEmpty())
        return named;
    const QString pictureId = firstText(album, {"cover"});
    if (pictureId.isEmpty() || p_tidalImageBase.isEmpty())
        return QString();
    QString base = p_tidalImageBase;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QString(pictureId).replace(QLatin1Char('-'), QLatin1Char('/')) + QStringLiteral("/320x320.jpg");
}

// "m:ss" or "h:mm:ss" in milliseconds; 0 for other text.
qint64 clockTextMs(const QString &p_text)
{
    const QStringList parts = p_text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return 0;
    qint64 seconds = 0;
    for (const QString &part : parts)
        seconds = seconds * 60 + part.toLongLong();
    return seconds * 1000;
}

// The services give seconds ("duration") or "mm:ss" ("len").
qint64 serviceDurationMs(const QJsonObject &p_track)
{
    const qint64 length = clockTextMs(p_track.value("len").toString());
    if (length > 0)
        return length;
    return static_cast<qint64>(p_track.value("duration").toDouble()) * 1000;
}

// The length of the sample videos, which the pages send without it.
const qint64 SAMPLE_VIDEO_MS = 185000;

// The device learns a video's length as it loads it: the length sent with
// it ("3:05", or the cloud's "PT3M5S"), else the sample videos' length.
qint64 videoDurationMs(const QJsonObject &p_video)
{
    const QString sent = p_video.value("duration").toString();
    static const QRegularExpression iso(QStringLiteral("^PT(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+)S)?$"));
    const QRegularExpressionMatch match = iso.match(sent);
    const qint64 length = match.hasMatch() ? ((match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong()) * 60
                                              + match.captured(3).toLongLong())
                                                 * 1000
                                           : clockTextMs(sent);
    return length > 0 ? length : SAMPLE_VIDEO_MS;
}

} // namespace

QJsonObject serviceTrackNowPlaying(const QString &p_playType, const QJsonObject &p_track,
                                   const QString &p_tidalImageBase)
{
    const QJsonValue album = p_track.value("album");
    const QString cover = serviceCover(p_track, p_tidalImageBase);
    QJsonObject playing{{"playType", p_playType},
                        {"titleName", firstText(p_track, {"title", "track_title", "mv_title"})},
                        {"artistName", serviceArtist(p_track)},
                        {"albumName", album.isObject() ? album.toObject().value("title").toString() : album.toString()},
                        {"thumbnail", cover.isEmpty() ? QJsonArray() : QJsonArray{cover}},
                        {"path", QString()},
                        // The service's own record of what plays.
                        {"subAppCurrentData",
                         QString::fromUtf8(QJsonDocument(p_track).toJson(QJsonDocument::Compact))}};
    const qint64 duration = serviceDurationMs(p_track);
    if (duration > 0)
        playing.insert("duration", QString::number(duration));
    return playing;
}

QJsonObject lirkTubeNowPlaying(const QJsonObject &p_video)
{
    // The device names the video by its id and the channel by its id.
    const QString cover = firstText(p_video, {"thumbnailUrl", "thumbnail"});
    return QJsonObject{{"playType", "YOUTUBE"},
                       {"titleName", p_video.value("title").toString()},
                       {"albumName", p_video.value("id").toString()},
                       {"artistName", firstText(p_video, {"channelId", "channelName"})},
                       {"path", QString()},
                       {"duration", QString::number(videoDurationMs(p_video))},
                       {"thumbnail", cover.isEmpty() ? QJsonArray() : QJsonArray{cover}}};
}

void setTidalImageBase(FakeDevice &p_device, const QString &p_base)
{
    p_device.state().insert("tidalImageBase", p_base);
}

QString tidalImageBase(FakeDevice &p_device)
{
    return p_device.state().value("tidalImageBase").toString();
}

void setRating(FakeDevice &p_device, bool p_flagAlbum, int p_id, int p_rate)
{
    QJsonObject ratings = p_device.state().value("ratings").toObject();
    ratings.insert(ratingKey(p_flagAlbum, p_id), p_rate);
    p_device.state().insert("ratings", ratings);
}

int rating(FakeDevice &p_device, bool p_flagAlbum, int p_id)
{
    return p_device.state().value("ratings").toObject().value(ratingKey(p_flagAlbum, p_id)).toInt();
}

void setRatingsRefused(FakeDevice &p_device, bool p_flagRefused)
{
    p_device.state().insert("refuseRatings", p_flagRefused);
}
