#include "fakedevicetrackdetails.h"

namespace {

const QString KEY_RELATED = "relatedVideos";
const QString KEY_META = "metaInfo";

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
    const QString id =
        body.value("musicData").toObject().value("mMusicSongInfo").toObject().value("id").toVariant().toString();
    QJsonObject reply = p_device.state().value(KEY_META).toObject().value(id).toObject();
    reply.insert("code", "G0000");
    return FakeHttpServer::Reply::json(reply);
}

} // namespace

namespace FakeDeviceTrackDetails {

void install(FakeDevice &p_device)
{
    if (!p_device.state().contains(KEY_RELATED)) {
        QJsonArray samples;
        for (int i = 1; i <= 5; ++i)
            samples.append(relatedVideo(QString("sample%1").arg(i), "http://127.0.0.1:1", "hqdefault.jpg",
                                        QString::number(i * 1000)));
        setRelatedVideos(p_device, samples);
    }
    if (!p_device.state().contains(KEY_META))
        p_device.state()[KEY_META] = QJsonObject();
    p_device.route("youtube.current.play.relate.list",
                   [&p_device](const FakeHttpServer::Request &) { return answerRelated(p_device); });
    p_device.route("meta_info_get", [&p_device](const FakeHttpServer::Request &p_request) {
        return answerMetaInfo(p_device, p_request);
    });
}

void setRelatedVideos(FakeDevice &p_device, const QJsonArray &p_videos)
{
    p_device.state()[KEY_RELATED] = p_videos;
}

QJsonObject relatedVideo(const QString &p_id, const QString &p_thumbBase, const QString &p_file,
                         const QString &p_viewsCount)
{
    return QJsonObject{{"id", p_id},
                       {"thumbnailUrl", QString("%1/vi/%2/%3").arg(p_thumbBase, p_id, p_file)},
                       {"duration", "3:25"},
                       {"title", "Video " + p_id},
                       {"channelName", "Channel " + p_id},
                       {"viewsCount", p_viewsCount}};
}

void setMetaInfo(FakeDevice &p_device, const QString &p_trackId, const QJsonObject &p_tags)
{
    QJsonObject meta = p_device.state().value(KEY_META).toObject();
    meta[p_trackId] = p_tags;
    p_device.state()[KEY_META] = meta;
}

} // namespace FakeDeviceTrackDetails
