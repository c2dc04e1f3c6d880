/*
 * Tells a device's answer from other JSON and turns it into a record with a fixed set of keys.
 * isDevice is the check to make first, since record does not test the answer itself.
 */
#include "core/devicereply.h"

#include "core/jsonutil.h"

#include <QJsonValue>

namespace {

// The record's keys with the values of a device that told nothing.
QJsonObject blankRecord()
{
    return QJsonObject{{"deviceID", QString()},       {"deviceIP", QString()},      {"deviceName", QString()},
                       {"deviceLirkToken", QString()}, {"deviceType", QString()},    {"deviceVersion", QString()},
                       {"isDbScanning", false},        {"musicPlaytype", 0},         {"dbFileSize", 0}};
}

bool isFilledText(const QJsonValue &p_value)
{
    return p_value.isString() && !p_value.toString().isEmpty();
}

} // namespace

bool DeviceReply::isDevice(const QJsonObject &p_reply)
{
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.value("status").isObject() || !p_reply.value("data").isObject())
        return false;
    const QJsonObject data = p_reply.value("data").toObject();
    // The name may be empty, but it must be a text.
    return isFilledText(data.value("deviceID")) && isFilledText(data.value("deviceType"))
        && data.value("deviceName").isString();
}

QJsonObject DeviceReply::record(const QJsonObject &p_reply, const QString &p_ip)
{
    const QJsonObject data = p_reply.value("data").toObject();
    QJsonObject record = blankRecord();
    // Only keys of the blank record are copied: a "deviceName" in the data replaces the empty
    // text, a missing "dbFileSize" stays 0, and an unknown key is dropped.
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (data.contains(it.key()))
            it.value() = data.value(it.key());
    }
    // The device is the one at the address asked, whatever address it names.
    record.insert("deviceIP", p_ip);
    return record;
}
