/*
 * Keeps one queue for each music source, a list of entries and a position, under a single state
 * key, and serves the requests that read, play from and edit them. What plays is held by the play
 * state; its "playType" tells which source's queue is the playing one. Playing an entry moves the
 * position and copies the entry's data into the play state, while an edit touches the play state
 * only if that queue plays. The last part builds entries in each source's own JSON shape, for
 * filling the queues.
 */
#include "fakedevicequeue.h"

#include "fakedeviceplay.h"
#include "fakedeviceplaystate.h"
#include "fakedevicetrackdetails.h"

#include <algorithm>

namespace {

const QString KEY_QUEUES = "queues";

FakeHttpServer::Reply queueOk()
{
    return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
}

// A source without a queue gives an empty object, which the readers turn into no entries and
// position -1.
QJsonObject queueOf(FakeDevice &p_device, const QString &p_source)
{
    return p_device.state().value(KEY_QUEUES).toObject().value(p_source).toObject();
}

void setPosition(FakeDevice &p_device, const QString &p_source, int p_position)
{
    // Items and position are stored together, so moving the position writes the same items back.
    setQueue(p_device, p_source, queueItems(p_device, p_source), p_position);
}

// The source's queue is what plays.
bool playsFrom(FakeDevice &p_device, const QString &p_source)
{
    // queueSourceOf() returns an empty string for a play type without a queue; the first test
    // keeps an empty p_source from matching that.
    return !p_source.isEmpty() && queueSourceOf(nowPlaying(p_device).value("playType").toString()) == p_source;
}

QJsonValue currentEntry(FakeDevice &p_device, const QString &p_source)
{
    // A position out of range, such as -1 for an empty queue, gives an undefined value and no
    // error.
    return queueItems(p_device, p_source).at(queuePosition(p_device, p_source));
}

// After an edit of the queue that plays: an emptied queue stops the device,
// and when the entry that played is gone, the one now at the position plays.
void followEdit(FakeDevice &p_device, const QString &p_source, const QJsonValue &p_playedEntry)
{
    // An edit of a queue in the background must not disturb what plays from another source.
    if (!playsFrom(p_device, p_source))
        return;
    if (queueItems(p_device, p_source).isEmpty()) {
        stopPlaying(p_device);
        return;
    }
    // Entries are compared by content. When the same entry is still at the position, nothing is
    // restarted and the playing position in the track stays.
    if (currentEntry(p_device, p_source) != p_playedEntry)
        playQueueEntry(p_device, p_source, queuePosition(p_device, p_source));
}

// Replaces the source's queue as an edit that keeps p_position playing.
void editQueue(FakeDevice &p_device, const QString &p_source, const QJsonArray &p_items, int p_position)
{
    // Must be read before setQueue() replaces the items, or followEdit() would compare the new
    // entry with itself and never notice a change.
    const QJsonValue played = currentEntry(p_device, p_source);
    setQueue(p_device, p_source, p_items, p_items.isEmpty() ? -1 : p_position);
    followEdit(p_device, p_source, played);
}

// The get request of a source: its position and entries under the source's keys.
void routeGet(FakeDevice &p_device, const QString &p_endpoint, const QString &p_source, const QString &p_positionKey,
              const QString &p_listKey)
{
    // The lambda captures by value; a pointer keeps it working on this device, where capturing the
    // reference would ask for a copy of the device. The device must outlive the route.
    FakeDevice *device = &p_device;
    device->route(p_endpoint, [=](const FakeHttpServer::Request &) {
        return FakeHttpServer::Reply::json(QJsonObject{{p_positionKey, queuePosition(*device, p_source)},
                                                       {p_listKey, queueItems(*device, p_source)}});
    });
}

// Removes the entries at the positions; the entry that played keeps playing,
// or the one after it when it was removed.
void deleteEntries(FakeDevice &p_device, const QString &p_source, const QJsonArray &p_positions)
{
    // For a, b, c, d with c playing at 2 and positions 0 and 2 to delete, c goes first and a
    // second. Only a lies before the played entry, so the position becomes 1 and d, the one after
    // c, plays.
    QJsonArray items = queueItems(p_device, p_source);
    int position = queuePosition(p_device, p_source);
    QList<int> positions;
    for (const QJsonValue &value : p_positions)
        positions.append(value.toInt());
    // Removing from the back keeps the smaller positions valid, as they all refer to the queue
    // before the edit.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    const int played = position;
    for (const int at : positions) {
        if (at < 0 || at >= items.size())
            continue;
        items.removeAt(at);
        // Each entry removed ahead of the played one moves it forward by one. Removing the played
        // entry itself leaves the position, where its successor now stands.
        if (at < played)
            --position;
    }
    // When the played entry was removed from the end there is no successor, so the first entry
    // takes over. An emptied queue gets -1.
    if (position >= items.size())
        position = items.isEmpty() ? -1 : 0;
    editQueue(p_device, p_source, items, position);
}

// The services share one delete format, a list of positions. A request without the list removes
// nothing and is still answered with ok.
void routeServiceDelete(FakeDevice &p_device, const QString &p_endpoint, const QString &p_source)
{
    FakeDevice *device = &p_device;
    device->route(p_endpoint, [=](const FakeHttpServer::Request &p_request) {
        deleteEntries(*device, p_source, p_request.json().value("deletePosition").toArray());
        return queueOk();
    });
}

// A missing position reads as 0 and plays the first entry. One out of range is ignored by
// playQueueEntry(), though the reply is ok all the same.
void routePlayPosition(FakeDevice &p_device, const QString &p_endpoint, const QString &p_source)
{
    FakeDevice *device = &p_device;
    device->route(p_endpoint, [=](const FakeHttpServer::Request &p_request) {
        playQueueEntry(*device, p_source, p_request.json().value("currentPosition").toInt());
        return queueOk();
    });
}

// The play type the poll reports while an entry of p_source plays.
QString playTypeOf(const QString &p_source, const QJsonObject &p_entry)
{
    if (p_source == QLatin1String("music"))
        return QStringLiteral("MUSIC");
    if (p_source == QLatin1String("lirkTube"))
        return QStringLiteral("YOUTUBE");
    // A video is told from a track by its "mv_id". Both types lead back to the "bugs" queue,
    // because queueSourceOf() looks only at the part before the underscore.
    if (p_source == QLatin1String("bugs"))
        return p_entry.contains("mv_id") ? QStringLiteral("BUGS_MV") : QStringLiteral("BUGS");
    return p_source.toUpper();
}

// What the poll reports while p_entry of p_source's queue plays.
QJsonObject entryNowPlaying(FakeDevice &p_device, const QString &p_source, const QJsonObject &p_entry)
{
    if (p_source == QLatin1String("lirkTube"))
        return lirkTubeNowPlaying(p_entry);
    if (p_source == QLatin1String("music")) {
        const QJsonObject song = p_entry.value("mMusicSongInfo").toObject();
        const QJsonObject file = p_entry.value("mDirectFileInfo").toObject();
        // A direct file takes title and path from its file object, a library song from its song
        // object. The artist is read from the song object in both cases.
        QJsonObject playing{{"playType", "MUSIC"},
                            {"titleName", p_entry.value("isDirect").toBool() ? file.value("name") : song.value("title")},
                            {"artistName", song.value("artist").toString()},
                            // The file that plays, by which the cloud knows its heart.
                            {"path", p_entry.value("isDirect").toBool() ? file.value("path").toString()
                                                                        : song.value("data").toString()}};
        // The length may be a number or numeric text. A missing or zero one is left out instead of
        // being written as "0".
        const qint64 duration = song.value("duration").toVariant().toLongLong();
        if (duration > 0)
            playing.insert("duration", QString::number(duration));
        return FakeDeviceTrackDetails::withFileTags(p_device, playing);
    }
    return serviceTrackNowPlaying(playTypeOf(p_source, p_entry), p_entry, tidalImageBase(p_device));
}

} // namespace

