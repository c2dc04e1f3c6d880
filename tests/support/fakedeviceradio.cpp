/*
 * Answers the radio requests from two channel arrays in the fake's state, which the setters and
 * getters here share with the endpoints. Each change reads a whole array, builds the new one and
 * stores it back through setFavorites or setUserChannels, because toArray() gives a copy and
 * editing that alone would change nothing. Channels added by request take their id from one
 * counter that serves both lists. The setters can be called before or after install(), which only
 * adds the handlers and fills in lists that are missing.
 */
#include "fakedeviceradio.h"

namespace FakeDeviceRadio {

namespace {

const QString KEY_FAVORITES = QStringLiteral("radioFavorites");
const QString KEY_USER = QStringLiteral("radioUserChannels");
const QString KEY_NEXT_ID = QStringLiteral("radioNextId");
const QString DUPLICATE_NAME = QStringLiteral("이미 사용 중인 채널 이름입니다.");

QJsonObject radioStatusOk()
{
    return QJsonObject{{"status", QJsonObject{{"outs", "OK"}}}};
}

// With no counter in the state yet, the first call gives 1000 and stores 1001. Deleting a channel
// does not give its id back, so a later channel never takes over the id of a deleted one while the
// counter is left alone.
int takeNextId(FakeDevice &p_device)
{
    const int id = p_device.state().value(KEY_NEXT_ID).toInt(1000);
    p_device.state().insert(KEY_NEXT_ID, id + 1);
    return id;
}

// The name must match exactly, case included, to count as used, and only the user's channels are
// compared: a favourite of the same name does not stop the addition. The duplicate answer returns
// before an id is taken, so both the list and the counter stay as they were.
FakeHttpServer::Reply addUserChannel(FakeDevice &p_device, const QJsonObject &p_body)
{
    const QString name = p_body.value("channelAddNm").toString();
    QJsonArray channels = userChannels(p_device);
    for (const QJsonValue &value : channels)
        if (value.toObject().value("radio_nm").toString() == name)
            return FakeHttpServer::Reply::json(
                QJsonObject{{"status", QJsonObject{{"outs", "FAIL"}, {"message", DUPLICATE_NAME}}}});
    channels.append(channel(takeNextId(p_device), name, p_body.value("channelAddUrl").toString(), 0));
    setUserChannels(p_device, channels);
    return FakeHttpServer::Reply::json(radioStatusOk());
}

// Ids are compared as JSON values, so the number 11 removes channel 11 but the text "11" does not.
// Ids that match nothing are passed over and the answer is still OK; without "arr" the list stays
// whole.
FakeHttpServer::Reply deleteUserChannels(FakeDevice &p_device, const QJsonObject &p_body)
{
    QList<QJsonValue> ids;
    for (const QJsonValue &value : p_body.value("arr").toArray())
        ids.append(value.toObject().value("_id"));
    QJsonArray kept;
    for (const QJsonValue &value : userChannels(p_device))
        if (!ids.contains(value.toObject().value("_id")))
            kept.append(value);
    setUserChannels(p_device, kept);
    return FakeHttpServer::Reply::json(radioStatusOk());
}

// The URL identifies a favourite, and its old entry is dropped whether the request adds or
// removes. Adding a URL already listed therefore makes no duplicate: with favourites 1, 2 and 3
// and a fresh counter, sending the URL of 1 again leaves 2, 3 and 1000, the last with the name
// just sent.
FakeHttpServer::Reply changeFavorite(FakeDevice &p_device, const QJsonObject &p_body)
{
    const QJsonObject fav = p_body.value("fav").toObject();
    // Stored for removals too, so it tells what the last request was and not what is a favourite
    // now.
    p_device.state().insert("radioFav", fav);
    const QString url = fav.value("radio_url").toString();
    QJsonArray kept;
    for (const QJsonValue &value : favorites(p_device))
        if (value.toObject().value("radio_url").toString() != url)
            kept.append(value);
    // A "favorite" that is missing or sent as text reads as 0, so such a request only removes.
    if (fav.value("favorite").toInt() > 0)
        kept.append(channel(takeNextId(p_device), fav.value("radio_nm").toString(), url, 1));
    setFavorites(p_device, kept);
    return FakeHttpServer::Reply::json(QJsonObject{{"status", QJsonObject{{"code", "G0000"}, {"outs", "OK"}}}});
}

} // namespace

QJsonObject channel(int p_id, const QString &p_name, const QString &p_url, int p_favorite)
{
    return QJsonObject{{"_id", p_id},
                       {"country", "KR"},
                       {"favorite", p_favorite},
                       {"isSelect", false},
                       {"radio_nm", p_name},
                       {"radio_thumbnail_url", ""},
                       {"radio_url", p_url}};
}

void install(FakeDevice &p_device)
{
    // The handlers keep this pointer and use it on later requests, long after install() has
    // returned, so the device must stay where it is for as long as they can be called.
    FakeDevice *device = &p_device;
    for (const QString &key : {KEY_FAVORITES, KEY_USER})
        if (!device->state().contains(key))
            device->state().insert(key, QJsonArray());
    device->route("get.radio.user.channels.item", [device](const FakeHttpServer::Request &p_request) {
        // Any filter other than "fav", a missing one included, gets the user's channels.
        const QString filter = p_request.json().value("filter").toString();
        QJsonObject reply = radioStatusOk();
        reply.insert("arr", filter == QLatin1String("fav") ? favorites(*device) : userChannels(*device));
        return FakeHttpServer::Reply::json(reply);
    });
    device->route("set.radio.channel.item.add", [device](const FakeHttpServer::Request &p_request) {
        return addUserChannel(*device, p_request.json());
    });
    device->route("set.radio.channel.item.delete", [device](const FakeHttpServer::Request &p_request) {
        return deleteUserChannels(*device, p_request.json());
    });
    device->route("set.radio.fav.url", [device](const FakeHttpServer::Request &p_request) {
        return changeFavorite(*device, p_request.json());
    });
}

void setFavorites(FakeDevice &p_device, const QJsonArray &p_channels)
{
    p_device.state().insert(KEY_FAVORITES, p_channels);
}

void setUserChannels(FakeDevice &p_device, const QJsonArray &p_channels)
{
    p_device.state().insert(KEY_USER, p_channels);
}

QJsonArray favorites(FakeDevice &p_device)
{
    return p_device.state().value(KEY_FAVORITES).toArray();
}

QJsonArray userChannels(FakeDevice &p_device)
{
    return p_device.state().value(KEY_USER).toArray();
}

void addSampleChannels(FakeDevice &p_device)
{
    // These ids are fixed and do not move the counter; they lie below its start of 1000, so
    // channels added later do not clash with them. Both lists are replaced, not extended.
    setFavorites(p_device, {channel(1, "Seoul_Classic_FM", "http://127.0.0.2:9306/stream/seoul-classic", 1),
                            channel(2, "Busan Jazz Radio", "http://127.0.0.2:9306/stream/busan-jazz?sid=7", 1),
                            channel(3, "Morning Talk", "http://127.0.0.2:9306/stream/morning-talk", 1)});
    setUserChannels(p_device, {channel(11, "My_Home_Stream", "http://127.0.0.2:9306/stream/home", 0),
                               channel(12, "Garage Band Live", "http://127.0.0.2:9306/stream/garage", 0)});
}

} // namespace FakeDeviceRadio
