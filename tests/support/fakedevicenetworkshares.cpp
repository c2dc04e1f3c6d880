/*
 * Lists the device's storage roots and changes them, both on one array in the device's state that
 * setRoots writes and roots reads. The listing shares its endpoint with the USB folder fake, so
 * its route looks at the body first and hands on what does not ask for the roots. A change edits a
 * copy of the array and has to store it back to take effect.
 */
#include "fakedevicenetworkshares.h"

#include "fakedeviceusbfolders.h"

namespace FakeDeviceNetworkShares {

namespace {

const QString ROOTS_STATE_KEY = QStringLiteral("storageRoots");

QJsonObject shareStatusReply(const QString &p_message)
{
    return QJsonObject{{"status", QJsonObject{{"outs", "OK"}}}, {"message", p_message}};
}

FakeHttpServer::Reply answerShareChange(FakeDevice &p_device, const FakeHttpServer::Request &p_request)
{
    // A refusal carries the status "OK" too; only "message" tells the caller that nothing changed.
    if (!p_device.hasToken(p_request))
        return FakeHttpServer::Reply::json(shareStatusReply("Invalid token"));
    const QJsonObject body = p_request.json();
    const QJsonObject info = body.value("fileInfo").toObject();
    QJsonArray list = roots(p_device);
    // Appends without looking for the same share in the list. Any "orderstate" other than "DIRECT"
    // is taken as a removal.
    if (body.value("orderstate").toString() == "DIRECT") {
        list.append(info);
        setRoots(p_device, list);
        return FakeHttpServer::Reply::json(shareStatusReply("SUCCESS"));
    }
    for (int i = 0; i < list.size(); i++) {
        const QJsonObject item = list.at(i).toObject();
        // "isServer" keeps USB drives out of reach: driveRecord leaves "ip" empty, so a request
        // with an empty "ip" and a drive's path would otherwise match it.
        if (item.value("isServer").toBool() && item.value("ip") == info.value("ip")
            && item.value("path") == info.value("path")) {
            // Returning at once means a share listed twice loses its first entry only, and the
            // loop never goes on over shifted indexes.
            list.removeAt(i);
            setRoots(p_device, list);
            return FakeHttpServer::Reply::json(shareStatusReply("SUCCESS"));
        }
    }
    return FakeHttpServer::Reply::json(shareStatusReply("Network folder not found"));
}

QJsonObject storageRoot(const QString &p_name, const QString &p_ip, const QString &p_path, bool p_flagServer)
{
    return QJsonObject{{"ext", ""},           {"id", ""},         {"ip", p_ip},         {"isCloud", false},
                       {"isDir", true},       {"isFile", false},  {"isServer", p_flagServer},
                       {"isShare", false},    {"isUp", false},    {"name", p_name},     {"path", p_path},
                       {"pw", ""},            {"rcloneServe", ""}, {"smbParamPath", ""}, {"thumbnail", ""}};
}

} // namespace

void install(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    p_device.route(endpoint_roots, [device](const FakeHttpServer::Request &p_request) {
        const QJsonObject body = p_request.json();
        // The comparison is by JSON type as well: the number 10, or no "musicType" at all, goes to
        // the folder fake.
        if (body.contains("mediaSrcType") || body.value("musicType") != QJsonValue("10"))
            return FakeDeviceUsbFolders::answer(*device, p_request);
        if (!device->hasToken(p_request))
            return FakeHttpServer::Reply::json(QJsonObject{{"code", "E0401"}});
        return FakeHttpServer::Reply::json(
            QJsonObject{{"externalArr", roots(*device)}, {"status", QJsonObject{{"outs", "OK"}}}});
    });
    p_device.route(endpoint_share, [device](const FakeHttpServer::Request &p_request) {
        return answerShareChange(*device, p_request);
    });
}

void setRoots(FakeDevice &p_device, const QJsonArray &p_roots)
{
    p_device.state().insert(ROOTS_STATE_KEY, p_roots);
}

QJsonArray roots(FakeDevice &p_device)
{
    return p_device.state().value(ROOTS_STATE_KEY).toArray();
}

QJsonObject driveRecord(const QString &p_name, const QString &p_path)
{
    return storageRoot(p_name, QString(), p_path, false);
}

QJsonObject shareRecord(const QString &p_host, const QString &p_path, const QString &p_id, const QString &p_pw)
{
    // The name is built from the host: "nas" gives the name "//nas" and the ip "nas".
    QJsonObject record = storageRoot("//" + p_host, p_host, p_path, true);
    record.insert("id", p_id);
    record.insert("pw", p_pw);
    return record;
}

} // namespace FakeDeviceNetworkShares