QStringList queueSources()
{
    // These names are the keys under which the queues are stored; queueSourceOf() and the routes
    // in installQueues() must use the same spelling.
    return {"music", "lirkTube", "tidal", "bugs", "qobuz"};
}

void setQueue(FakeDevice &p_device, const QString &p_source, const QJsonArray &p_items, int p_position)
{
    // An unknown play type yields an empty source, which must not create a queue of its own.
    if (p_source.isEmpty())
        return;
    // The state holds nested values, so the outer object is copied, changed and stored again; the
    // other sources' queues pass through unchanged.
    QJsonObject queues = p_device.state().value(KEY_QUEUES).toObject();
    queues.insert(p_source, QJsonObject{{"position", p_position}, {"items", p_items}});
    p_device.state().insert(KEY_QUEUES, queues);
}

QString queueSourceOf(const QString &p_playType)
{
    // Cuts at the first underscore, so "QOBUZ_VIDEO" becomes "QOBUZ" and then "qobuz". A type such
    // as "POD" has no queue and gives an empty string.
    const QString type = p_playType.section(QLatin1Char('_'), 0, 0);
    if (type == QLatin1String("MUSIC"))
        return QStringLiteral("music");
    if (type == QLatin1String("YOUTUBE"))
        return QStringLiteral("lirkTube");
    if (type == QLatin1String("TIDAL") || type == QLatin1String("BUGS") || type == QLatin1String("QOBUZ"))
        return type.toLower();
    return QString();
}

