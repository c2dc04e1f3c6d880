#pragma once
// Reads the answer of a device to the discovery probe ("device_name") and to
// the connection ("device_connected"): a status object beside the device
// record. Any other JSON (a printer, a web service on the same port) is not
// a device, however it answers.
#include <QJsonObject>
#include <QString>

class DeviceReply {
public:
    // True when p_reply succeeded, its "status" is an object and its "data"
    // names the device: deviceID and deviceType non-empty texts, deviceName
    // a text.
    static bool isDevice(const QJsonObject &p_reply);
    // The device's whole record from its answer, under the address it was
    // asked at: every key of the record is present, so that filling a
    // DataDevice from it leaves nothing of a device filled before.
    static QJsonObject record(const QJsonObject &p_reply, const QString &p_ip);

    DeviceReply() = delete;
};
