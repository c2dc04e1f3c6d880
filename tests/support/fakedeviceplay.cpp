#include "fakedeviceplay.h"

namespace {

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
        device->route(endpoint, FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));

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