void playQueueEntry(FakeDevice &p_device, const QString &p_source, int p_position)
{
    const QJsonArray items = queueItems(p_device, p_source);
    // A position outside the queue leaves both the queue and what plays as they were.
    if (p_position < 0 || p_position >= items.size())
        return;
    setPosition(p_device, p_source, p_position);
    const QJsonObject playing = entryNowPlaying(p_device, p_source, items.at(p_position).toObject());
    // Fields are merged one by one, so those the entry does not supply keep their present value.
    // The play position is reset after the loop and so wins over one from the entry.
    for (auto it = playing.begin(); it != playing.end(); ++it)
        setNowPlayingValue(p_device, it.key(), it.value());
    setNowPlayingValue(p_device, "curPosition", "0");
}

// Returns false when the play type has no queue or the queue is empty; the caller then steps
// through its plain titles.
bool stepPlayingQueue(FakeDevice &p_device, int p_step)
{
    const QString source = queueSourceOf(nowPlaying(p_device).value("playType").toString());
    const int count = queueItems(p_device, source).size();
    if (source.isEmpty() || count == 0)
        return false;
    // Wraps at both ends. In C++ a negative left side gives a negative remainder, hence the added
    // count: for 3 entries at 0 with step -1, (-1 + 3) % 3 = 2. A position of -1 is treated as 0.
    playQueueEntry(p_device, source, ((qMax(0, queuePosition(p_device, source)) + p_step) % count + count) % count);
    return true;
}

QJsonArray queueItems(FakeDevice &p_device, const QString &p_source)
{
    return queueOf(p_device, p_source).value("items").toArray();
}

int queuePosition(FakeDevice &p_device, const QString &p_source)
{
    // The default separates a source without a queue from one standing at its first entry.
    return queueOf(p_device, p_source).value("position").toInt(-1);
}

