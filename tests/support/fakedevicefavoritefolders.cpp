/*
 * Emulates the device's favourite folders as an array in the device's state, with a separate
 * counter there for handing out keys. The endpoints unpack the "data" array of a request and pass
 * it to add() or remove(), which work on a copy of the list and store the result with
 * setFolders(). Refusals and successes alike carry the OK status, so a caller tells them apart by
 * "message".
 */
#include "fakedevicefavoritefolders.h"

namespace FakeDeviceFavoriteFolders {

namespace {

const QString STATE_KEY = QStringLiteral("favoriteFolders");

QJsonObject okStatus()
{
    return QJsonObject{{"outs", "OK"}};
}

bool matches(const QJsonObject &p_entry, const QJsonObject &p_asked)
{
    // A key, when given, decides alone: an entry asked for as "fav-2" matches whatever name and
    // path come with it. Name and path must both agree when there is no key.
    const QString key = p_asked.value("albumFavPathKey").toString();
    if (!key.isEmpty())
        return p_entry.value("albumFavPathKey").toString() == key;
    return p_entry.value("albumFavName") == p_asked.value("albumFavName")
           && p_entry.value("albumFavPath") == p_asked.value("albumFavPath");
}

FakeHttpServer::Reply add(FakeDevice *p_device, const QJsonArray &p_asked)
{
    QJsonArray list = folders(*p_device);
    for (const QJsonValue &value : p_asked) {
        const QJsonObject asked = value.toObject();
        // The copy already holds the entries accepted earlier in this request, so a path repeated
        // within one request is refused too. The early return skips setFolders(), so one known
        // path refuses the whole request: with "/b" listed, asking for "/a" and "/b" stores
        // neither.
        for (const QJsonValue &entry : list)
            if (entry.toObject().value("albumFavPath") == asked.value("albumFavPath"))
                return FakeHttpServer::Reply::json(
                    QJsonObject{{"status", okStatus()}, {"message", "Already registered."}});
        // The counter starts at 1 and moves apart from the list, so removing "fav-1" does not free
        // its key: the next folder gets "fav-2". setFolders() does not move the counter.
        const int next = p_device->state().value("favoriteFolderNextKey").toInt(1);
        p_device->state().insert("favoriteFolderNextKey", next + 1);
        list.append(QJsonObject{{"albumFavName", asked.value("albumFavName")},
                                {"albumFavPath", asked.value("albumFavPath")},
                                {"albumFavPathKey", QStringLiteral("fav-%1").arg(next)}});
    }
    setFolders(*p_device, list);
    return FakeHttpServer::Reply::json(QJsonObject{{"status", okStatus()}, {"message", "Success"}});
}

FakeHttpServer::Reply remove(FakeDevice *p_device, const QJsonArray &p_asked)
{
    QJsonArray kept;
    for (const QJsonValue &entry : folders(*p_device)) {
        bool flagAsked = false;
        // An entry goes as soon as one asked item matches it, and one item can remove several
        // entries. Items that match nothing are ignored and the answer is still OK.
        for (const QJsonValue &asked : p_asked)
            flagAsked = flagAsked || matches(entry.toObject(), asked.toObject());
        if (!flagAsked)
            kept.append(entry);
    }
    setFolders(*p_device, kept);
    return FakeHttpServer::Reply::json(QJsonObject{{"status", okStatus()}});
}

} // namespace

void install(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    p_device.route(endpoint_get, [device](const FakeHttpServer::Request &) {
        return FakeHttpServer::Reply::json(QJsonObject{{"data", folders(*device)}, {"status", okStatus()}});
    });
    p_device.route(endpoint_add, [device](const FakeHttpServer::Request &p_request) {
        return add(device, p_request.json().value("data").toArray());
    });
    p_device.route(endpoint_delete, [device](const FakeHttpServer::Request &p_request) {
        return remove(device, p_request.json().value("data").toArray());
    });
}

void setFolders(FakeDevice &p_device, const QJsonArray &p_folders)
{
    p_device.state().insert(STATE_KEY, p_folders);
}

QJsonArray folders(FakeDevice &p_device)
{
    return p_device.state().value(STATE_KEY).toArray();
}

} // namespace FakeDeviceFavoriteFolders
