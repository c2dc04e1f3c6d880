#include "fakedeviceplay.h"

#include "fakedeviceplaystate.h"
#include "fakedevicequeue.h"

#include <QJsonArray>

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

// What the poll reports for the first item of a play command.
QJsonObject nowPlayingOf(const QString &p_endpoint, const QJsonObject &p_item)
{
    QJsonObject playing;
    QString playType = QStringLiteral("MUSIC");
    QString cover = firstText(p_item, {"album_art", "thumbnail", "thumbnailUrl", "radio_thumbnail_url"});
    QString title = firstText(p_item, {"title", "radio_nm", "name"});
    QString artist = firstText(p_item, {"artist", "channelName"});
    if (p_endpoint == QLatin1String("radioPlay")) {
        playType = QStringLiteral("RADIO");
    } else if (p_endpoint.startsWith(QLatin1String("youtubePlay"))) {
        playType = QStringLiteral("YOUTUBE");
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
    // Cover path, -, shared-file marker, -, library id: as the device sends it.
    playing.insert("thumbnail", cover.isEmpty() ? QJsonArray()
                                                : QJsonArray{cover, QString(), "isShareFile:false", QString(),
                                                             QStringLiteral("audioId:%1").arg(p_item.value("id").toVariant().toString())});
    return playing;
}

void setPlaying(FakeDevice &p_device, const QJsonObject &p_first, const QStringList &p_titles)
{
    QJsonObject playing = nowPlaying(p_device);
    for (auto it = p_first.begin(); it != p_first.end(); ++it)
        playing.insert(it.key(), it.value());
    playing.insert("curPosition", "0");
    playing.insert("isPlaying", true);
    playing.insert("subAppCurrentData", QString());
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

// The device plays the first item sent, unless the command only queues.
void playFirstItem(FakeDevice &p_device, const QString &p_endpoint, const QJsonObject &p_body)
{
    QJsonValue mode;
    const QJsonArray items = playedItems(p_endpoint, p_body, &mode);
    if (items.isEmpty() || !replacesCurrent(mode))
        return;
    QStringList titles;
    for (const QJsonValue &item : items)
        titles << nowPlayingOf(p_endpoint, item.toObject()).value("titleName").toString();
    setPlaying(p_device, nowPlayingOf(p_endpoint, items.first().toObject()), titles);
    // The queue panel lists what plays now.
    if (p_endpoint.startsWith(QLatin1String("youtubePlay"))) {
        setQueue(p_device, "lirkTube", items, 0);
    } else if (p_endpoint == QLatin1String("music_song") || p_endpoint == QLatin1String("music_network_play")) {
        QJsonArray entries;
        for (const QJsonValue &item : items)
            entries.append(QJsonObject{{"isDirect", false}, {"mMusicSongInfo", item}});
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
    setPlaying(p_device, serviceTrackNowPlaying(p_playType, p_tracks.first().toObject()), titles);
    setQueue(p_device, queueSourceOf(p_playType), p_tracks, 0);
}

QJsonObject serviceTrackNowPlaying(const QString &p_playType, const QJsonObject &p_track)
{
    const QJsonObject firstArtist = p_track.value("artists").toArray().at(0).toObject();
    const QJsonValue album = p_track.value("album");
    QString artist = firstText(p_track, {"artist", "artist_nm"});
    if (artist.isEmpty())
        artist = firstText(firstArtist, {"name", "artist_nm"});
    if (artist.isEmpty())
        artist = p_track.value("performer").toObject().value("name").toString();
    if (artist.isEmpty())
        artist = album.toObject().value("artist").toObject().value("name").toString();
    return QJsonObject{{"playType", p_playType},
                       {"titleName", firstText(p_track, {"title", "track_title", "mv_title"})},
                       {"artistName", artist},
                       {"albumName", album.isObject() ? album.toObject().value("title").toString() : album.toString()},
                       {"thumbnail", QJsonArray()}};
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
