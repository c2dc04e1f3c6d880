/*
 * Answers the video folder endpoints from one state object that maps a folder's name to its
 * videos. The setters replace a folder's array there, and both routes read it at request time, so
 * a change shows in the next answer. The album list is derived from the same object, which keeps
 * its counts in step with the videos.
 */
#include "fakedevicevideo.h"

namespace {

const QString KEY_GROUPS = "videoGroups";

} // namespace

void installVideoGroups(FakeDevice &p_device)
{
    // Groups set before the install are kept; only a missing key gets an empty object.
    if (!p_device.state().contains(KEY_GROUPS))
        p_device.state()[KEY_GROUPS] = QJsonObject();
    p_device.route("video_group_data", [&p_device](const FakeHttpServer::Request &p_request) {
        if (!p_device.hasToken(p_request))
            return FakeHttpServer::Reply::withStatus(401);
        const QString folder = p_request.json().value("filter").toString();
        const QJsonArray videos = p_device.state().value(KEY_GROUPS).toObject().value(folder).toArray();
        return FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}, {"data", QJsonObject{{"mArr", videos}}}});
    });
}

void setVideoGroup(FakeDevice &p_device, const QString &p_folder, const QJsonArray &p_videos)
{
    // Changes a copy and stores it back, so the other folders keep their videos.
    QJsonObject groups = p_device.state().value(KEY_GROUPS).toObject();
    groups.insert(p_folder, p_videos);
    p_device.state()[KEY_GROUPS] = groups;
}

void setGeneratedVideoGroups(FakeDevice &p_device, const MediaDbSpec &p_spec)
{
    QJsonArray videos;
    for (int i = 1; i <= p_spec.videos; ++i) {
        // Ids continue after those of the tracks: with 10 tracks the first video has id 11. Its
        // duration is the text "181000", while its size is the number 1000001.
        videos.append(QJsonObject{{"id", p_spec.tracks + i},
                                  {"album", "video"},
                                  {"videoTitle", QStringLiteral("Video %1").arg(i)},
                                  {"videoFilePath", QStringLiteral("/storage/video/video_%1.mp4").arg(i)},
                                  {"videoDuration", QString::number(180000 + i * 1000)},
                                  {"videoSize", 1000000 + i}});
    }
    setVideoGroup(p_device, QStringLiteral("video"), videos);
}

// The albums "video_data" answers: one element per folder, as the grid's
// tiles take it.
void installVideoAlbums(FakeDevice &p_device)
{
    installVideoGroups(p_device);
    p_device.route("video_data", [&p_device](const FakeHttpServer::Request &p_request) {
        if (!p_device.hasToken(p_request))
            return FakeHttpServer::Reply::withStatus(401);
        const QJsonObject groups = p_device.state().value(KEY_GROUPS).toObject();
        QJsonArray albums;
        // QJsonObject keeps its keys sorted, so albums come in order of folder name, not of
        // insertion. A folder set to an empty array is still listed, with a count of 0.
        for (auto it = groups.constBegin(); it != groups.constEnd(); ++it)
            albums.append(QJsonObject{{"album", it.key()}, {"albumCnt", it.value().toArray().size()}});
        return FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}, {"data", QJsonObject{{"mArr", albums}}}});
    });
}