void installQueues(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    // Each source names its position and list differently, so the keys are given for each route;
    // the stored form is the same for all.
    routeGet(p_device, "music_current_playlist", "music", "mCurrentPlayPosition", "mMusicArr");
    routeGet(p_device, "youtubePlay.playlist.get", "lirkTube", "currentPosition", "youtube");
    routeGet(p_device, "tidalPlay_get_queue", "tidal", "currentPosition", "tidalModeItem");
    routeGet(p_device, "bugs_get_queue", "bugs", "currentPosition", "tracks");
    routeGet(p_device, "qobuz_get_queue", "qobuz", "currentPosition", "tracks");

    device->route("music_current_playlist_play", [device](const FakeHttpServer::Request &p_request) {
        const QJsonObject body = p_request.json();
        const int position = body.value("remotePositionPlay").toInt();
        // A modify request brings the whole new queue, and the position to keep. Any other type
        // plays from the queue already stored and ignores a list in the request.
        if (body.value("playType").toString() == "music_current_playlist_modify")
            editQueue(*device, "music", body.value("musicArr").toArray(), position);
        else
            playQueueEntry(*device, "music", position);
        return queueOk();
    });
    // The LirkTube queue is always sent whole: to play from a position, or as what is left.
    device->route("youtubePlay.playlist.delete", [device](const FakeHttpServer::Request &p_request) {
        const QJsonObject body = p_request.json();
        const int position = body.contains("currentPosition") ? body.value("currentPosition").toInt()
                                                              : body.value("remotePositionPlay").toInt();
        // The key that is present decides the meaning. With "currentPosition" the entry is played
        // anew even if it was already playing; without it the list counts as an edit, which
        // restarts nothing while the played entry stays at the position.
        if (body.contains("currentPosition")) {
            setQueue(*device, "lirkTube", body.value("youtube").toArray(), position);
            playQueueEntry(*device, "lirkTube", position);
        } else {
            editQueue(*device, "lirkTube", body.value("youtube").toArray(), position);
        }
        return queueOk();
    });
    // These endpoints play from the stored queue; the request needs to carry only the position.
    routePlayPosition(p_device, "tidalPlay_current_playlist", "tidal");
    routePlayPosition(p_device, "bugs_set_queue.single", "bugs");
    routePlayPosition(p_device, "qobuz_set_queue.single", "qobuz");
    routeServiceDelete(p_device, "tidalPlay_current_playlist_delete", "tidal");
    routeServiceDelete(p_device, "bugsPlay_current_playlist_delete", "bugs");
    routeServiceDelete(p_device, "qobuzPlay_current_playlist_delete", "qobuz");
}

// Builds a library song; "isDirect" false makes entryNowPlaying() read the song object. It holds
// no file path, which libraryQueue() adds as "data".
QJsonObject musicQueueEntry(const QString &p_title, const QString &p_artist, int p_albumId, const QString &p_cover)
{
    return {{"isDirect", false},
            {"mMusicSongInfo",
             QJsonObject{{"title", p_title}, {"artist", p_artist}, {"album_id", p_albumId}, {"album_art", p_cover}}}};
}

// Builds an entry for a file played directly from a host. Its name serves as the title, since
// there is no song object.
QJsonObject directFileQueueEntry(const QString &p_name, const QString &p_host, const QString &p_smbParamPath,
                                 const QString &p_cover)
{
    return {{"isDirect", true},
            {"mDirectFileInfo", QJsonObject{{"name", p_name},
                                            {"ip", p_host},
                                            {"smbParamPath", p_smbParamPath},
                                            {"thumbnail", p_cover}}}};
}

QJsonObject lirkTubeQueueEntry(const QString &p_title, const QString &p_channel, const QString &p_cover,
                               const QString &p_videoId)
{
    QJsonObject entry{{"title", p_title}, {"channelName", p_channel}, {"thumbnailUrl", p_cover}};
    // Without a video id the key is absent, not empty.
    if (!p_videoId.isEmpty())
        entry.insert("id", p_videoId);
    return entry;
}

// Ids are derived so that they stay apart: two artists get 100 and 101, and track 3 belongs to
// album 903, titled "Album 3".
QJsonObject tidalQueueEntry(int p_id, const QString &p_title, const QStringList &p_artists)
{
    QJsonArray artists;
    for (int i = 0; i < p_artists.size(); ++i)
        artists.append(QJsonObject{{"id", 100 + i}, {"name", p_artists.at(i)}});
    return {{"id", p_id}, {"title", p_title}, {"duration", 200}, {"artists", artists},
            {"album", QJsonObject{{"id", 900 + p_id}, {"title", "Album " + QString::number(p_id)}}}};
}

