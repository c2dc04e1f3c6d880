/*
 * Emulates the device's list of cloud drives, kept as an array in the device's state. Requests are
 * answered by reading a copy of that array, and adding or removing writes a changed copy back
 * through setDrives(). The list a test sets and the one the endpoints change are therefore the
 * same.
 */
#include "fakedevicecloud.h"

namespace FakeDeviceCloud {

namespace {

const QString CLOUD_STATE_KEY = QStringLiteral("cloudDrives");

QJsonObject cloudOkStatus()
{
    return QJsonObject{{"outs", "OK"}};
}

FakeHttpServer::Reply listReply(FakeDevice *p_device)
{
    return FakeHttpServer::Reply::json(QJsonObject{{"remoteItem", drives(*p_device)}, {"status", cloudOkStatus()}});
}

FakeHttpServer::Reply addDrive(FakeDevice *p_device, const QJsonObject &p_data)
{
    const QString name = p_data.value("remoteName").toString();
    QJsonArray list = drives(*p_device);
    // Names alone decide: a second drive called "music" is refused even with another type, and the
    // stored list is left as it was.
    for (const QJsonValue &drive : list)
        if (drive.toObject().value("name").toString() == name)
            return FakeHttpServer::Reply::withStatus(500);
    // Just the name and type enter the record; the address and login fields of the request are not
    // kept.
    list.append(driveRecord(name, p_data.value("type").toInt()));
    setDrives(*p_device, list);
    return FakeHttpServer::Reply::json(QJsonObject{{"status", cloudOkStatus()}});
}

FakeHttpServer::Reply removeDrive(FakeDevice *p_device, const QJsonObject &p_data)
{
    QJsonArray kept;
    // Removal rebuilds the list from the drives whose name differs. An unknown name removes
    // nothing, yet still gets the OK status and the full list.
    for (const QJsonValue &drive : drives(*p_device))
        if (drive.toObject().value("name") != p_data.value("name"))
            kept.append(drive);
    setDrives(*p_device, kept);
    return listReply(p_device);
}

} // namespace

void install(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    p_device.route(endpoint_get, [device](const FakeHttpServer::Request &) { return listReply(device); });
    p_device.route(endpoint_set, [device](const FakeHttpServer::Request &p_request) {
        return addDrive(device, p_request.json().value("data").toObject());
    });
    p_device.route(endpoint_delete, [device](const FakeHttpServer::Request &p_request) {
        return removeDrive(device, p_request.json().value("data").toObject());
    });
}

void setDrives(FakeDevice &p_device, const QJsonArray &p_drives)
{
    p_device.state().insert(CLOUD_STATE_KEY, p_drives);
}

QJsonArray drives(FakeDevice &p_device)
{
    // Before setDrives() has run the key is missing, which reads as an empty array.
    return p_device.state().value(CLOUD_STATE_KEY).toArray();
}

QJsonObject driveRecord(const QString &p_name, int p_type)
{
    // Type 28 is listed as "WebDAV" and any other number as "FTP"; the flags start as false.
    return QJsonObject{{"name", p_name},
                       {"type", p_type},
                       {"typeReadable", p_type == 28 ? "WebDAV" : "FTP"},
                       {"isAlias", false},
                       {"isCache", false},
                       {"isCrypt", false},
                       {"isDrawerPinned", false},
                       {"isPinned", false}};
}

} // namespace FakeDeviceCloud
