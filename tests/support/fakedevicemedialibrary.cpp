/*
 * Emulates the device's media library: an array of locations in the device's state, each with a
 * scan status, counts and an "info" object that identifies it. The three endpoints check the
 * device's token first and answer 403 without it. Listing reports the array, while the other two
 * rebuild it and store it through setLocations(). Tests can line up delays for list replies to
 * make answers arrive late or out of order.
 */
#include "fakedevicemedialibrary.h"

namespace FakeDeviceMediaLibrary {

namespace {

const QJsonObject LIBRARY_OK{{"code", "G0000"}, {"status", QJsonObject{{"outs", "OK"}}}};

bool sameLocation(const QJsonObject &p_a, const QJsonObject &p_b)
{
    // The whole "info" object is the identity: a difference in one field, such as the path or
    // login, makes it another location. Status and counts do not matter.
    return p_a.value("info") == p_b.value("info");
}

FakeHttpServer::Reply addOrDelete(FakeDevice &p_device, const QJsonObject &p_body)
{
    const QJsonObject sent = p_body.value("mediaFileInfo").toObject();
    QJsonArray kept;
    // Each stored location is kept, marked or dropped. One that differs from the sent "info" stays
    // as it is; a match is dropped when "isDelete" is true and otherwise gets "dbStatus" 1. A
    // missing "isDelete" counts as false, and an "info" matching nothing leaves the list
    // unchanged.
    for (const QJsonValue &value : locations(p_device)) {
        QJsonObject location = value.toObject();
        if (!sameLocation(location, sent)) {
            kept.append(location);
        } else if (!p_body.value("isDelete").toBool()) {
            location.insert("dbStatus", 1);
            kept.append(location);
        }
    }
    setLocations(p_device, kept);
    return FakeHttpServer::Reply::json(LIBRARY_OK);
}

} // namespace

void install(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    device->route("media_library", [device](const FakeHttpServer::Request &p_request) {
        if (!device->hasToken(p_request))
            return FakeHttpServer::Reply::withStatus(403);
        // A copy, so the shared constant does not pick up the list.
        QJsonObject answer = LIBRARY_OK;
        answer.insert("mediaLibraryArr", locations(*device));
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(answer);
        // The delays form a queue, one for each list reply: after delayNextList() with 500 and
        // then 0, the first list comes 500 ms late and the second at once. A request refused for
        // its token has returned above and uses none up.
        QJsonArray delays = device->state().value("mediaLibraryDelays").toArray();
        if (!delays.isEmpty()) {
            reply.delayMs = delays.takeAt(0).toInt();
            // takeAt() changed a local copy; without storing it the same delay would apply again.
            device->state().insert("mediaLibraryDelays", delays);
        }
        return reply;
    });
    device->route("media_library_add_delete", [device](const FakeHttpServer::Request &p_request) {
        if (!device->hasToken(p_request))
            return FakeHttpServer::Reply::withStatus(403);
        return addOrDelete(*device, p_request.json());
    });
    device->route("media_library_db_init", [device](const FakeHttpServer::Request &p_request) {
        if (!device->hasToken(p_request))
            return FakeHttpServer::Reply::withStatus(403);
        QJsonArray emptied;
        for (const QJsonValue &value : locations(*device)) {
            // Status and counts go to 0 while "info" stays, so the locations remain listed and can
            // still be matched by later requests.
            QJsonObject location = value.toObject();
            location.insert("dbStatus", 0);
            location.insert("songCnt", 0);
            location.insert("videoCnt", 0);
            emptied.append(location);
        }
        setLocations(*device, emptied);
        return FakeHttpServer::Reply::json(LIBRARY_OK);
    });
}

void setLocations(FakeDevice &p_device, const QJsonArray &p_locations)
{
    p_device.state().insert("mediaLibrary", p_locations);
}

QJsonArray locations(FakeDevice &p_device)
{
    return p_device.state().value("mediaLibrary").toArray();
}

void delayNextList(FakeDevice &p_device, int p_delayMs)
{
    // Adds to the end, so calls made before a request build up instead of replacing each other.
    QJsonArray delays = p_device.state().value("mediaLibraryDelays").toArray();
    delays.append(p_delayMs);
    p_device.state().insert("mediaLibraryDelays", delays);
}

QJsonObject location(const QString &p_name, const QString &p_path, bool p_flagServer, int p_dbStatus, int p_songs,
                     int p_videos)
{
    // The address and login fields are filled for a server and empty for local storage, but
    // present in both. As they belong to "info", they take part in sameLocation().
    const QJsonObject info{{"name", p_name},
                           {"path", p_path},
                           {"isServer", p_flagServer},
                           {"isDir", true},
                           {"ip", p_flagServer ? "127.0.0.9" : ""},
                           {"id", p_flagServer ? "guest" : ""},
                           {"pw", p_flagServer ? "share-secret" : ""}};
    return QJsonObject{{"dbStatus", p_dbStatus}, {"songCnt", p_songs}, {"videoCnt", p_videos}, {"info", info}};
}

QJsonArray sampleLocations()
{
    return QJsonArray{location("USB", "/storage/usb1/Music", false, 2, 120, 4),
                      location("nas", "music", true, 0)};
}

} // namespace FakeDeviceMediaLibrary
