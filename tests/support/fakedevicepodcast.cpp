#include "fakedevicepodcast.h"

namespace {

const QString KEY_SUBSCRIPTIONS = "podcastSubscriptions";
const QString KEY_PLAYING = "podcastPlaying";

FakeHttpServer::Reply deviceOk(const QJsonObject &p_extra = QJsonObject())
{
    QJsonObject body = p_extra;
    body.insert("status", QJsonObject{{"outs", "OK"}});
    return FakeHttpServer::Reply::json(body);
}

QString idText(const QJsonValue &p_id)
{
    return p_id.isString() ? p_id.toString() : QString::number(p_id.toDouble(), 'f', 0);
}

FakeHttpServer::Reply changeSubscription(FakeDevice &p_device, const FakeHttpServer::Request &p_request)
{
    QJsonObject channel = p_request.json();
    const bool flagWasSubscribed = channel.value("isSubScribe").toBool();
    const QString id = idText(channel.value("collectionId"));
    QJsonArray kept;
    for (const QJsonValue &value : FakeDevicePodcast::subscriptions(p_device))
        if (idText(value.toObject().value("collectionId")) != id)
            kept.append(value);
    if (!flagWasSubscribed) {
        channel["isInit"] = true;
        channel["isSubScribe"] = true;
        kept.append(channel);
    }
    FakeDevicePodcast::setSubscriptions(p_device, kept);
    return deviceOk();
}

} // namespace

namespace FakeDevicePodcast {

void install(FakeDevice &p_device)
{
    if (!p_device.state().contains(KEY_SUBSCRIPTIONS))
        setSubscriptions(p_device, QJsonArray());
    p_device.route(subscribeList, [&p_device](const FakeHttpServer::Request &) {
        return deviceOk(QJsonObject{{"subScribeArr", subscriptions(p_device)}});
    });
    p_device.route(subscribeItem, [&p_device](const FakeHttpServer::Request &p_request) {
        return changeSubscription(p_device, p_request);
    });
    p_device.route(play, [&p_device](const FakeHttpServer::Request &p_request) {
        if (!p_device.hasToken(p_request))
            return FakeHttpServer::Reply::withStatus(401);
        p_device.state()[KEY_PLAYING] = p_request.json();
        return deviceOk();
    });
}

void setSubscriptions(FakeDevice &p_device, const QJsonArray &p_channels)
{
    p_device.state()[KEY_SUBSCRIPTIONS] = p_channels;
}

QJsonArray subscriptions(FakeDevice &p_device)
{
    return p_device.state().value(KEY_SUBSCRIPTIONS).toArray();
}

} // namespace FakeDevicePodcast
