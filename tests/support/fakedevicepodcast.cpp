/*
 * Keeps a list of subscribed channels and a catalogue of episodes in the device's state and serves
 * the podcast requests from them. A subscription change rebuilds the list that the list request
 * then returns. A play request is stored as received, then its episode is looked up by channel id
 * and position and handed to playNow(). Channel ids are compared as text throughout, since they
 * can arrive as numbers or strings.
 */
#include "fakedevicepodcast.h"

#include "fakedeviceplay.h"

namespace {

const QString KEY_SUBSCRIPTIONS = "podcastSubscriptions";
const QString KEY_PLAYING = "podcastPlaying";
const QString KEY_EPISODES = "podcastEpisodes";

// The status goes in last, so it replaces a "status" that p_extra might carry.
FakeHttpServer::Reply deviceOk(const QJsonObject &p_extra = QJsonObject())
{
    QJsonObject body = p_extra;
    body.insert("status", QJsonObject{{"outs", "OK"}});
    return FakeHttpServer::Reply::json(body);
}

QString idText(const QJsonValue &p_id)
{
    // The fixed format with no decimals writes a large id in full: 1234567890 stays "1234567890",
    // where the default format would give "1.23457e+09" and match no text id. A missing id becomes
    // "0".
    return p_id.isString() ? p_id.toString() : QString::number(p_id.toDouble(), 'f', 0);
}

// Drops the channel from the list whatever its state, then appends it again if it was not
// subscribed before. Adding a channel twice therefore keeps one entry, the later one, at the end
// of the list.
FakeHttpServer::Reply changeSubscription(FakeDevice &p_device, const FakeHttpServer::Request &p_request)
{
    QJsonObject channel = p_request.json();
    // Has to be read before the flag is overwritten below, as it tells the state before the
    // change.
    const bool flagWasSubscribed = channel.value("isSubScribe").toBool();
    const QString id = idText(channel.value("collectionId"));
    QJsonArray kept;
    for (const QJsonValue &value : FakeDevicePodcast::subscriptions(p_device))
        if (idText(value.toObject().value("collectionId")) != id)
            kept.append(value);
    if (!flagWasSubscribed) {
        // The stored channel must show the state after the change, because the list request
        // returns it as it is kept.
        channel["isInit"] = true;
        channel["isSubScribe"] = true;
        kept.append(channel);
    }
    FakeDevicePodcast::setSubscriptions(p_device, kept);
    return deviceOk();
}

// An episode's length, seconds or "hh:mm:ss", in milliseconds.
qint64 episodeMs(const QString &p_duration)
{
    qint64 seconds = 0;
    // Each further part shifts the sum by a factor of 60: "1:02:03" goes 1, 62, 3723 and gives
    // 3723000 ms. A plain "95" has one part and gives 95000. An empty or unreadable part counts as
    // 0.
    for (const QString &part : p_duration.split(QLatin1Char(':')))
        seconds = seconds * 60 + part.toLongLong();
    return seconds * 1000;
}

// The device plays the channel's episode at the position; an episode it
// does not know plays under the channel's name.
void playEpisode(FakeDevice &p_device, const QJsonObject &p_body)
{
    const QJsonObject channel = p_body.value("channel").toObject();
    // Going through a variant accepts the position as a number or as numeric text.
    const int position = p_body.value("currentPosition").toVariant().toInt();
    // Each step yields an empty value when the key or position is missing, so an unknown channel
    // or a position out of range ends as an empty object. The title then falls back to the
    // channel's name, the path is empty and the duration is "0".
    const QJsonObject episode = p_device.state()
                                    .value(KEY_EPISODES)
                                    .toObject()
                                    .value(idText(channel.value("collectionId")))
                                    .toArray()
                                    .at(position)
                                    .toObject();
    const QString channelName = channel.value("collectionName").toString();
    const QString title = episode.value("preview_title").toString();
    const QString cover = channel.value("artworkUrl600").toString();
    QJsonObject playing{{"playType", "POD"},
                        {"titleName", title.isEmpty() ? channelName : title},
                        {"artistName", channelName},
                        {"albumName", channelName},
                        {"path", episode.value("preview_url").toString()},
                        {"thumbnail", cover.isEmpty() ? QJsonArray() : QJsonArray{cover}}};
    const qint64 duration = episodeMs(episode.value("duration").toString());
    playing.insert("duration", QString::number(duration));
    playNow(p_device, playing);
}

} // namespace

namespace FakeDevicePodcast {

void install(FakeDevice &p_device)
{
    // Channels set before the install are kept.
    if (!p_device.state().contains(KEY_SUBSCRIPTIONS))
        setSubscriptions(p_device, QJsonArray());
    p_device.route(subscribeList, [&p_device](const FakeHttpServer::Request &) {
        return deviceOk(QJsonObject{{"subScribeArr", subscriptions(p_device)}});
    });
    p_device.route(subscribeItem, [&p_device](const FakeHttpServer::Request &p_request) {
        return changeSubscription(p_device, p_request);
    });
    p_device.route(play, [&p_device](const FakeHttpServer::Request &p_request) {
        // Checked before anything is stored, so a refused request changes neither the kept request
        // nor what plays.
        if (!p_device.hasToken(p_request))
            return FakeHttpServer::Reply::withStatus(401);
        p_device.state()[KEY_PLAYING] = p_request.json();
        playEpisode(p_device, p_request.json());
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

void setEpisodes(FakeDevice &p_device, const QJsonObject &p_episodesByChannel)
{
    // Replaces the whole catalogue. Its keys must be ids in the text form that idText() gives, or
    // playEpisode() finds no episode.
    p_device.state()[KEY_EPISODES] = p_episodesByChannel;
}

} // namespace FakeDevicePodcast