// The length is text in minutes and seconds here, where the TIDAL entry has a number of seconds.
// The cover is split into a base url and a path.
QJsonObject bugsQueueEntry(int p_id, const QString &p_title, const QStringList &p_artists, const QString &p_imageUrl,
                           const QString &p_imagePath)
{
    QJsonArray artists;
    for (int i = 0; i < p_artists.size(); ++i)
        artists.append(QJsonObject{{"artist_id", 200 + i}, {"artist_nm", p_artists.at(i)}});
    return {{"track_id", p_id}, {"track_title", p_title}, {"len", "03:20"}, {"artists", artists},
            {"album", QJsonObject{{"album_id", 800 + p_id}, {"title", "Bugs album"},
                                  {"image", QJsonObject{{"url", p_imageUrl}, {"path", p_imagePath}}}}}};
}

// The album id is text, "alb7" for track 7, while the track id is a number. One cover serves both
// image sizes.
QJsonObject qobuzQueueEntry(int p_id, const QString &p_title, const QString &p_artist, const QString &p_cover)
{
    return {{"id", p_id}, {"title", p_title}, {"duration", 240},
            {"album", QJsonObject{{"id", QString("alb%1").arg(p_id)}, {"title", "Qobuz album"},
                                  {"image", QJsonObject{{"thumbnail", p_cover}, {"small", p_cover}}},
                                  {"artist", QJsonObject{{"id", 300}, {"name", p_artist}}}}}};
}

// Entries are numbered from 1, and the same arguments give the same queue. Music covers stay bare
// paths, while the LirkTube, Bugs and Qobuz ones are built on p_fileBase. A source not named in
// the branches gets Qobuz entries.
QJsonArray sampleQueue(const QString &p_source, int p_count, const QString &p_fileBase)
{
    QJsonArray items;
    for (int i = 1; i <= p_count; ++i) {
        const QString number = QString::number(i);
        const QString cover = QString("/covers/%1_%2.jpg").arg(p_source, number);
        if (p_source == "music")
            items.append(musicQueueEntry("Song " + number, "Artist " + number, i, cover));
        else if (p_source == "lirkTube")
            items.append(lirkTubeQueueEntry("Video " + number, "Channel " + number, p_fileBase + cover, "video" + number));
        else if (p_source == "tidal")
            items.append(tidalQueueEntry(i, "TIDAL track " + number, {"Artist A", "Artist B"}));
        else if (p_source == "bugs")
            items.append(bugsQueueEntry(i, "Bugs track " + number, {"Bugs artist"}, p_fileBase + "/bugs/", cover));
        else
            items.append(qobuzQueueEntry(i, "Qobuz track " + number, "Qobuz artist", p_fileBase + cover));
    }
    return items;
}

void setSampleQueues(FakeDevice &p_device, int p_count, const QString &p_fileBase)
{
    // The third entry is current, or the last one in a shorter queue: 5 entries give position 2, 2
    // give 1, and 0 give -1, the position of an empty queue. What plays is not changed.
    for (const QString &source : queueSources())
        setQueue(p_device, source, sampleQueue(source, p_count, p_fileBase), qMin(2, p_count - 1));
}

QJsonArray libraryQueue(const MediaDbSpec &p_spec, int p_count)
{
    QJsonArray items;
    // Ids start at 1 and stop at the number of tracks in the library, so no entry names a track
    // beyond it.
    for (int id = 1; id <= qMin(p_count, p_spec.tracks); ++id) {
        // As the generated library files its tracks.
        const int album = (id - 1) % qMax(1, p_spec.albums) + 1;
        // Tracks go round the albums and albums round the artists. With 4 albums and 3 artists,
        // track 8 is on album 4, and (4 - 1) % 3 + 1 gives artist 1. The lower limit of 1 avoids a
        // modulo by zero.
        const int artist = (album - 1) % qMax(1, p_spec.artists) + 1;
        QJsonObject entry = musicQueueEntry(MediaDbGenerator::trackTitle(id), MediaDbGenerator::artistName(artist),
                                            album, QStringLiteral("/%1/album_%2.jpg").arg(p_spec.coverDir).arg(album));
        // The song object is a copy, so it is put back into the entry once the path is added.
        // entryNowPlaying() reports that path while the entry plays.
        QJsonObject song = entry.value("mMusicSongInfo").toObject();
        song.insert("data", MediaDbGenerator::trackPath(p_spec, id));
        entry.insert("mMusicSongInfo", song);
        items.append(entry);
    }
    return items;
}
